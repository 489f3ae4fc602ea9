// Names and descriptions that screen readers give the controls of a window.
#pragma once

#include <QString>
#include <vector>

class QWidget;

struct TAccessible {
    const char *objet; // the control's object name
    QString nom;       // empty: the control's own caption serves as its name
    QString description;
    // A combo box named by an invisible label whose buddy it is (see AppliqueAccessibles).
    bool etiquette = false;
};

// Gives the named children of `fenetre` their texts.
void AppliqueAccessibles(QWidget *fenetre, const std::vector<TAccessible> &textes);
// A control that shows a value is spoken with it: its name as AppliqueAccessibles last gave it,
// then `valeur`, as `gabarit` puts them ("%1 : %2"). To be called at each change of the value.
void NommeAvecValeur(QWidget *controle, const QString &gabarit, const QString &valeur);
