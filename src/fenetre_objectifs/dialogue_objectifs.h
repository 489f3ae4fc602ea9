// The goals dialog: the day's energy and the balance as shares of energy or grams a day, applied
// as the food table's reference.
#pragma once

class QWidget;

// Shows the dialog modally, the goals as they were last given (shares or grams a day): today's
// in the journal when it holds some, else the run's; Appliquer makes them the run's and keeps
// them in the journal from today (AppliqueObjectifs), Rétablir puts the built-in reference in
// the fields, Annuler changes nothing. Below, the user's body proposes the day's energy
// (TBoiteCorps); Appliquer keeps the body too.
void DemandeObjectifs(QWidget *parent);
