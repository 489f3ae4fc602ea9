// The Trends window's controls, named and described in the current language.
#include "fenetre_tendances/accessibles_tendances.h"

#include "etat/accessibles.h"

// Builds the table of what assistive tools are told about each control, in French and English
// pairs. Rafraichit asks for it at the end of each refresh and passes it to AppliqueAccessibles,
// so the entries follow a change of language or period. The first string of an entry equals the
// object name given to the control when it was made; renaming one means renaming the other. The
// chart alone has a description computed from the period's data, while the others are fixed
// sentences.
std::vector<TAccessible> AccessiblesTendances(const QString &description) {
    // Made apart from the list because its description is not a fixed pair of sentences: both are
    // left empty here and the field is filled next.
    TAccessible graphique =
        Accessible("GraphiqueTendances", "Graphique des tendances", "Trends chart", "", "");
    // Already in the current language, since Rafraichit composes it with the same language as the
    // window's texts.
    graphique.description = description;
    // The five buttons come last and pass null for both names: their captions are set by
    // Rafraichit, which also gives the two day buttons a spoken name that includes the day.
    return {
        AvecEtiquette(Accessible("ChoixPeriode", "Période", "Period",
                                 "Les 7, 30 ou 90 derniers jours, une année, ou entre deux dates",
                                 "The last 7, 30 or 90 days, a year, or between two dates")),
        Accessible("DebutPeriode", "Début de la période", "Start of the period",
                   "Le premier jour de la période ; le changer choisit deux dates",
                   "The period's first day; changing it chooses two dates"),
        Accessible("FinPeriode", "Fin de la période", "End of the period",
                   "Le dernier jour de la période ; le changer choisit deux dates",
                   "The period's last day; changing it chooses two dates"),
        graphique,
        Accessible("MoyenneEnergie", "Énergie moyenne", "Average energy",
                   "L'énergie moyenne des jours notés contre l'objectif",
                   "The days logged's average energy against the goal"),
        Accessible("MoyenneParts", "Parts moyennes", "Average shares",
                   "Les parts de l'énergie des glucides, protides et lipides, et leurs objectifs",
                   "The energy's shares of carbohydrate, protein and fat, and their goals"),
        Accessible("MoyenneFibres", "Fibres moyennes", "Average fibre",
                   "Les fibres par jour en moyenne", "The fibre a day on average"),
        Accessible("JoursNotes", "Jours notés", "Days logged",
                   "Combien de jours de la période tiennent des aliments",
                   "How many days of the period hold foods"),
        Accessible("PoidsTendances", "Poids", "Weight",
                   "La moyenne des pesées sur les 7 derniers jours",
                   "The weights' average over the last 7 days"),
        Accessible("JourPlusProche", nullptr, nullptr,
                   "Le jour le plus proche des objectifs ; l'ouvre dans la fenêtre Journée",
                   "The day closest to the goals; opens it in the Day window"),
        Accessible("JourPlusLoin", nullptr, nullptr,
                   "Le jour le plus loin des objectifs ; l'ouvre dans la fenêtre Journée",
                   "The day furthest from the goals; opens it in the Day window"),
        Accessible("ExporteTendances", nullptr, nullptr,
                   "Écrit le graphique en PDF ou en PNG, ou les jours en CSV",
                   "Writes the chart as PDF or PNG, or the days as CSV"),
        Accessible("ImprimeTendances", nullptr, nullptr, "Imprime le graphique",
                   "Prints the chart"),
        Accessible("FermeTendances", nullptr, nullptr, "Ferme la fenêtre Tendances",
                   "Closes the Trends window"),
    };
}
