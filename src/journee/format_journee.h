// The day file: UTF-8 text, the day's target and current meal, then each meal and its foods with
// their composition, so that a day opened with any food table is the day that was saved.
//
//   Nutrigon journée 2                 version line
//   date;2027-01-03                    the day's date (layout 2, optional: a day of no date)
//   energie;2000                       kcal a day
//   courant;1                          the meal shown, from 0
//   repas;25;2;Petit-déjeuner          a meal: its share in percent, the count of food lines
//   Pain blanc;56;52.5;8.5;1.5;2;2.7     that follow it, its name; then for each food its name,
//   Beurre doux;10;0.7;0.7;82;3;         grams, and per 100 g its carbohydrate, protein and fat
//   repas;35;0;Déjeuner                  grams, its group and its fibre grams (empty: unknown)
//
// Groups are digits: 0 protein foods, 1 dairy, 2 starches, 3 fats, 4 raw vegetables and fruit,
// 5 cooked vegetables, 6 sugars, 7 none. A food whose composition is not known (a day of layout 1
// opened without it in the table) has its five fields empty: "Truc;30;;;;;"; it counts for
// nothing until a table has it. Layout 1 ("Nutrigon journée 1") is the same without the five
// fields: its food lines are "name;grams", as in the meal file, and its foods are the table's.
//
// Numbers are written with a decimal point whatever the locale, never in exponent form, each the
// shortest text that reads back as the same 32-bit float. A meal's name is everything after its
// count, a food's everything before the sixth ';' from the end of its line (the last in layout
// 1), so both may hold a ';'; and the count tells food lines from meal lines even for a food named
// "repas". Food names are escaped as in the meal file. Lines end with LF (CR LF is read too); a
// UTF-8 byte order mark and empty lines at the end are accepted.
#pragma once

#include <string>
#include <string_view>

#include "journee/journee.h"

// Far beyond any day of meals.
inline constexpr std::size_t kTailleMaxJournee = 16 * 1024 * 1024;

// The layout written, and the older one still read.
inline constexpr std::string_view kVersionJournee = "Nutrigon journ\xC3\xA9"
                                                    "e 2";
inline constexpr std::string_view kVersionJournee1 = "Nutrigon journ\xC3\xA9"
                                                     "e 1";

enum class TErreurJournee {
    Aucune,
    Vide,        // no byte at all
    Version,     // first line is not a version line of either layout
    Date,        // layout 2: a "date;" line that is not an ISO date YYYY-MM-DD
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
    Composition, // layout 2: fewer than five fields after the grams, or one of G, P, L and
                 // fibre neither empty nor a number, or only some of the five empty
    Groupe,      // layout 2: a group that is not a digit from 0 to 7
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
// The file's bytes for a day, in layout 2; a day the model's changes keep valid reads back the
// same, each food's composition with it.
std::string EcritJournee(const TJournee &journee);
// Why a day file was not read, one sentence in `langue` (UTF-8): "the file is empty.", "line 5:
// the share is not a number from 0 to 100.".
std::string PourquoiJourneeAbimee(const TLectureJournee &lecture, langues langue);
