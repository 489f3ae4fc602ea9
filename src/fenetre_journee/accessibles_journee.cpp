// The Day window's controls, named and described in the current language.
#include "fenetre_journee/accessibles_journee.h"

#include "etat/accessibles.h"

// Builds the table of spoken names and descriptions for the day window, one entry a control, whose
// first string is the name of the TFenetreJournee member it speaks for. Each entry carries its
// French and English wordings side by side, the name's pair first and the description's after. The
// vector is made afresh at each call and nothing is kept between calls, so no order of calls
// matters here. A member renamed in the window, or a control whose behaviour changes, needs its
// entry changed here too, since nothing in this table checks one against the other.
std::vector<TAccessible> AccessiblesJournee() {
    // A null pair gives no name of its own: it stands for buttons and for the energy and weight
    // boxes, while the two arrows, the date, the aim and the table get a spoken name. Both
    // languages are null together or given together. Keys quoted in a description, such as
    // Alt+Left, are plain words that bind nothing, so they must follow the window's key handling;
    // likewise "in bold" must follow the format MarqueJoursTenus sets.
    return {
        Accessible("JourPrecedent", "Jour précédent", "Previous day",
                   "Montre la journée de la veille (Alt+Gauche)",
                   "Shows the day before (Alt+Left)"),
        Accessible("DateJour", "Date de la journée", "Date of the day",
                   "La date montrée ; son calendrier marque en gras les jours qui tiennent des "
                   "aliments",
                   "The date shown; its calendar marks in bold the days that hold foods"),
        Accessible("JourSuivant", "Jour suivant", "Next day",
                   "Montre la journée du lendemain (Alt+Droite)",
                   "Shows the day after (Alt+Right)"),
        Accessible("AujourdhuiJour", nullptr, nullptr, "Revient à la journée d'aujourd'hui",
                   "Back to today"),
        Accessible("CopieVersJour", nullptr, nullptr,
                   "Copie le repas en cours ou toute la journée à une autre date",
                   "Copies the current meal or the whole day to another date"),
        Accessible("ViseeJour", "Visée du jour pour la semaine", "Today's aim for the week",
                   "L'énergie et les parts qui amènent la moyenne des 7 derniers jours aux "
                   "objectifs, et pourquoi",
                   "The energy and shares that bring the last 7 days' mean to the goals, and "
                   "why"),
        Accessible("PoidsJour", nullptr, nullptr,
                   "Votre poids ce jour-là, en kilogrammes ; les Tendances en tirent la moyenne "
                   "sur 7 jours",
                   "Your weight that day, in kilograms; Trends draw its 7-day average"),
        Accessible("EnergieJour", nullptr, nullptr,
                   "L'énergie visée pour la journée, que les repas se partagent",
                   "The energy aimed at for the day, which the meals share"),
        Accessible("TableJournee", "Repas de la journée", "Meals of the day",
                   "Un repas par ligne : nom, part de la journée, énergie, cible, ce qu'il apporte "
                   "et verdict ; le total de la journée en dernier. Nom et part se tapent dans "
                   "leur cellule",
                   "One meal a row: name, share of the day, energy, target, what it brings and "
                   "verdict; the day's total last. Name and share are typed in their cell"),
        Accessible("ChoisitRepasJour", nullptr, nullptr,
                   "Fait du repas sélectionné le repas en cours, dans la fenêtre Repas et la "
                   "fenêtre principale",
                   "Makes the selected meal the current one, in the Meal window and the main "
                   "window"),
        Accessible("AjouteRepasJour", nullptr, nullptr, "Ajoute un repas vide à la journée",
                   "Adds an empty meal to the day"),
        Accessible("RetireRepasJour", nullptr, nullptr, "Retire de la journée le repas sélectionné",
                   "Takes the selected meal out of the day"),
        Accessible("OuvreJournee", nullptr, nullptr,
                   "Ouvre une journée enregistrée (.jour) : avec le journal, la met à sa date",
                   "Opens a saved day (.jour): with the journal, puts it at its date"),
        Accessible("EnregistreJournee", nullptr, nullptr,
                   "Enregistre la journée montrée dans un fichier .jour",
                   "Saves the day shown in a .jour file"),
        Accessible("ExporteJournee", nullptr, nullptr, "Exporte la journée en CSV ou en PDF",
                   "Exports the day as CSV or PDF"),
    };
}
