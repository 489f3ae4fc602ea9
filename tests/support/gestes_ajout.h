// A user who adds a food in the meal window's add field with the keys, and the gestures that
// took, counted as the docs count them: a line typed and its Enter one, a click one, each more
// key one.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "etat/etat_module.h"
#include "fenetre_repas/FenetreRepas.h"

// Where a key goes: the open list of suggestions, else the focused control.
inline QWidget *RecepteurDesTouches() {
    if (QWidget *liste = QApplication::activePopupWidget())
        return liste;
    return QApplication::focusWidget();
}

// Types `ligne` and Enter into the add field, as a user does until `nom` is in the meal: a click
// into the field first when the keys go elsewhere, and one more Enter (at most three) while the
// food is not added, on the list of suggestions when one opened. Gives the gestures made; the
// food may still be missing after them.
inline int GestesPourAjouter(const QString &ligne, const std::string &nom) {
    QLineEdit *champ = FenetreRepas->AlimentAjoute;
    int gestes = 0;
    if (RecepteurDesTouches() != champ) {
        QTest::mouseClick(champ, Qt::LeftButton);
        ++gestes;
    }
    const auto touche = [](Qt::Key k) {
        if (QWidget *r = RecepteurDesTouches())
            QTest::keyClick(r, k);
        QCoreApplication::processEvents();
    };
    for (const QChar c : ligne) {
        QWidget *r = RecepteurDesTouches();
        if (!r)
            break;
        if (c.unicode() < 0x80)
            QTest::keyClick(r, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, r, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    touche(Qt::Key_Return);
    ++gestes;
    for (int encore = 0; encore < 3 && !TableauRepas.contains(nom); ++encore) {
        touche(Qt::Key_Return);
        ++gestes;
    }
    return gestes;
}
