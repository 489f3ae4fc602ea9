// The benchmarks' floor: a bare Qt window with a menu bar and an editable combo box at the main
// window's fixed geometry, no layout asking the box for every item's size. One definition, so
// that the start-up floor and the interactions' floor stay the same window.
#pragma once

#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>

inline QComboBox *MonteFenetreNue(QMainWindow &fenetre) {
    fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    auto *zone = new QWidget(&fenetre);
    fenetre.setCentralWidget(zone);
    auto *boite = new QComboBox(zone);
    boite->setEditable(true);
    boite->setGeometry(8, 72, 145, 21);
    fenetre.resize(613, 428);
    return boite;
}
