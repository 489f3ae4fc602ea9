// Changes of the meal made food by food (typed grams, a removed row, a food added by name),
// keeping the running totals as the + and − steps keep them, and the rows the meal window shows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/aliment.h"
#include "model/tableau.h"
#include "portions/fibres.h"
#include "portions/portions.h"

// The meal state the main window works on, by reference.
struct TEtatRepas {
    TTableau_aliments &repas;
    TAliment &choisi;     // AlimentChoisi
    TAliment &total;      // TotalRepas
    TAliment &avantChoix; // TotalAvantChoix
    TAliment &reste;      // ResteRepas
    bool modeChoix;       // choose mode: no step happens, total equals avantChoix
};

// Sets the grams of one food of the meal; 0 or less takes it out of the meal. A food not yet in
// the meal comes from `disponibles` (nothing happens when it is in neither). The selected food
// changes itself, the way a step does; any other food moves the rest of the meal and the meal
// before the choice by its difference. False when nothing was changed.
bool FixeGrammes(TEtatRepas etat, const TTableau_aliments &disponibles, const std::string &nom,
                 float grammes);

// The grams shown and typed in a cell: one decimal at most, none when it is 0.
std::string TexteGrammes(float grammes, char separateur);

// A typed grams cell: the grams, 0 for an empty cell, nothing for a text that is not a number
// of grams (not converting, negative, huge).
std::optional<float> LitGrammes(const std::string &texte, char separateur);

// One row of the meal table: name, grams, energy in the current unit, G, P, L and fibre grams
// (TexteFibres: "—" when unknown); the name as shown (with its count of portions when its grams
// make a whole number of one), and whether it is the total row.
struct TLigneTable {
    std::string nom, grammes, energie, glucides, protides, lipides, fibres;
    std::string libelle;
    bool total = false;
};
// The portions a food is measured in (none for most).
using TPortionsDe = std::function<const std::vector<TPortion> &(const std::string &nom)>;
// The meal's foods in its order, then the total row named `libelleTotal`; without `portions`
// the names are shown as they are; without `fibres` no food's fibre is known.
std::vector<TLigneTable> LignesTable(const TTableau_aliments &repas, const TAliment &total,
                                     const std::string &libelleTotal, char separateur,
                                     const TPortionsDe &portions = {},
                                     const TFibresDe &fibres = {});
