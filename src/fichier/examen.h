// Whether the records read from a file can be a food table, before they replace the table: a
// file of another kind (a text renamed ".ngon") reads as records of names with control
// characters and of values that are no food's.
#pragma once

#include <string_view>

#include "model/tableau.h"

// Above this share of its quantity, a nutrient (or the three together) is no food's: more than
// 100 g in 100 g, beyond what rounding gives.
inline constexpr float kPartMaximale = 1.01f;

struct TExamenTableau {
    int aliments = 0;  // records examined
    int douteux = 0;   // records with at least one of the faults below
    int controles = 0; // a name holding a control character (0x00 to 0x1F, 0x7F)
    int valeurs = 0;   // a value NaN, infinite or negative, or above kPartMaximale of the quantity
    int groupes = 0;   // a group byte that is no group (above 7)
    bool tropCourt = false; // a file that is not empty but shorter than one record
    // Most records are doubtful, or the file holds no record at all though it is not empty.
    bool PasUnTableau() const { return tropCourt || douteux * 2 > aliments; }
};

// Examines the foods read from a file; `fragment` says the file ended in a piece shorter than
// a record.
TExamenTableau ExamineTableau(const TTableau_aliments &lus, bool fragment);
// Counts one record in `examen`, as ExamineTableau counts each.
void ExamineAliment(TExamenTableau &examen, std::string_view nom, const TAliment_contenu &contenu);
