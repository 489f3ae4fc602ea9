// Suggesting a food to add to a meal: the candidates that bring it closest to the target once the
// meal is balanced with them.
#pragma once

#include <cstddef>
#include <vector>

#include "equilibrage/equilibrage.h"

// A food that could be added: grams of carbohydrate, protein and fat per gram, and the caller's
// index for it (its row in the food table, say).
struct TCandidat {
    double glucides = 0;
    double protides = 0;
    double lipides = 0;
    std::size_t index = 0;
};

// An added candidate is proposed between 0 and this many grams.
inline constexpr double kGrammesSuggeresMaximum = 300;

struct TSuggestion {
    std::size_t index = 0; // the candidate's
    double grammes = 0;    // of the candidate
    // Equilibre of the meal with the candidate added last (from 0 g, bounds 0 to
    // kGrammesSuggeresMaximum): the grams of the meal's foods, then the candidate's.
    TResultatEquilibre resultat;
};

// How suggestions rank: a reached target counts as 0, any other distance (EcartTotal) to the
// hundredth of a point, so that foods of one kind that differ only in water tie; then fewer
// added grams, then the candidate's index.
double DistanceClassee(const TResultatEquilibre &resultat);
bool Precede(const TSuggestion &a, const TSuggestion &b);

// The `nombre` candidates that, added to the meal and balanced with it (the meal's foods within
// their own bounds), bring it closest to the target, best first (Precede). Candidates without
// energy are skipped; the caller leaves out those already in the meal. Every candidate is
// screened by what the meal can reach with it, cheaply; the solver runs on the best few dozen
// only, so a candidate the screen misjudges may be missed.
std::vector<TSuggestion> Suggere(const std::vector<TAlimentAEquilibrer> &repas,
                                 const std::vector<TCandidat> &candidats,
                                 const TCibleEquilibre &cible, std::size_t nombre = 5);
