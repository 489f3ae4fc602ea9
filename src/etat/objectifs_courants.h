// The goals of the run: the day's energy target, and the balance, which is the food table's
// reference entry ("Equilibre" / "Balance"), so that the diagram, the report and the food file
// carry it.
#pragma once

#include "objectifs/objectifs.h"

// The day's energy, in kcal (the day's own): 2000 until the user or a day file says otherwise.
float &EnergieJourCible();

// The balance in use: the shares of the reference shown (the table's entry, or the built-in one).
TPartsEnergie PartsCibles();

// Writes the reference food of these shares into the table under its name in the current
// language (and under the other language's name when the table holds it too, so that a language
// switch keeps the goals), marks the table changed and refreshes every window. False, and
// nothing changed, for shares that are not valid.
bool AppliqueParts(const TPartsEnergie &parts);
// The built-in reference back in the table's entries, the same way.
void RetablitReference();
