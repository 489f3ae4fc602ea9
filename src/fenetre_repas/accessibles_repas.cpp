// The meal window's controls, named and described in the current language.
#include "fenetre_repas/accessibles_repas.h"

#include "etat/accessibles.h"

// Builds a new list on each call, one entry for each control that needs one. An entry starts with
// the control's own identifier, spelled like the member of TFenetreRepas, then gives a name and a
// description, each in French and then in English. The buttons pass null for both names and give
// only a description. The descriptions quote the undo shortcut and the use of Enter as plain text,
// so a changed key has to be changed here too, in both languages.
std::vector<TAccessible> AccessiblesRepas() {
    return {
        Accessible("AlimentAjoute", "Aliment à ajouter", "Food to add",
                   "Un aliment et ses grammes ou ses portions, puis Entrée",
                   "A food and its grams or its portions, then Enter"),
        Accessible("BoutonAjoute", nullptr, nullptr, "Ajoute au repas l'aliment tapé",
                   "Adds the typed food to the meal"),
        Accessible("TableRepas", "Aliments du repas", "Foods of the meal",
                   "Un aliment par ligne : nom, grammes, énergie, glucides, protides et lipides ; "
                   "le total en dernier. Les grammes se tapent dans leur cellule",
                   "One food a row: name, grams, energy, carbohydrate, protein and fat; the "
                   "total last. Grams are typed in their cell"),
        Accessible("BoutonRetire", nullptr, nullptr, "Retire du repas l'aliment sélectionné",
                   "Takes the selected food out of the meal"),
        Accessible("BoutonDefait", nullptr, nullptr,
                   "Reprend le dernier changement du repas (Ctrl+Z)",
                   "Takes back the meal's last change (Ctrl+Z)"),
        Accessible("BoutonEquilibre", nullptr, nullptr,
                   "Propose les grammes qui équilibrent ce repas",
                   "Proposes the grams that balance this meal"),
    };
}
