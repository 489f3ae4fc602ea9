// A meal turned into a food of its own: its totals brought to 100 g.
#pragma once

#include <optional>

#include "model/aliment.h"
#include "model/tableau.h"

// The record of 100 g of the meal, in group `groupe`; nothing for a meal of no more than 0.1 g
// (no food the report would list), whose composition means nothing.
std::optional<TAliment_contenu> RecetteDuRepas(const TTableau_aliments &repas,
                                               groupe_d_aliment groupe);
