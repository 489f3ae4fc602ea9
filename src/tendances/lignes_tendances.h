// The Trends CSV export's rows, for TexteCsv: the headings, then one row a day of the period.
#pragma once

#include <string>
#include <vector>

#include "langues/traducteur.h"
#include "tendances/bilan_periode.h"

enum TColonneTendances : std::size_t {
    colonne_tendance_date, // ISO, as spreadsheets sort it
    colonne_tendance_energie,
    colonne_tendance_cible,
    colonne_tendance_glucides, // percent of the energy
    colonne_tendance_protides,
    colonne_tendance_lipides,
    colonne_tendance_fibres, // grams
    colonne_tendance_note,   // "oui"/"non", "yes"/"no"
    nombre_colonnes_tendances,
};

// Windows-1252 fields, nombre_colonnes_tendances a row: the headings in the language, then each
// date: energy (whole, in kJ when `unite` is kUniteKJ, else kcal), the target, the shares with
// one decimal, the fibre with one decimal when every food's is known, and whether it is logged.
// A day not logged has only its date, its target and "non". Decimals take `separateur`.
std::vector<std::vector<std::string>> LignesCsvTendances(const TBilanPeriode &bilan, langues langue,
                                                         const std::string &unite, char separateur);
