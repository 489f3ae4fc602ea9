// The state of a run that every window works on: the food tables, the meal's running totals and
// the step of + and −.
#pragma once

#include <cstdint>

#include "model/aliment.h"
#include "model/tableau.h"

// Module state, constructed before any window in this order and destroyed in reverse.
extern TTableau_aliments TableauDisponibles; // every known food, with the balanced reference
extern TTableau_aliments TableauRepas;       // the meal: name → grams eaten
extern TAliment AlimentChoisi;               // selected food at its quantity in the meal
extern TAliment TotalRepas;
extern TAliment TotalAvantChoix; // TotalRepas when choose mode last began
extern TAliment ResteRepas;      // TotalAvantChoix − AlimentChoisi
extern TAliment EquilibreAffiche;
extern const TAliment EquilibreReference;
extern std::int32_t PasIncrement;

// Whether AlimentChoisi holds a food taken from the table: FixeQuantite gives any such food at
// least 0.001 g, while the placeholder of a new or purged meal has none.
bool AlimentChoisiEstUnChoix();

// Puts the module state back to its start values.
void ReinitialiseEtatModule();
