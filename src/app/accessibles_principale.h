// What screen readers say of the main window: its controls, the energy bar and the diagram.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "plateforme/accessibles.h"

class TForm1;

// Shares of carbohydrate, protein and fat, in percent.
struct TParts {
    double glucides = 0, protides = 0, lipides = 0;
};

std::vector<TAccessible> AccessiblesPrincipale();

// The energy bar: "650 kcal (échelle : 0 à 5000 kcal)".
QString DescriptionEnergie(double energie, int maximum, const std::string &unite);
// The diagram in words: the meal's point (none for an empty meal) and the balanced reference's,
// by energy or by mass.
QString DescriptionDiagramme(const TParts *repas, const TParts &equilibre, bool parEnergie);

// The energy bar and the diagram of the main window, from the meal as it is now.
void DecritRepas(TForm1 *fenetre);
