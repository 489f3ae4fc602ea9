// "Balance this meal": the grams the solver proposes for the current meal's foods, with locks and
// bounds, the result and a preview point on the triangle, the foods that would help, and the
// proposal applied as one change the meal window can undo.
#pragma once

class QWidget;

// Shows the dialog modally, aiming at `energieKcal` (proposed by the caller: the meal's share of
// the day, or the energy typed under Ajuste), and off `diagramme`, the triangle its preview is
// drawn on, when it would cover it. On a day of the journal whose other meals hold food it aims
// at the rest of the day, unless `energieDonnee` (typed by the user): then at the meal alone.
void DemandeEquilibre(QWidget *parent, double energieKcal, const QWidget *diagramme = nullptr,
                      bool energieDonnee = false);
