/*
 * Gives the windows' controls names and descriptions for screen readers. Lists pair object names
 * with texts, and AppliqueAccessibles looks the controls up and sets the texts that are not empty.
 * The language is read when a list is built, so a list must be built and applied again after a
 * change of language. The meal's energy bar and diagram have no fixed description: DecritRepas
 * writes theirs from the totals, and must run again when the meal, the balance shown or the scale
 * changes.
 */
#include "bureau/accessibilite.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <cmath>

#include "app/Nutrigon1.h"
#include "etat/langue.h"
#include "plateforme/texte_qt.h"

namespace {

// A null French name gives an empty name, which AppliqueAccessibles does not set: that suits a
// button whose own caption already names it. nomEn is then not read.
TAccessible A(const char *objet, const char *nomFr, const char *nomEn, const char *descFr,
              const char *descEn) {
    return {objet, nomFr ? SelonLangue(nomFr, nomEn) : QString(), SelonLangue(descFr, descEn)};
}

TAccessible AvecEtiquette(TAccessible t) {
    t.etiquette = true;
    return t;
}

// "52 %" in French, "52%" in English.
QString Pourcent(double valeur) {
    // lround has no specified result for NaN or infinity, so those show as 0. Otherwise it rounds
    // to the nearest whole number, halves away from zero: 52.5 gives 53.
    const long arrondi = std::isfinite(valeur) ? std::lround(valeur) : 0;
    return SelonLangue("%1 %", "%1%").arg(arrondi);
}

// Each share is rounded on its own, so the three need not add up to 100: 33.3 three times reads
// 33, 33 and 33.
QString Parts(const TParts &p) {
    return SelonLangue("%1 glucides, %2 protides, %3 lipides",
                       "%1 carbohydrate, %2 protein, %3 fat")
        .arg(Pourcent(p.glucides), Pourcent(p.protides), Pourcent(p.lipides));
}

// Finds the label an earlier call made, so that a change of language changes its text instead of
// adding a second one. The name comes from the control's: NomGroupe gets NomGroupeEtiquette. The
// control needs a parent, which owns the label, and an object name its siblings do not share.
QLabel *EtiquetteDe(QWidget *controle) {
    const QString nom = controle->objectName() + QStringLiteral("Etiquette");
    auto *etiquette =
        controle->parentWidget()->findChild<QLabel *>(nom, Qt::FindDirectChildrenOnly);
    if (!etiquette) {
        etiquette = new QLabel(controle->parentWidget());
        etiquette->setObjectName(nom);
        etiquette->setGeometry(controle->x(), controle->y(), 0, 0);
        etiquette->setBuddy(controle);
    }
    return etiquette;
}

TParts PartsDe(const TAliment &aliment) {
    return {aliment.PourcentageGlucides(), aliment.PourcentageProtides(),
            aliment.PourcentageLipides()};
}

} // namespace

// AppliqueAccessibles skips the empty descriptions of PoidsRepas and Ecran1, so applying this list
// again does not wipe what DecritRepas wrote. After a change of language DecritRepas must
// therefore run as well.
std::vector<TAccessible> AccessiblesPrincipale() {
    return {
        AvecEtiquette(A("BoitChoixAlim", "Aliment choisi", "Chosen food",
                        "Liste des aliments disponibles ; les boutons + et − changent la "
                        "quantité de l'aliment choisi dans le repas",
                        "List of the available foods; the + and − buttons change the quantity "
                        "of the chosen food in the meal")),
        A("Choisir", nullptr, nullptr, "Revient au choix d'un aliment dans la liste",
          "Goes back to choosing a food from the list"),
        A("Modif", nullptr, nullptr, "Passe au changement de la quantité de l'aliment choisi",
          "Goes on to changing the quantity of the chosen food"),
        A("Purge", nullptr, nullptr, "Vide le repas", "Empties the meal"),
        A("Ajuste", nullptr, nullptr,
          "Ramène l'énergie totale du repas à la valeur du champ d'énergie",
          "Scales the meal to the energy typed in the energy field"),
        A("AjusteValEn", "Énergie du repas", "Meal energy",
          "Énergie totale du repas dans l'unité affichée ; tapez une autre valeur puis "
          "Ajuste pour y ramener le repas",
          "Total energy of the meal in the unit shown; type another value, then Adjust to "
          "scale the meal to it"),
        A("Boutmoins", "Moins", "Less", "Enlève l'incrément à la quantité de l'aliment choisi",
          "Takes the step off the quantity of the chosen food"),
        A("Boutplus", "Plus", "More", "Ajoute l'incrément à la quantité de l'aliment choisi",
          "Adds the step to the quantity of the chosen food"),
        A("Increment", nullptr, nullptr, "Grammes ajoutés ou enlevés par + et −",
          "Grams added or taken off by + and −"),
        A("Increment0", nullptr, nullptr, "Incrément de 5 grammes", "Step of 5 grams"),
        A("Increment1", nullptr, nullptr, "Incrément de 10 grammes", "Step of 10 grams"),
        A("Increment2", nullptr, nullptr, "Incrément de 50 grammes", "Step of 50 grams"),
        A("PoidsRepasUnite", nullptr, nullptr, "Haut de l'échelle de la barre d'énergie",
          "Top of the energy bar's scale"),
        A("PoidsRepas", "Barre d'énergie du repas", "Meal energy bar", "", ""),
        A("Ecran1", "Diagramme d'équilibre du repas", "Meal balance diagram", "", ""),
    };
}

// The first text of each entry must equal the control's object name. AvecEtiquette asks for a
// buddy label, which is made only if the control found is a combo box.
std::vector<TAccessible> AccessiblesEditeur() {
    return {
        A("FenNomAlim", "Nom de l'aliment", "Food name",
          "Nom de l'aliment à ajouter, modifier ou supprimer (20 caractères au plus)",
          "Name of the food to add, change or delete (20 characters at most)"),
        A("GEdit", "Glucides (g pour 100 g)", "Carbohydrate (g per 100 g)",
          "Grammes de glucides dans 100 grammes de l'aliment",
          "Grams of carbohydrate in 100 grams of the food"),
        A("PEdit", "Protides (g pour 100 g)", "Protein (g per 100 g)",
          "Grammes de protides dans 100 grammes de l'aliment",
          "Grams of protein in 100 grams of the food"),
        A("LEdit", "Lipides (g pour 100 g)", "Fat (g per 100 g)",
          "Grammes de lipides dans 100 grammes de l'aliment",
          "Grams of fat in 100 grams of the food"),
        AvecEtiquette(A("NomGroupe", "Groupe d'aliments", "Food group", "Groupe de l'aliment",
                        "Group of the food")),
        A("NouvNom", "Nouveau nom", "New name", "Nouveau nom de l'aliment ; Renomme le lui donne",
          "New name of the food; Rename gives it"),
        A("Ajoute", nullptr, nullptr, "Ajoute l'aliment à la liste", "Adds the food to the list"),
        A("Modifie", nullptr, nullptr, "Remplace les valeurs de l'aliment dans la liste",
          "Replaces the food's values in the list"),
        A("Supprime", nullptr, nullptr, "Supprime l'aliment de la liste",
          "Deletes the food from the list"),
        A("Renomme", nullptr, nullptr, "Donne un nouveau nom à l'aliment",
          "Gives the food a new name"),
        A("Annule", nullptr, nullptr, "Annule la dernière modification de la liste",
          "Undoes the last change to the list"),
        A("GPourcent", "Part des glucides", "Carbohydrate share",
          "Pourcentage de glucides de l'aliment", "Carbohydrate percentage of the food"),
        A("PPourcent", "Part des protides", "Protein share", "Pourcentage de protides de l'aliment",
          "Protein percentage of the food"),
        A("LPourcent", "Part des lipides", "Fat share", "Pourcentage de lipides de l'aliment",
          "Fat percentage of the food"),
        A("ValEnerg", "Valeur énergétique", "Energy value", "Énergie de 100 grammes de l'aliment",
          "Energy of 100 grams of the food"),
    };
}

std::vector<TAccessible> AccessiblesBilan() {
    return {
        A("ListeAliments", "Liste du bilan", "Report list",
          "Une ligne par aliment : nom, glucides, protides, lipides et quantité en grammes",
          "One line per food: name, carbohydrate, protein, fat and quantity in grams"),
        A("NomGroupe", "Groupe affiché", "Group shown", "Groupe d'aliments que le bilan présente",
          "Food group the report lists"),
        A("Imprime", nullptr, nullptr, "Imprime le bilan", "Prints the report"),
    };
}

// The single arg(u) fills both %2 marks. With 812.6, 1000 and kcal the English text is "813 kcal
// (scale: 0 to 1000 kcal)".
QString DescriptionEnergie(double energie, int maximum, const std::string &unite) {
    const long arrondi = std::isfinite(energie) ? std::lround(energie) : 0;
    const QString u = VersQString(unite);
    return SelonLangue("%1 %2 (échelle : 0 à %3 %2)", "%1 %2 (scale: 0 to %3 %2)")
        .arg(arrondi)
        .arg(u)
        .arg(maximum);
}

// repas is null for an empty meal, and the balance is then told with the nutrients' names.
// Otherwise the meal carries the names and the balance follows as bare numbers in the same order:
// "Meal: 52% carbohydrate, 18% protein, 30% fat by energy; balance: 55%, 15%, 30%".
QString DescriptionDiagramme(const TParts *repas, const TParts &equilibre, bool parEnergie) {
    const QString base =
        parEnergie ? SelonLangue("par énergie", "by energy") : SelonLangue("par masse", "by mass");
    if (!repas)
        return SelonLangue("Repas vide ; équilibre : %1 %2", "Empty meal; balance: %1 %2")
            .arg(Parts(equilibre), base);
    // Given several texts at once, arg replaces the marks in one pass, so percent signs inside the
    // inserted texts are not taken for marks.
    return SelonLangue("Repas : %1 %2 ; équilibre : %3, %4, %5", "Meal: %1 %2; balance: %3, %4, %5")
        .arg(Parts(*repas), base, Pourcent(equilibre.glucides), Pourcent(equilibre.protides),
             Pourcent(equilibre.lipides));
}

void AppliqueAccessibles(QWidget *fenetre, const std::vector<TAccessible> &textes) {
    for (const TAccessible &t : textes) {
        // The search stays within this window, so two windows may use the same object name. A
        // control that is not found is passed over silently: a misspelt entry shows no error.
        auto *controle = fenetre->findChild<QWidget *>(QString::fromLatin1(t.objet));
        if (!controle)
            continue;
        if (!t.nom.isEmpty())
            controle->setAccessibleName(t.nom);
        // Under Linux a combo box is named by its current text; screen readers take its label
        // from the label whose buddy it is: an invisible one, so the window looks the same.
        if (t.etiquette && !t.nom.isEmpty() && qobject_cast<QComboBox *>(controle))
            EtiquetteDe(controle)->setText(t.nom);
        if (!t.description.isEmpty())
            controle->setAccessibleDescription(t.description);
    }
}

// Reads the shared totals, so it must come after they are brought up to date and after the bar's
// maximum is set, which the description quotes as the top of the scale.
void DecritRepas(TForm1 *fenetre) {
    fenetre->PoidsRepas->setAccessibleDescription(DescriptionEnergie(
        TotalRepas.ValeurEnergetique(), fenetre->PoidsRepas->maximum(), TAliment::UniteEnergie()));
    const TParts repas = PartsDe(TotalRepas);
    // The table, not the total, decides whether the meal is empty. The address of the local repas
    // is used only during the call, and a base other than kBaseMasse is described as by energy.
    fenetre->Ecran1->setAccessibleDescription(
        DescriptionDiagramme(TableauRepas.empty() ? nullptr : &repas, PartsDe(EquilibreAffiche),
                             TAliment::BasePourcentage() != kBaseMasse));
}
