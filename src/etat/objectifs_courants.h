// The goals of the run: the day's energy target, and the balance, which is the food table's
// reference entry ("Equilibre" / "Balance"), so that the diagram, the report and the food file
// carry it.
#pragma once

#include "objectifs/objectifs.h"

// The day's energy, in kcal (the day's own): 2000 until the user or a day file says otherwise.
float &EnergieJourCible();

// The day's fibre, in grams: kFibresJourParDefaut until the user says otherwise in the goals.
float &FibresJourCible();

// Whether the goals were last given as grams a day (the goals dialog opens that way), or as
// shares of energy. Shares until goals are applied in grams, or the journal's were.
bool &ObjectifsEnGrammes();

// The reference food in use: the table's entry shown, or the built-in one when that entry brings
// no energy; and its shares.
TAliment_contenu ReferenceEnUsage();
TPartsEnergie PartsCibles();

// Writes this reference food into the table under both languages' names ("Equilibre" and
// "Balance"), so that a language switch keeps the goals, marks the table changed and refreshes
// every window.
void AppliqueReference(const TAliment_contenu &contenu);
// Only the writing into the table's two entries: nothing marked, nothing refreshed.
void PlaceReference(const TAliment_contenu &contenu);
// Whether both entries are in the table with these shares.
bool TableTientReference(const TPartsEnergie &parts);
// The same with the reference food of these shares. False, and nothing changed, for shares that
// are not valid.
bool AppliqueParts(const TPartsEnergie &parts);
