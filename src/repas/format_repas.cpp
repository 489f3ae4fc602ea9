// Reading and writing meal files.
#include "repas/format_repas.h"

#include <set>

#include "importation/importation.h"
#include "systeme/nombres.h"
#include "systeme/texte.h"

namespace {

TLectureRepas Faute(TErreurRepas erreur, int ligne) {
    TLectureRepas lecture;
    lecture.erreur = erreur;
    lecture.ligne = ligne;
    return lecture;
}

} // namespace

TLectureRepas LitRepas(std::string_view octets) {
    if (octets.empty())
        return Faute(TErreurRepas::Vide, 0);
    if (octets.starts_with("\xEF\xBB\xBF"))
        octets.remove_prefix(3);

    const std::vector<std::string_view> lignes = LignesDuFichier(octets);

    if (lignes.empty() || lignes[0] != kVersionRepas)
        return Faute(TErreurRepas::Version, 1);
    if (lignes.size() < 2 || lignes[1] != kEnteteRepas)
        return Faute(TErreurRepas::Entete, 2);

    TLectureRepas lecture;
    std::set<std::string> vus;
    for (std::size_t i = 2; i < lignes.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        const std::string_view ligne = lignes[i];
        const auto point = ligne.rfind(';');
        if (point == std::string_view::npos)
            return Faute(TErreurRepas::Separateur, numero);
        const std::string_view texte = ligne.substr(0, point);
        // Any name the food file holds, escaped where a line could not show it.
        const auto nom = NomDepuisTexte(texte);
        if (!nom || nom->size() > kLongueurNomMax)
            return Faute(TErreurRepas::Nom, numero);
        const auto grammes = LitDecimal(ligne.substr(point + 1), '.');
        if (!grammes || !(*grammes >= 0) || *grammes > kGrammesMax)
            return Faute(TErreurRepas::Grammes, numero);
        if (!vus.insert(*nom).second)
            return Faute(TErreurRepas::Double, numero);
        lecture.aliments.push_back({*nom, *grammes});
    }
    return lecture;
}

std::string EcritRepas(const TTableau_aliments &repas) {
    std::string texte;
    texte.append(kVersionRepas).append("\n").append(kEnteteRepas).append("\n");
    for (const auto &[nom, contenu] : repas)
        texte.append(NomVersTexte(nom))
            .append(";")
            .append(TexteDecimalExact(contenu.quantite))
            .append("\n");
    return texte;
}
