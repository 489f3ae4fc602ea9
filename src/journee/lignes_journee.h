// The day's rows, built once for the Day window and the day's exports: a row a meal (its name,
// its share, its totals against its target, its verdict), then the day's total.
#pragma once

#include <string>
#include <vector>

#include "journee/journee.h"

struct TLigneJournee {
    std::string nom; // Windows-1252; the day's name on the total row
    double part = 0; // percent of the day's energy; the sum of the shares on the total row
    TTotaux totaux;  // its target included
    std::string verdict;
    bool courant = false; // the meal shown
    bool journee = false; // the day's total, the last row
};

// The rows of the day against the food table, verdicts in `langue` with energies in `unite`, the
// fibre from `fibres`; the day's verdict says little fibre against `cibleFibres` grams
// (PeuDeFibres; 0: not judged).
std::vector<TLigneJournee> LignesJournee(const TJournee &journee, const TTableau_aliments &table,
                                         const TAliment_contenu &reference, langues langue,
                                         const std::string &unite, const TFibresDe &fibres = {},
                                         double cibleFibres = 0);
