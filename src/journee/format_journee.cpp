// Reading and writing day files.
#include "journee/format_journee.h"

#include <charconv>
#include <set>

#include "systeme/nombres.h"
#include "systeme/texte.h"

namespace {

constexpr std::string_view kCleEnergie = "energie;";
constexpr std::string_view kCleCourant = "courant;";
constexpr std::string_view kCleRepas = "repas;";

TLectureJournee Faute(TErreurJournee erreur, int ligne) {
    TLectureJournee lecture;
    lecture.erreur = erreur;
    lecture.ligne = ligne;
    return lecture;
}

// Digits only: no sign, no blank.
std::optional<std::size_t> LitEntier(std::string_view texte) {
    if (texte.empty() || texte.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::size_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return valeur;
}

// What follows `cle` on the line, nothing when the line does not begin with it.
std::optional<std::string_view> Apres(std::string_view ligne, std::string_view cle) {
    if (!ligne.starts_with(cle))
        return std::nullopt;
    return ligne.substr(cle.size());
}

std::string Nombre(float valeur) {
    return TexteDecimalExact(valeur);
}

} // namespace

TLectureJournee LitJournee(std::string_view octets) {
    if (octets.empty())
        return Faute(TErreurJournee::Vide, 0);
    if (octets.starts_with("\xEF\xBB\xBF"))
        octets.remove_prefix(3);
    const std::vector<std::string_view> lignes = LignesDuFichier(octets);

    if (lignes.empty() || lignes[0] != kVersionJournee)
        return Faute(TErreurJournee::Version, 1);
    const auto texteEnergie = lignes.size() > 1 ? Apres(lignes[1], kCleEnergie) : std::nullopt;
    const auto energie = texteEnergie ? LitDecimal(*texteEnergie, '.') : std::nullopt;
    if (!energie || !(*energie > 0) || *energie > kEnergieJourMax)
        return Faute(TErreurJournee::Energie, 2);
    const auto texteCourant = lignes.size() > 2 ? Apres(lignes[2], kCleCourant) : std::nullopt;
    const auto courant = texteCourant ? LitEntier(*texteCourant) : std::nullopt;
    if (!courant)
        return Faute(TErreurJournee::Courant, 3);

    TLectureJournee lecture;
    TJournee &journee = lecture.journee;
    journee.energieCible = *energie;
    std::set<std::string> nomsRepas;
    for (std::size_t i = 3; i < lignes.size();) {
        const int numero = static_cast<int>(i) + 1;
        // repas;share;count;name
        auto reste = Apres(lignes[i], kCleRepas);
        const auto finPart = reste ? reste->find(';') : std::string_view::npos;
        if (finPart == std::string_view::npos)
            return Faute(TErreurJournee::Repas, numero);
        const std::string_view textePart = reste->substr(0, finPart);
        reste->remove_prefix(finPart + 1);
        const auto finCompte = reste->find(';');
        const auto compte = finCompte == std::string_view::npos
                                ? std::nullopt
                                : LitEntier(reste->substr(0, finCompte));
        if (!compte)
            return Faute(TErreurJournee::Repas, numero);
        const auto part = LitDecimal(textePart, '.');
        if (!part || !(*part >= 0) || *part > 100)
            return Faute(TErreurJournee::Part, numero);
        const auto nom = Utf8VersCp1252(reste->substr(finCompte + 1));
        if (!nom || RefusDuNomRepas(*nom))
            return Faute(TErreurJournee::NomRepas, numero);
        if (!nomsRepas.insert(*nom).second)
            return Faute(TErreurJournee::RepasDouble, numero);
        if (*compte > lignes.size() - 1 - i)
            return Faute(TErreurJournee::Compte, numero);

        TRepasJour repas{*nom, *part, {}};
        std::set<std::string> vus;
        for (std::size_t k = i + 1; k <= i + *compte; ++k) {
            const int numeroAliment = static_cast<int>(k) + 1;
            const std::string_view ligne = lignes[k];
            const auto point = ligne.rfind(';');
            if (point == std::string_view::npos)
                return Faute(TErreurJournee::Separateur, numeroAliment);
            const std::string_view texte = ligne.substr(0, point);
            const auto aliment = NomDepuisTexte(texte);
            if (!aliment || aliment->size() > kLongueurNomMax)
                return Faute(TErreurJournee::Nom, numeroAliment);
            const auto grammes = LitDecimal(ligne.substr(point + 1), '.');
            if (!grammes || !(*grammes >= 0) || *grammes > kGrammesMax)
                return Faute(TErreurJournee::Grammes, numeroAliment);
            if (!vus.insert(*aliment).second)
                return Faute(TErreurJournee::Double, numeroAliment);
            repas.aliments.push_back({*aliment, *grammes});
        }
        journee.repas.push_back(std::move(repas));
        i += 1 + *compte;
    }
    if (journee.repas.empty())
        return Faute(TErreurJournee::AucunRepas, static_cast<int>(lignes.size()) + 1);
    if (*courant >= journee.repas.size())
        return Faute(TErreurJournee::Courant, 3);
    journee.courant = *courant;
    return lecture;
}

std::string EcritJournee(const TJournee &journee) {
    std::string texte;
    texte.append(kVersionJournee).append("\n");
    texte.append(kCleEnergie).append(Nombre(journee.energieCible)).append("\n");
    texte.append(kCleCourant).append(std::to_string(journee.courant)).append("\n");
    for (const TRepasJour &repas : journee.repas) {
        texte.append(kCleRepas).append(Nombre(repas.part)).append(";");
        texte.append(std::to_string(repas.aliments.size())).append(";");
        texte.append(Cp1252VersUtf8(repas.nom)).append("\n");
        for (const TLigneRepas &ligne : repas.aliments)
            texte.append(NomVersTexte(ligne.nom))
                .append(";")
                .append(Nombre(ligne.grammes))
                .append("\n");
    }
    return texte;
}
