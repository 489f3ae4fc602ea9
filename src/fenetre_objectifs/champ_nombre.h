// A number field of the goals dialog: named, in the user's decimal separator, read as typed.
#pragma once

#include <QDoubleSpinBox>
#include <QString>

#include "plateforme/texte_qt.h"

inline QDoubleSpinBox *ChampNombre(QWidget *parent, const char *nom, double maximum, int decimales,
                                   const QString &suffixe) {
    auto *champ = new QDoubleSpinBox(parent);
    champ->setObjectName(QString::fromLatin1(nom));
    // The locale's decimal separator, as every number the program reads.
    champ->setLocale(LocaleDesNombres());
    champ->setRange(0, maximum);
    champ->setDecimals(decimales);
    champ->setSuffix(suffixe);
    champ->setKeyboardTracking(true);
    return champ;
}
