// A meal brought to 100 g as a food of its own.
#include "repas/recette.h"

#include <cmath>

std::optional<TAliment_contenu> RecetteDuRepas(const TTableau_aliments &repas,
                                               groupe_d_aliment groupe) {
    const TAliment total = TotalGroupe(repas, tous_les_groupes);
    const double quantite = total.Quantite();
    // Written as a negation so that a NaN quantity is turned away too; infinity needs the second
    // test.
    if (!(quantite > 0.1) || !std::isfinite(quantite))
        return std::nullopt;
    // For a 250 g meal holding 50 g of glucides, 50 * 100 / 250 gives 20.
    const auto par100 = [quantite](float x) { return VersFloat(x * 100.0 / quantite); };
    return TAliment_contenu(par100(total.Glucides()), par100(total.Protides()),
                            par100(total.Lipides()), 100, groupe);
}
