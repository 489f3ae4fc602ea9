// The total dietary fibre of foods, known beside the food file (whose records hold G, P and L
// only): the common foods' read from data/fibres-courantes.csv, found by food name in a language,
// and fibre summed over foods whose fibre may be unknown, never counted as 0.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "langues/traducteur.h"

// Grams of fibre in 100 g of the food so named (Windows-1252); nothing when unknown.
using TFibresDe = std::function<std::optional<float>(const std::string &nom)>;

// Grams of fibre a food may hold in 100 g.
inline constexpr float kFibresMax = 100;

class TTableFibres {
public:
    // Replaces the table by the fibre of a CSV text in the layout data/construit_tables.cpp
    // writes (UTF-8, a heading row, then nom_fr;nom_en;fibres, grams for 100 g with a decimal
    // point). All rows or none: on a fault the table is left empty, false is returned and
    // *rangFautif, if given, gets the row at fault, the heading being row 1.
    // Faults: not CSV, another heading, a row without its three fields, an empty name or one
    // Windows-1252 cannot hold, grams that are not a number from 0 to kFibresMax, a food twice.
    bool Lit(std::string_view texte, int *rangFautif = nullptr);

    // The fibre of 100 g of the food named so (Windows-1252, exactly as in the food table) in
    // that language; nothing for any other food.
    std::optional<float> Fibres(std::string_view nomAliment, langues langue) const;

    std::size_t NombreAliments(langues langue) const { return parNom[langue].size(); }

private:
    std::map<std::string, float, std::less<>> parNom[2];
};

// Fibre summed over foods: the grams of those whose fibre is known, the energy these foods bring,
// and whether every food's fibre is known. Foods of no grams count for nothing.
struct TSommeFibres {
    double grammes = 0;
    double kcalConnues = 0;
    bool complete = true;

    // `grammesAliment` of a food of `pour100` g of fibre in 100 g, bringing `kcal`.
    void Ajoute(std::optional<float> pour100, double grammesAliment, double kcal);
    void Ajoute(const TSommeFibres &autre);
    // The grams of fibre when every food's is known.
    std::optional<double> Total() const;
};

// The fibre of the foods of a sum as a cell shows it: grams to one decimal ("2,7"), or "—"
// (Windows-1252) when a food's fibre is unknown.
std::string TexteFibres(const TSommeFibres &somme, char separateur);
