// The day of the run: its meals, the one of them the meal state is, and whether it changed since
// it was last opened or saved.
#pragma once

#include <cstdint>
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

// Working by the day with the journal: the day shown is the journal's day at a date, each change
// written at once (nothing to save). Without a journal (none could be opened), the day is the
// run's alone, saved to a day file by hand.
bool JourneeAuJournal();
// The date shown (ISO "YYYY-MM-DD"); empty while the day is not the journal's.
const std::string &DateJourneeCourante();
// The day at `date` from the journal becomes the day; its current meal (the first holding no food)
// the meal state. The first time, a meal being composed is kept: it becomes that meal, written.
// False, nothing changed, when there is no journal or it cannot be read (the user told).
bool OuvreDateJournee(const std::string &date);
// The day shown again as the journal has it now, if another copy changed it; true when it did.
bool RelitJourneeDuJournal();
// Writes what changed in the day since it was read or last written, in one transaction; the meal
// state's changes come here at each refresh of the meal. A write that fails leaves the journal as
// it was: the day comes back to what the journal holds and the user is told; false then.
bool EcritJourneeAuJournal();
// The meal shown, in the journal (0: not written yet, or not working with the journal).
std::int64_t IdRepasCourantAuJournal();
// A day read from a file put into the journal at `date` in place of what that date held, then
// shown. Lines without a composition cannot be kept and are left out (counted in `perdus`).
bool ImporteJourneeAuJournal(const TJournee &journee, const std::string &date,
                             std::size_t *perdus = nullptr);

// Back to the default day, inactive.
void ReinitialiseJournee();
