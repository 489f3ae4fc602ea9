// Today's aim for the week: the energy and shares that bring the mean of the days logged before
// today and today itself to the goals, held to a day that stays sensible.
#pragma once

#include <string>
#include <vector>

#include "tendances/bilan_periode.h"

// The days before today that the aim makes up for.
inline constexpr int kJoursAvantAujourdhui = 6;
// Today's energy stays within this fraction of today's target, either way.
inline constexpr double kBorneEnergieVisee = 0.25;
// Each of today's shares stays within this many percentage points of its goal (and within 0 to
// 100): twice the points the verdict allows a day (kMargePart), so that a day may lean to make up
// for others without becoming a day of another kind of eating.
inline constexpr double kBornePartVisee = 2 * kMargePart;

enum class TRaisonVisee {
    AucunJour,       // no day before is logged: today's goals as they are
    EnBonneVoie,     // the days before come to their goals, within the verdict's margins
                     // (kMargeEnergie or kMargeEnergieKcal, kMargePart): about today's goals
    RattrapeEnergie, // today's energy makes up for the days before (more when energieKcal is
                     // above the target, less when below)
    RattrapeParts,   // the energy on track, today's shares make up for the days before
    BorneHaute,      // the week needs more than kBorneEnergieVisee above the target: held there
    BorneBasse,      // or less than kBorneEnergieVisee below it: held there
};

struct TViseeJour {
    double energieKcal = 0; // today's aim
    TPartsEnergie parts;    // its shares of energy, summing to 100
    TRaisonVisee raison = TRaisonVisee::AucunJour;
    bool partsBornees = false; // a share was held within kBornePartVisee of its goal
    int joursComptes = 0;      // the logged days made up for
    // What the mean would need: the energy, and the shares at energieKcal, before any bound.
    double energieSansBorne = 0;
    TPartsEnergie partsSansBorne;
};

// The kJoursAvantAujourdhui days before `aujourdhui`, the ones the aim makes up for.
TPeriode PeriodeAvant(const std::string &aujourdhui);

// Today's aim from the days before (`avant`, the period's days: only those logged count; with
// fewer, the mean is over those and today, so that the aim makes up for what is known and no
// more), today's target `cibleKcal` and today's goals' shares. The mean it aims at is that of a
// period (BilanPeriode): energy against the mean of the days' targets, today's included, and the
// shares of the summed grams against today's goals. A week whose today follows an aim that was
// not held reaches both exactly.
TViseeJour ViseeDuJour(const std::vector<TJourPeriode> &avant, double cibleKcal,
                       const TPartsEnergie &objectifs);
