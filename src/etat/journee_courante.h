// The day of the run: its meals, the one of them the meal state is, and whether it changed since
// it was last opened or saved.
#pragma once

#include <optional>
#include <string>

#include "dessin/ajouts_diagramme.h"
#include "etat/document.h"
#include "journee/journee.h"

// The day's meals as they are now: the current one's foods are the meal state's (and those of
// its lines the food table lacked), held nowhere else. Its energy target is the goals'
// (EnergieJourCible).
TJournee JourneeCourante();
// The day's changes the Day window makes, as the model's (AjouteRepas, RenommeRepas, FixePart,
// FixeEnergieCible) on the day of the run.
std::size_t AjouteRepasAuJour();
bool RenommeRepasDuJour(std::size_t indice, const std::string &nom);
bool FixePartDuJour(std::size_t indice, float part);
bool FixeEnergieDuJour(float kcal);
// The day's energy target itself, in kcal, which the goals set (EnergieJourCible).
float &EnergieCibleDuJour();
// Whether the user works by the day: its window was opened, or a day file opened or saved. Only
// then is the day asked about on quitting, and does a balanced meal aim at its share of the day.
bool JourneeActive();
// The user starts working by the day (its window opened).
void ActiveJournee();

// Meal `indice` becomes the current one: the meal state becomes its foods, as a meal opened
// (foods the table lacks left out). False when there is no such meal.
bool ChoisitRepasDuJour(std::size_t indice);
// Removes a meal of the day (never the last); when it was the current one, the meal taking its
// place becomes the meal state. False when nothing was removed.
bool RetireRepasDuJour(std::size_t indice);
// A day read from a file replaces the day; its current meal becomes the meal state.
void RemplaceJournee(TJournee journee);

// The day's file text now (the current meal's foods in it).
std::string TexteJournee();
// The day's file: its path, as it was read or written, and its text then. Only an active day
// has anything to lose.
TDocument &DocumentJournee();
// Remembered when the day is opened or saved, with its meal; whether the day is no longer that.
void RetientJourneeEnregistree();
bool JourneeNonEnregistree();

// The day's meals and total as the diagram's additions: numbered meals, then the day's ring.
std::vector<TAjoutDiagramme> MarqueursJournee();

// The energy the current meal aims at, in kcal: its share of the day's, while the day is active.
std::optional<double> EnergieCibleDuRepasCourant();

// The names of the day's meals in the current language while they are the default ones and the
// day is not active.
void TraduitJourneeParDefaut();

// Back to the default day, inactive.
void ReinitialiseJournee();
