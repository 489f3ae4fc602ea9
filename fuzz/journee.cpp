// The day file reader on any bytes, of either layout: a day it accepts has valid meals and a
// current meal among them, finite compositions of one of the eight groups, and written back (in
// layout 2) it reads as the same day, compositions bit for bit; the day's totals and verdicts stay finite.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "journee/format_journee.h"

namespace {

bool MemeBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool MemeComposition(const std::optional<TCompositionJournal> &a,
                     const std::optional<TCompositionJournal> &b) {
    if (!a || !b)
        return !a && !b;
    return MemeBits(a->glucides, b->glucides) && MemeBits(a->protides, b->protides) &&
           MemeBits(a->lipides, b->lipides) && a->groupe == b->groupe &&
           a->fibres.has_value() == b->fibres.has_value() &&
           (!a->fibres || MemeBits(*a->fibres, *b->fibres));
}

} // namespace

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
        for (const TLigneRepas &l : r.aliments) {
            if (!aliments.insert(l.nom).second || !std::isfinite(l.grammes) || l.grammes < 0)
                std::abort();
            if (const auto &c = l.pour100g;
                c && (!std::isfinite(c->glucides) || !std::isfinite(c->protides) ||
                      !std::isfinite(c->lipides) || (c->fibres && !std::isfinite(*c->fibres)) ||
                      c->groupe > tous_les_groupes))
                std::abort();
        }
    }
    const TLectureJournee relue = LitJournee(EcritJournee(j));
    if (relue.erreur != TErreurJournee::Aucune || relue.journee.repas.size() != j.repas.size() ||
        relue.journee.courant != j.courant || relue.journee.energieCible != j.energieCible ||
        relue.journee.date != j.date)
        std::abort();
    for (std::size_t i = 0; i < j.repas.size(); ++i) {
        const TRepasJour &a = j.repas[i], &b = relue.journee.repas[i];
        if (a.nom != b.nom || a.part != b.part || a.aliments.size() != b.aliments.size())
            std::abort();
        for (std::size_t k = 0; k < a.aliments.size(); ++k)
            if (a.aliments[k].nom != b.aliments[k].nom ||
                a.aliments[k].grammes != b.aliments[k].grammes ||
                !MemeComposition(a.aliments[k].pour100g, b.aliments[k].pour100g))
                std::abort();
    }
    // Against a table holding every food at 1 g of each nutrient for 100 g: finite totals.
    TTableau_aliments table;
    for (const TRepasJour &r : j.repas)
        for (const TLigneRepas &l : r.aliments)
            table[l.nom] = TAliment_contenu(1, 1, 1, 100, tous_les_groupes);
    const TBilanJournee bilan = BilanJournee(j, table);
    if (!std::isfinite(BilanJournee(j, TTableau_aliments()).journee.energieKcal))
        std::abort();
    if (!std::isfinite(bilan.journee.energieKcal) || !std::isfinite(bilan.journee.partGlucides))
        std::abort();
    TexteVerdict(Juge(bilan.journee, TAliment_contenu(61.4f, 20.4f, 18.2f, 100, laitages)),
                 francais, "kcal", true);
    return 0;
}
