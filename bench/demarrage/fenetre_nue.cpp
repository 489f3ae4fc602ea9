// The yardstick of the start-up benchmark: a bare Qt window with a menu bar and an empty editable
// combo box at a fixed geometry, which ends after its first paint as the program does under
// NUTRIGON_QUITTE_APRES_PEINTURE.
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>

#include "plateforme/quitte_apres_peinture.h"

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    auto *zone = new QWidget(&fenetre);
    fenetre.setCentralWidget(zone);
    auto *boite = new QComboBox(zone);
    boite->setEditable(true);
    boite->setGeometry(8, 72, 145, 21);
    fenetre.resize(613, 428);
    QuitteApresPremierePeinture(&fenetre);
    fenetre.show();
    return application.exec();
}
