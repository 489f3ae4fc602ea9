// The day file: UTF-8 text, the day's target and current meal, then each meal and its foods.
//
//   Nutrigon journée 1          version line
//   energie;2000                kcal a day
//   courant;1                   the meal shown, from 0
//   repas;25;2;Petit-déjeuner   a meal: its share in percent, the count of food lines that
//   Pain blanc;56                 follow it, its name; then name;grams, as in the meal file
//   Beurre doux;10
//   repas;35;0;Déjeuner
//
// Numbers are written with a decimal point whatever the locale. A meal's name is everything after
// its count, a food's everything before the last ';' of its line, so both may hold a ';'; and the
// count tells food lines from meal lines even for a food named "repas". Food names are escaped as
// in the meal file. Lines end with LF (CR LF
// is read too); a UTF-8 byte order mark and empty lines at the end are accepted.
#pragma once

#include <string>
#include <string_view>

#include "journee/journee.h"

// Far beyond any day of meals.
inline constexpr std::size_t kTailleMaxJournee = 16 * 1024 * 1024;

inline constexpr std::string_view kVersionJournee = "Nutrigon journ\xC3\xA9"
                                                    "e 1";

enum class TErreurJournee {
    Aucune,
    Vide,        // no byte at all
    Version,     // first line is not the version line
    Energie,     // second line is not "energie;" and a target above 0, at most kEnergieJourMax
    Courant,     // third line is not "courant;" and the index of one of the meals
    Repas,       // a line that is not "repas;share;count;name" where a meal begins
    Part,        // a share that is not a number from 0 to 100
    NomRepas,    // empty, over kLongueurNomRepasMax bytes, not Windows-1252, a control character
    RepasDouble, // a meal named twice
    Compte,      // a meal counts more food lines than the file has left
    Separateur,  // a food line without ';'
    Nom,         // a food name the meal file refuses
    Grammes,     // not a number, negative, or beyond kGrammesMax
    Double,      // a food named twice in one meal
    AucunRepas,  // not one meal
};

struct TLectureJournee {
    TErreurJournee erreur = TErreurJournee::Aucune;
    // Line of the fault, from 1; for a count running past the end, the meal's line; for no meal
    // at all, the line after the last.
    int ligne = 0;
    TJournee journee;
};

// Reads a whole day file; on any fault, a day of no meal and the fault with its line.
TLectureJournee LitJournee(std::string_view octets);
// The file's bytes for a day; a day the model's changes keep valid reads back the same.
std::string EcritJournee(const TJournee &journee);
// Why a day file was not read, one sentence in `langue` (UTF-8): "the file is empty.", "line 5:
// the share is not a number from 0 to 100.".
std::string PourquoiJourneeAbimee(const TLectureJournee &lecture, langues langue);
