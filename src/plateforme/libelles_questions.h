// The buttons of the save question, as the caller words them in the interface language.
#pragma once

#include <QString>

struct TLibellesEnregistrer {
    QString enregistrer, nePasEnregistrer, annuler;
};
