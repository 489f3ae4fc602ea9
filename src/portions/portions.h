// Household portions of foods (slice, tbsp, glass…) read from data/portions-courantes.csv, found
// by food name in the current language, and grams said as a count of portions ("2 tranches").
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importation/csv.h"
#include "langues/traducteur.h"

// The rows after the heading of a data file in the layout data/construit_tables.cpp writes: a CSV
// text whose heading row is `entetes` and whose every row has as many fields. Nothing, and
// *rangFautif (if given) the row at fault, the heading being row 1, otherwise.
std::optional<std::vector<TLigneCsv>> LignesDonnees(std::string_view texte,
                                                    const std::vector<std::string_view> &entetes,
                                                    int *rangFautif);

struct TPortion {
    std::string nom;        // Windows-1252, said after 1: "tranche", "c. à soupe"
    std::string nomPluriel; // said after 2 or more: "tranches", "c. à soupe"
    double grammes = 0;     // one portion, above 0
};

class TTablePortions {
public:
    // Replaces the table by the portions of a CSV text in the layout data/construit_tables.cpp
    // writes (UTF-8, a heading row, then nom_fr;nom_en;portion_fr;portion_fr_pluriel;portion_en;
    // portion_en_pluriel;grammes). All rows or none: on a fault the table is left empty, false
    // is returned and *rangFautif, if given, gets the row at fault, the heading being row 1
    // (blank rows are not counted).
    // Faults: not CSV, another heading, a row without its seven fields, an empty name, a text
    // Windows-1252 cannot hold, grams that are not a positive number with a decimal point, two
    // portions of one food whose names fold alike.
    bool Lit(std::string_view texte, int *rangFautif = nullptr);

    // The portions of the food named so (Windows-1252, exactly as in the food table) in that
    // language, in the file's order, the one people use most first; empty for any other food.
    const std::vector<TPortion> &Portions(std::string_view nomAliment, langues langue) const;

    std::size_t NombreAliments(langues langue) const { return parNom[langue].size(); }

private:
    std::map<std::string, std::vector<TPortion>, std::less<>> parNom[2];
};

// A count of one portion: "2 tranches".
struct TCompte {
    int nombre = 0;
    const TPortion *portion = nullptr;
};

// Within this part of the grams, and of one portion, grams are a whole number of portions: the
// grams a portion was turned into, then shown and typed back rounded, still count.
constexpr double kTolerancePortions = 0.005;
constexpr double kToleranceUnePortion = 0.05;
// Above this count the grams say more than the portions.
constexpr int kNombrePortionsMax = 100;

// Whether `grammes` is a whole number, from 1 to kNombrePortionsMax, of one of `portions`
// (within both tolerances): the portion that takes the fewest, the first listed on a tie.
std::optional<TCompte> CompteEnPortions(const std::vector<TPortion> &portions, double grammes);

// "1 tranche", "2 tranches", "3 c. à soupe" (Windows-1252).
std::string TexteCompte(const TCompte &compte);

// The portion that `tape` names, singular or plural, whatever its case, accents, dots and spaces
// ("Tranches", "c a soupe", "C. À SOUPE"); null when none does. `tape` is Windows-1252.
const TPortion *TrouvePortion(const std::vector<TPortion> &portions, std::string_view tape);
