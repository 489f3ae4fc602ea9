// The meal file reader on any bytes: a file it accepts holds valid lines, and the meal written
// back reads as the same names and the same grams. The empty name is one of them: it is what the
// food file holds for a record of spaces, written as the escape alone.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "repas/format_repas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const TLectureRepas lecture =
        LitRepas(std::string_view(reinterpret_cast<const char *>(donnees), taille));
    if (lecture.erreur != TErreurRepas::Aucune) {
        if (!lecture.aliments.empty())
            std::abort(); // a damaged file gives no food
        return 0;
    }
    TTableau_aliments repas;
    for (const TLigneRepas &l : lecture.aliments) {
        if (l.nom.size() > 20 || !std::isfinite(l.grammes) || l.grammes < 0 ||
            l.grammes > kGrammesMax || repas.count(l.nom))
            std::abort();
        repas[l.nom] = TAliment_contenu(0, 0, 0, l.grammes, tous_les_groupes);
    }
    const TLectureRepas relue = LitRepas(EcritRepas(repas));
    if (relue.erreur != TErreurRepas::Aucune || relue.aliments.size() != repas.size())
        std::abort();
    for (const TLigneRepas &l : relue.aliments) {
        const auto d = repas.find(l.nom);
        if (d == repas.end() || d->second.quantite != l.grammes)
            std::abort();
    }
    return 0;
}
