// The meal of the run changed on its module objects: the steps of + and −, a new meal, and the
// meal's file.
#pragma once

#include <string>

#include "etat/document.h"
#include "model/tableau.h"

// TotalRepas = ResteRepas + AlimentChoisi.
void RecalculeTotal();
// The selected food gains, or loses, one step (PasIncrement grams); the total follows.
void AugmenteQuantite();
void DiminueQuantite();

// A new meal replaces the meal state, as after a purge: its total is the meal before any
// choice, no food is selected and nothing is left to undo; every window then shows it.
void RemplaceRepasCourant(TTableau_aliments repas);

// The meal's file: its path, as it was read or written, and its text then.
TDocument &DocumentRepas();
// The meal as it was last opened from or saved to a meal file: remembered by those two commands,
// forgotten when the state is reset.
void RetientRepasEnregistre();
void OublieRepasEnregistre();
// Whether quitting or opening another meal would lose foods: the meal has some and is not as it
// was last opened or saved.
bool RepasNonEnregistre();
// The same for a meal that is a document: opened from or saved to a meal file, and changed since.
// A meal only composed is nobody's file: quitting does not ask about it.
bool RepasDocumentNonEnregistre();
