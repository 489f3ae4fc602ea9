// The yardstick of the start-up benchmark: a bare Qt window with a menu bar and an empty editable
// combo box at a fixed geometry, which ends after its first paint as the program does under
// NUTRIGON_QUITTE_APRES_PEINTURE.
#include <QApplication>

#include "demarrage/fenetre_nue.h"
#include "plateforme/quitte_apres_peinture.h"

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow fenetre;
    MonteFenetreNue(fenetre);
    QuitteApresPremierePeinture(&fenetre);
    fenetre.show();
    return application.exec();
}
