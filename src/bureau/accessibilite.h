// Names and descriptions that screen readers give the controls, in the current language.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;
class TForm1;

struct TAccessible {
    const char *objet; // the control's object name
    QString nom;       // empty: the control's own caption serves as its name
    QString description;
    // A combo box named by an invisible label whose buddy it is (see AppliqueAccessibles).
    bool etiquette = false;
};

// Shares of carbohydrate, protein and fat, in percent.
struct TParts {
    double glucides = 0, protides = 0, lipides = 0;
};

// The controls of each window.
std::vector<TAccessible> AccessiblesPrincipale();
std::vector<TAccessible> AccessiblesEditeur();
std::vector<TAccessible> AccessiblesBilan();

// The energy bar: "650 kcal (échelle : 0 à 5000 kcal)".
QString DescriptionEnergie(double energie, int maximum, const std::string &unite);
// The diagram in words: the meal's point (none for an empty meal) and the balanced reference's,
// by energy or by mass.
QString DescriptionDiagramme(const TParts *repas, const TParts &equilibre, bool parEnergie);

// Gives the named children of `fenetre` their texts.
void AppliqueAccessibles(QWidget *fenetre, const std::vector<TAccessible> &textes);
// The energy bar and the diagram of the main window, from the meal as it is now.
void DecritRepas(TForm1 *fenetre);
