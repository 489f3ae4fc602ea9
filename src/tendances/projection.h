// The nearest G, P, L figures to wished ones that keep their sum and stay within bounds: how an
// aim out of reach is brought back to the closest one allowed.
#pragma once

#include <array>

#include "objectifs/objectifs.h"

using TTroisValeurs = std::array<double, 3>;

// The point nearest `voulues` (Euclidean) whose each value lies within [bas, haut] and whose
// values sum to `somme`: each value moved by one common amount, then held at its bounds. Bounds
// whose sums do not frame `somme` give the bounds nearest it. `voulues` itself when it already
// fits (within a billionth).
TTroisValeurs ProjetteSurSomme(const TTroisValeurs &voulues, const TTroisValeurs &bas,
                               const TTroisValeurs &haut, double somme);

TTroisValeurs Trois(const TPartsEnergie &parts);
TPartsEnergie EnParts(const TTroisValeurs &valeurs);
// Shares scaled to sum to 100 exactly (goals may be a few hundredths off: kToleranceSomme); shares
// that sum to nothing as they are.
TPartsEnergie SurCent(const TPartsEnergie &parts);
