// The rest of the day: with some of today's meals eaten, what a later meal should bring so that
// the day's total comes to its goals, within what one meal can be.
#pragma once

#include "equilibrage/equilibrage.h"
#include "journee/journee.h"
#include "objectifs/objectifs.h"

// No meal is aimed above this part of its day's target.
inline constexpr double kPartRepasMax = 0.6;

struct TResteJour {
    double energieKcal = 0; // the meal's, 0 to kPartRepasMax of the day's target
    TPartsEnergie parts;    // of the meal's energy, summing to 100 (the goals' when it has none)
    double glucides = 0;    // the grams the meal should hold, never negative
    double protides = 0;
    double lipides = 0;
    bool depasse = false;       // the day already reaches its target: nothing is left for a meal
    bool energieBornee = false; // more is left than a meal can be: held at kPartRepasMax
    // With this meal (and the meals left taking the rest alike) the day's shares come to the
    // goals'; false when the day already holds more of a nutrient than its goal for the whole
    // day: the meal then brings none of it and the others in the closest shares.
    bool partsAtteintes = true;
};

// The meal that takes `fraction` (0 to 1; 1 when it is the last) of what the day still needs:
// `deja`, the day's totals so far (TotauxDuJour of today's meals eaten), against `cibleKcal` and
// the goals' shares (the day's own, or today's aim for the week: ViseeDuJour).
TResteJour ResteDuJour(const TTotaux &deja, double cibleKcal, const TPartsEnergie &objectifs,
                       double fraction = 1);

// The target the balance aims the meal at: its G, P and L grams and energy.
TCibleEquilibre CiblePourBalance(const TResteJour &reste);
