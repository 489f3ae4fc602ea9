// The day file reader on any bytes: a day it accepts has valid meals and a current meal among
// them, and written back it reads as the same day; the day's totals and verdicts stay finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "journee/format_journee.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const TLectureJournee lecture =
        LitJournee(std::string_view(reinterpret_cast<const char *>(donnees), taille));
    if (lecture.erreur != TErreurJournee::Aucune)
        return 0;
    const TJournee &j = lecture.journee;
    if (j.repas.empty() || j.courant >= j.repas.size() || !(j.energieCible > 0) ||
        j.energieCible > kEnergieJourMax)
        std::abort();
    std::set<std::string> noms;
    for (const TRepasJour &r : j.repas) {
        if (!noms.insert(r.nom).second || !(r.part >= 0 && r.part <= 100))
            std::abort();
        std::set<std::string> aliments;
        for (const TLigneRepas &l : r.aliments)
            if (!aliments.insert(l.nom).second || !std::isfinite(l.grammes) || l.grammes < 0)
                std::abort();
    }
    const TLectureJournee relue = LitJournee(EcritJournee(j));
    if (relue.erreur != TErreurJournee::Aucune || relue.journee.repas.size() != j.repas.size() ||
        relue.journee.courant != j.courant || relue.journee.energieCible != j.energieCible)
        std::abort();
    for (std::size_t i = 0; i < j.repas.size(); ++i) {
        const TRepasJour &a = j.repas[i], &b = relue.journee.repas[i];
        if (a.nom != b.nom || a.part != b.part || a.aliments.size() != b.aliments.size())
            std::abort();
        for (std::size_t k = 0; k < a.aliments.size(); ++k)
            if (a.aliments[k].nom != b.aliments[k].nom ||
                a.aliments[k].grammes != b.aliments[k].grammes)
                std::abort();
    }
    // Against a table holding every food at 1 g of each nutrient for 100 g: finite totals.
    TTableau_aliments table;
    for (const TRepasJour &r : j.repas)
        for (const TLigneRepas &l : r.aliments)
            table[l.nom] = TAliment_contenu(1, 1, 1, 100, tous_les_groupes);
    const TBilanJournee bilan = BilanJournee(j, table);
    if (!std::isfinite(bilan.journee.energieKcal) || !std::isfinite(bilan.journee.partGlucides))
        std::abort();
    VerdictJournee(bilan.journee, TAliment_contenu(61.4f, 20.4f, 18.2f, 100, laitages), francais,
                   "kcal");
    return 0;
}
