// The names the user gives to imported foods, and the imported foods put into the table with what
// each row became.
#include "importation/integration.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "systeme/texte.h"

// The first rule broken is the one reported: a name both too long and edged with blanks gives
// `trop_long`, not `blanc`.
std::optional<TRefusNom> RefusDuNom(std::string_view utf8) {
    if (utf8.empty())
        return TRefusNom::vide;
    if (ContientControle(utf8))
        return TRefusNom::controle;
    const auto nom = Utf8VersCp1252(utf8);
    if (!nom)
        return TRefusNom::caractere;
    // Measured after conversion, where each character is one byte: "é" is two bytes in UTF-8 but
    // counts for one here.
    if (nom->size() > kLongueurNomMax)
        return TRefusNom::trop_long;
    if (SansBlancs(utf8).size() != utf8.size())
        return TRefusNom::blanc;
    return std::nullopt;
}

std::optional<TRefusNom> NomChoisiRefuse(std::string_view utf8, int ligne, const TImportation &plan,
                                         const TTableau_aliments &existant) {
    if (const auto refus = RefusDuNom(utf8))
        return refus;
    // RefusDuNom has just converted the same text with success, so the optional can be read
    // without a test.
    const std::string nom = *Utf8VersCp1252(utf8);
    if (existant.contains(nom))
        return TRefusNom::pris;
    for (const TLigneLue &autre : plan.lues) {
        // A row does not compete with itself: the user may give back the name the file has for it,
        // as long as `existant` lacks it.
        if (autre.ligne == ligne)
            continue;
        // A name that does not convert is an empty optional, equal to no name. This name stays
        // taken even when the user gave that row another one.
        const bool donne = Utf8VersCp1252(autre.complet) == nom; // the other row's own name
        if (donne || (autre.changement == TChangementNom::choisi && autre.nom == nom))
            return TRefusNom::pris;
    }
    return std::nullopt;
}

TBilanImportation Integre(TTableau_aliments &table, const TImportation &lu, bool remplace) {
    TBilanImportation bilan;
    // The new foods go into the table together at the end, sorted once (a name's values are the
    // same on every line of it).
    std::vector<std::string_view> nouveaux;
    std::unordered_set<std::string_view> vus;
    for (const TLigneLue &ligne : lu.lues) {
        const TAliment_contenu &contenu = lu.aliments.at(ligne.nom);
        TDevenir devenir = TDevenir::ajoute;
        const auto place = table.find(ligne.nom);
        // A name the table lacks but two rows share is queued by the first; the second counts as
        // replaced or kept, with nothing to write.
        if (place != table.end() || !vus.insert(ligne.nom).second) {
            devenir = remplace ? TDevenir::remplace : TDevenir::garde;
            if (remplace && place != table.end())
                place->second = contenu;
        } else {
            nouveaux.push_back(ligne.nom);
        }
        // A kept food gets no entry at all, while an entry without a value means the fibre is
        // unknown.
        if (devenir != TDevenir::garde) {
            const auto f = lu.fibres.find(ligne.nom);
            bilan.fibres[ligne.nom] =
                f == lu.fibres.end() ? std::nullopt : std::optional<float>(f->second);
        }
        // Just one of these three grows for each row, so their sum is the number of rows read.
        bilan.ajoutes += devenir == TDevenir::ajoute;
        bilan.remplaces += devenir == TDevenir::remplace;
        bilan.gardes += devenir == TDevenir::garde;
        bilan.renommes += ligne.changement == TChangementNom::renomme;
        bilan.raccourcis += ligne.changement == TChangementNom::raccourci;
        bilan.choisis += ligne.changement == TChangementNom::choisi;
        bilan.sansGroupe += ligne.sansGroupe;
        if (devenir != TDevenir::ajoute || ligne.changement != TChangementNom::aucun)
            bilan.lignes.push_back({ligne.ligne, ligne.complet, ligne.nom, devenir,
                                    ligne.changement, TRaisonRejet::nombre_illisible});
    }
    const std::size_t avant = table.size();
    for (const std::string_view nom : nouveaux)
        table.AjouteALaSuite(nom, lu.aliments.at(nom));
    table.RangeAjouts(avant);
    for (const TRejet &rejet : lu.rejets)
        bilan.lignes.push_back(
            {rejet.ligne, rejet.nom, {}, TDevenir::ignore, TChangementNom::aucun, rejet.raison});
    bilan.ignores = static_cast<int>(lu.rejets.size());
    bilan.groupes = lu.groupes;
    // Merges two runs, the rows read and then the rejected ones: 3, 7 and 5 become 3, 5, 7.
    std::stable_sort(bilan.lignes.begin(), bilan.lignes.end(),
                     [](const TLigneBilan &a, const TLigneBilan &b) { return a.ligne < b.ligne; });
    return bilan;
}
