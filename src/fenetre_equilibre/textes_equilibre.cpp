// The balance dialog's sentences that say what would help the solver.
#include "fenetre_equilibre/textes_equilibre.h"

#include "etat/langue.h"

// Turns the solver's advice into a sentence in the interface language. The first three cases name
// the nutrient a further food should be richer in, the next two say that the bounds stop the meal
// short of the aim or keep it above. Aucun leaves the switch for the null QString at the end,
// which isEmpty() detects.
QString Conseil(TConseil conseil) {
    switch (conseil) {
    case TConseil::PlusDeGlucides:
        return SelonLangue("un aliment plus riche en glucides aiderait",
                           "a food richer in carbohydrate would help");
    case TConseil::PlusDeProtides:
        return SelonLangue("un aliment plus riche en protides aiderait",
                           "a food richer in protein would help");
    case TConseil::PlusDeLipides:
        return SelonLangue("un aliment plus riche en lipides aiderait",
                           "a food richer in fat would help");
    case TConseil::PlusDeNourriture:
        return SelonLangue("il faudrait plus de nourriture que les bornes n'en permettent",
                           "it needs more food than the bounds allow");
    case TConseil::MoinsDeNourriture:
        return SelonLangue("il faudrait moins de nourriture que les bornes n'en permettent",
                           "it needs less food than the bounds allow");
    case TConseil::Aucun:
        break;
    }
    return QString();
}
