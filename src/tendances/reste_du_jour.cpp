// What a later meal should bring: the energy left, shared so that the day comes to its goals.
#include "tendances/reste_du_jour.h"

#include <algorithm>
#include <cmath>

#include "tendances/projection.h"

TResteJour ResteDuJour(const TTotaux &deja, double cibleKcal, const TPartsEnergie &objectifs,
                       double fraction) {
    TResteJour reste;
    const TPartsEnergie buts = SurCent(objectifs);
    reste.parts = buts;
    const double mange = std::isfinite(deja.energieKcal) ? deja.energieKcal : 0.0;
    const double laisse = cibleKcal - mange;
    if (!(laisse > 0) || !std::isfinite(laisse)) {
        reste.depasse = true;
        return reste;
    }
    // Each nutrient's kcal the day still needs to reach its share of the target; what the day
    // already holds too much of is brought to none, the rest shared as near as can be.
    const auto apports = ApportsKcal(Grammes(deja.glucides, deja.protides, deja.lipides));
    const TTroisValeurs parts = Trois(buts);
    TTroisValeurs besoins, bas{}, haut;
    for (std::size_t i = 0; i < 3; ++i) {
        besoins[i] = parts[i] / 100 * cibleKcal - apports[i];
        haut[i] = laisse;
    }
    const TTroisValeurs tenus = ProjetteSurSomme(besoins, bas, haut, laisse);
    reste.partsAtteintes = tenus == besoins;

    const double part = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 1.0;
    const double maximum = kPartRepasMax * cibleKcal;
    reste.energieKcal = part * laisse;
    reste.energieBornee = reste.energieKcal > maximum;
    reste.energieKcal = std::min(reste.energieKcal, maximum);
    if (!(reste.energieKcal > 0))
        return reste;
    reste.parts = {100 * tenus[0] / laisse, 100 * tenus[1] / laisse, 100 * tenus[2] / laisse};
    GrammesPourParts(reste.parts, reste.energieKcal, reste.glucides, reste.protides, reste.lipides);
    return reste;
}

TCibleEquilibre CiblePourBalance(const TResteJour &reste) {
    TCibleEquilibre cible{reste.glucides, reste.protides, reste.lipides, reste.energieKcal};
    if (!(reste.energieKcal > 0))
        GrammesPourParts(reste.parts, 100, cible.glucides, cible.protides, cible.lipides);
    return cible;
}
