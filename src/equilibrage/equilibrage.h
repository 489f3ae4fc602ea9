// Balancing a meal: the grams of its foods that bring its carbohydrate, protein and fat shares of
// energy to a reference's, at a target energy, moving the grams as little as possible.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "model/nutriments.h"

// No food is ever proposed above this many grams; a target above this many kcal is none.
inline constexpr double kGrammesMaximum = 1000;
inline constexpr double kEnergieMaximum = 1e6;
// Less than this reads as none (0.0 g to a tenth): no food is proposed at so little, it goes.
inline constexpr double kGrammesNegligeables = 0.05;
// The target counts as reached when every share of energy is within this many percentage points
// of its target, and the energy within this many percent of its target.
inline constexpr double kToleranceParts = 0.5;
inline constexpr double kToleranceEnergie = 1.0;

// One food of the meal. Compositions are grams of carbohydrate, protein and fat per gram of food.
struct TAlimentAEquilibrer {
    double glucides = 0;
    double protides = 0;
    double lipides = 0;
    double grammes = 0;      // in the meal now
    bool verrouille = false; // its grams are kept exactly
    // Bounds of the proposed grams; NaN (not given) takes BornesParDefaut's.
    double minimum = std::numeric_limits<double>::quiet_NaN();
    double maximum = std::numeric_limits<double>::quiet_NaN();
};

// The default bounds: 0 to three times the grams, at most kGrammesMaximum; a locked food keeps
// its grams (minimum = maximum = grammes).
void BornesParDefaut(TAlimentAEquilibrer &aliment);

// The food as the solver takes it: non-finite or negative compositions and grams read as 0,
// compositions above 1 (a gram holds at most a gram of each) as 1, grams above kGrammesMaximum
// as that; missing or non-finite bounds take the defaults, bounds within [0, kGrammesMaximum]
// (the default ones when the minimum passes the maximum).
TAlimentAEquilibrer Assaini(const TAlimentAEquilibrer &aliment);

// What the meal should become: G, P and L in the reference's proportions (grams of the balanced
// reference food, any scale), at `energieKcal`.
struct TCibleEquilibre {
    double glucides = 61.4;
    double protides = 20.4;
    double lipides = 18.2;
    double energieKcal = 0;
};

// The kcal that the G, P and L of a composition bring (ApportsKcal), in that order.
std::array<double, 3> ApportsEnergetiques(double glucides, double protides, double lipides);

// The target's shares of energy (PartsEnergie) as fractions summing to 1; nothing when a
// proportion is negative or not finite, or all are 0.
std::optional<std::array<double, 3>> PartsCible(const TCibleEquilibre &cible);

enum class TIssueEquilibre {
    Atteint,       // within the tolerances
    Approche,      // the closest meal the bounds allow
    RepasVide,     // no food: nothing to change
    RienAChanger,  // every food locked, fixed by its bounds or without energy: the meal as is
    CibleInvalide, // no energy (up to kEnergieMaximum) or proportions to aim at: the meal as is
};

// The kind of food that would bring an unreachable target closer: one richer in the nutrient
// whose share stays furthest below its target, or just more or less food when only the energy
// is off (the bounds stop it).
enum class TConseil {
    Aucun,
    PlusDeGlucides,
    PlusDeProtides,
    PlusDeLipides,
    PlusDeNourriture,
    MoinsDeNourriture,
};

struct TResultatEquilibre {
    std::vector<double> grammes; // proposed, in the order given
    double energieKcal = 0;
    // Shares of energy in percent; 0 for a meal without energy.
    double partGlucides = 0;
    double partProtides = 0;
    double partLipides = 0;
    // Euclidean distance in percentage points between the (G, P, L) shares and the target's.
    // NaN, like ecartEnergie, when there is no target (CibleInvalide): nothing was aimed at.
    double ecart = 0;
    // Energy minus the target's, in percent of the target.
    double ecartEnergie = 0;
    bool atteint = false;
    TIssueEquilibre issue = TIssueEquilibre::RepasVide;
    TConseil conseil = TConseil::Aucun;
};

// The meal that reaches the target (kToleranceParts, kToleranceEnergie; it aims well within)
// moving the grams as little as possible within the bounds: each food's move counted relative to
// its grams (at least 10 g), from the meal as given or from a multiple of it, so that growing or
// shrinking the whole meal alike costs next to nothing. When no meal reaches it, the closest one:
// the least squares of the share gaps in percentage points and of the energy gap in percent,
// then the least moved among those as close, with a hint. A food its minimum lets go is proposed
// at 0 g, never at less than kGrammesNegligeables. Deterministic, and the same grams per food
// whatever the foods' order.
TResultatEquilibre Equilibre(const std::vector<TAlimentAEquilibrer> &aliments,
                             const TCibleEquilibre &cible);

// hypot(ecart, ecartEnergie): how far the meal stays from the target, shares and energy together.
double EcartTotal(const TResultatEquilibre &resultat);
