// The main window's accessible texts, and the meal in words for the bar and the diagram.
#include "app/accessibles_principale.h"

#include <QProgressBar>
#include <cmath>

#include "app/Nutrigon1.h"
#include "etat/accessibles.h"
#include "etat/etat_module.h"
#include "etat/langue.h"
#include "plateforme/texte_qt.h"

namespace {

// "52 %" in French, "52%" in English.
QString Pourcent(double valeur) {
    // std::lround has no specified result for NaN or infinity, so such a share is said as 0.
    // Halves round away from zero: 52.5 becomes 53.
    const long arrondi = std::isfinite(valeur) ? std::lround(valeur) : 0;
    return SelonLangue("%1 %", "%1%").arg(arrondi);
}

// The shares are rounded one by one, so they need not add up to 100: 33.4, 33.3 and 33.3 are said
// as 33, 33 and 33.
QString Parts(const TParts &p) {
    return SelonLangue("%1 glucides, %2 protides, %3 lipides",
                       "%1 carbohydrate, %2 protein, %3 fat")
        .arg(Pourcent(p.glucides), Pourcent(p.protides), Pourcent(p.lipides));
}

// The values fill TParts by position, so their order must stay that of its fields; a swap would
// still compile.
TParts PartsDe(const TAliment &aliment) {
    return {aliment.PourcentageGlucides(), aliment.PourcentageProtides(),
            aliment.PourcentageLipides()};
}

} // namespace

// Texts come in pairs, French then English. Increment0 to Increment2 carry the ids of the 5, 10
// and 50 g items in IncrementElements, so a change of the steps must be made here too.
std::vector<TAccessible> AccessiblesPrincipale() {
    // PoidsRepas and Ecran1 get empty descriptions because theirs depend on the meal: DecritRepas
    // writes them.
    return {
        AvecEtiquette(
            Accessible("BoitChoixAlim", "Aliment choisi", "Chosen food",
                       "Liste des aliments disponibles ; les boutons + et − changent la "
                       "quantité de l'aliment choisi dans le repas",
                       "List of the available foods; the + and − buttons change the quantity "
                       "of the chosen food in the meal")),
        Accessible("Choisir", nullptr, nullptr, "Revient au choix d'un aliment dans la liste",
                   "Goes back to choosing a food from the list"),
        Accessible("Modif", nullptr, nullptr,
                   "Passe au changement de la quantité de l'aliment choisi",
                   "Goes on to changing the quantity of the chosen food"),
        Accessible("Purge", nullptr, nullptr, "Vide le repas", "Empties the meal"),
        Accessible("Ajuste", nullptr, nullptr,
                   "Ramène l'énergie totale du repas à la valeur du champ d'énergie",
                   "Scales the meal to the energy typed in the energy field"),
        Accessible("AjusteValEn", "Énergie du repas", "Meal energy",
                   "Énergie totale du repas dans l'unité affichée ; tapez une autre valeur puis "
                   "Ajuste pour y ramener le repas",
                   "Total energy of the meal in the unit shown; type another value, then Adjust to "
                   "scale the meal to it"),
        Accessible("Boutmoins", "Moins", "Less",
                   "Enlève l'incrément à la quantité de l'aliment choisi",
                   "Takes the step off the quantity of the chosen food"),
        Accessible("Boutplus", "Plus", "More",
                   "Ajoute l'incrément à la quantité de l'aliment choisi",
                   "Adds the step to the quantity of the chosen food"),
        Accessible("Increment", nullptr, nullptr, "Grammes ajoutés ou enlevés par + et −",
                   "Grams added or taken off by + and −"),
        Accessible("Increment0", nullptr, nullptr, "Incrément de 5 grammes", "Step of 5 grams"),
        Accessible("Increment1", nullptr, nullptr, "Incrément de 10 grammes", "Step of 10 grams"),
        Accessible("Increment2", nullptr, nullptr, "Incrément de 50 grammes", "Step of 50 grams"),
        Accessible("PoidsRepasUnite", nullptr, nullptr, "Haut de l'échelle de la barre d'énergie",
                   "Top of the energy bar's scale"),
        Accessible("PoidsRepas", "Barre d'énergie du repas", "Meal energy bar", "", ""),
        Accessible("Ecran1", "Diagramme d'équilibre du repas", "Meal balance diagram", "", ""),
    };
}

// Each arg call fills the lowest marker left, wherever it occurs, so the unit goes in second and
// lands in both places before the maximum fills %3. With 649.6, 5000 and "kcal" the English text
// is "650 kcal (scale: 0 to 5000 kcal)". An energy above the maximum is said as it is.
QString DescriptionEnergie(double energie, int maximum, const std::string &unite) {
    const long arrondi = std::isfinite(energie) ? std::lround(energie) : 0;
    const QString u = VersQString(unite);
    return SelonLangue("%1 %2 (échelle : 0 à %3 %2)", "%1 %2 (scale: 0 to %3 %2)")
        .arg(arrondi)
        .arg(u)
        .arg(maximum);
}

// A null `repas` stands for the empty meal; the balance is needed in both cases.
QString DescriptionDiagramme(const TParts *repas, const TParts &equilibre, bool parEnergie) {
    const QString base =
        parEnergie ? SelonLangue("par énergie", "by energy") : SelonLangue("par masse", "by mass");
    if (!repas)
        return SelonLangue("Repas vide ; équilibre : %1 %2", "Empty meal; balance: %1 %2")
            .arg(Parts(equilibre), base);
    // The balance gives bare figures, in the order the meal's part has just named: "Meal: 52%
    // carbohydrate, 18% protein, 30% fat by energy; balance: 55%, 15%, 30%".
    return SelonLangue("Repas : %1 %2 ; équilibre : %3, %4, %5", "Meal: %1 %2; balance: %3, %4, %5")
        .arg(Parts(*repas), base, Pourcent(equilibre.glucides), Pourcent(equilibre.protides),
             Pourcent(equilibre.lipides));
}

// Works from the shared meal, its total and the displayed balance, so call it once these are up to
// date and the bar has its new maximum. The texts are fixed in the language and unit of the
// moment, so a change of either needs another call.
void DecritRepas(TForm1 *fenetre) {
    fenetre->PoidsRepas->setAccessibleDescription(DescriptionEnergie(
        TotalRepas.ValeurEnergetique(), fenetre->PoidsRepas->maximum(), TAliment::UniteEnergie()));
    // Kept in a named variable because the description takes its address; for an empty meal null
    // is passed instead.
    const TParts repas = PartsDe(TotalRepas);
    fenetre->Ecran1->setAccessibleDescription(
        DescriptionDiagramme(TableauRepas.empty() ? nullptr : &repas, PartsDe(EquilibreAffiche),
                             TAliment::BasePourcentage() != kBaseMasse));
}
