// The weight log's moving average: at each date, the mean of the weights of the 7 days ending
// there, and whether the log yet covers those 7 days.
#pragma once

#include <string>
#include <vector>

#include "journal/types.h"
#include "langues/traducteur.h"

inline constexpr int kJoursMoyennePoids = 7;

struct TPointPoids {
    std::string date;
    double kg = 0;  // the mean of the weights from 6 days before `date` to `date`
    int pesees = 0; // how many
    // The 7 days all fall on or after the log's first weight: the average is not of a log
    // shorter than its days.
    bool entier = false;
};

struct TMoyennePoids {
    // Each date from debut to fin that has a weight in its 7 days, in order.
    std::vector<TPointPoids> points;
    std::string fin; // the last date
    int pesees = 0;  // weights in the log given, up to fin
    // No point yet stands on 7 days of log: fewer than 7 days from the first weight to `fin`.
    bool moinsDeSeptJours = true;
};

// The moving average over [debut, fin] of `pesees` (in any order; the log up to fin, or at least
// from 6 days before debut, since its first weight says whether 7 days are covered).
TMoyennePoids MoyenneMobilePoids(const std::vector<TPoidsJournal> &pesees, const std::string &debut,
                                 const std::string &fin);

// The average at its last date in words (Windows-1252), kg with one decimal and `separateur`:
// "Moyenne sur 7 jours : 81,4 kg (5 pesées)" ("7-day average: 81.4 kg (5 weigh-ins)"); on fewer
// than 7 days of log, "Moins de 7 jours de pesées : 81,4 kg en moyenne sur 3 pesées" ("Fewer
// than 7 days of weights: 81.4 kg on average over 3 weigh-ins"); "Aucune pesée dans les 7
// derniers jours" ("No weight in the last 7 days"); "Aucune pesée" ("No weight logged").
std::string TexteMoyennePoids(const TMoyennePoids &moyenne, langues langue, char separateur);
