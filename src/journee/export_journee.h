// The rows of the day's CSV export, for TexteCsv: each meal with its foods and total, then the day.
#pragma once

#include <string>
#include <vector>

#include "journee/journee.h"

// Columns of every row, the headings first.
enum TColonneJournee : std::size_t {
    colonne_nom,
    colonne_grammes,
    colonne_energie,
    colonne_glucides, // grams
    colonne_protides,
    colonne_lipides,
    colonne_part_glucides, // percent of the energy
    colonne_part_protides,
    colonne_part_lipides,
    colonne_part_journee, // percent of the day's energy
    colonne_cible,
    colonne_verdict,
    nombre_colonnes_journee,
    // With a fibre source only, one more column: the grams of fibre, empty where unknown.
    colonne_fibres = nombre_colonnes_journee,
};

// Windows-1252 fields, nombre_colonnes_journee a row: the headings in the language; for each
// meal a heading row (name, share, target), a row per food (name, grams, energy, G, P, L; a food
// the table lacks has only its grams and says so), the meal's total row (totals, shares of energy,
// verdict); last the day's total row (the same, the sum of the shares, the day's target). Numbers
// take `separateur` as decimal separator; energies are in kJ when `unite` is kUniteKJ, else kcal.
// Given `fibres`, every row has a last field, colonne_fibres: a food's or a total's grams of
// fibre, empty where a food's is unknown; the day's verdict judges it against `cibleFibres`.
std::vector<std::vector<std::string>>
LignesCsvJournee(const TJournee &journee, const TTableau_aliments &table,
                 const TAliment_contenu &reference, langues langue, const std::string &unite,
                 char separateur, const TFibresDe &fibres = {}, double cibleFibres = 0);
