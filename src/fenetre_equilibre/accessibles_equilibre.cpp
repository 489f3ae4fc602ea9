// The balance dialog's controls, named and described in the current language.
#include "fenetre_equilibre/accessibles_equilibre.h"

#include "etat/accessibles.h"

// Pairs each control of the balance dialog with its spoken name and description, in French and in
// English. The first text of each entry is the object name the dialog gives that control, so the
// two must be changed together. The entries with null names are for controls that already carry
// words of their own: the energy field has its form label, and the two buttons have their
// captions.
std::vector<TAccessible> AccessiblesEquilibre() {
    return {
        Accessible("EnergieVisee", nullptr, nullptr,
                   "L'énergie que le repas équilibré doit apporter",
                   "The energy the balanced meal should bring"),
        Accessible("PropositionEquilibre", "Grammes proposés", "Proposed grams",
                   "Un aliment par ligne : grammes actuels et proposés, verrou, minimum et "
                   "maximum, qui se changent dans leur cellule",
                   "One food a row: current and proposed grams, lock, minimum and maximum, "
                   "which are changed in their cell"),
        Accessible("SuggestionsEquilibre", "Aliments qui aideraient", "Foods that would help",
                   "Des aliments de la table qui rapprocheraient le repas de sa cible ; un "
                   "clic en ajoute un à la proposition",
                   "Foods of the table that would bring the meal closer to its target; a click "
                   "adds one to the proposal"),
        Accessible("Appliquer", nullptr, nullptr,
                   "Met ces grammes dans le repas ; Défaire les reprend",
                   "Puts these grams into the meal; Undo takes them back"),
        Accessible("Annuler", nullptr, nullptr, "Ferme sans changer le repas",
                   "Closes without changing the meal"),
    };
}
