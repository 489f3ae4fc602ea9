// Food tables: name → nutrient record, ordered by the names' unsigned bytes.
#pragma once

#include <map>
#include <string>

#include "model/aliment.h"

// std::string compares through char_traits<char>, i.e. as unsigned bytes, with no case folding.
using TTableau_aliments = std::map<std::string, TAliment_contenu>;

// Sum of G, P, L and quantity of the entries of group g (of every entry when g is 7).
TAliment TotalGroupe(const TTableau_aliments &tableau, groupe_d_aliment g);

// Keeps the balanced reference in the table under its name in the current language;
// `affiche` becomes the reference as shown (the table's values when the name is there).
void InsereEquilibre(TTableau_aliments &tableau, TAliment &affiche, const TAliment &reference);
