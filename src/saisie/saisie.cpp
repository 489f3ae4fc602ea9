#include "saisie/saisie.h"

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setModal(true);
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);
    resize(490, 155);
    move(58, 429);
}

void TForm2::FixeTableauSaisie(TTableau_aliments *) {}

void TForm2::CreeFicheExecute(QObject *) {}

// ---- The main window's command that opens the editor ---------------------------------------

#include "app/Nutrigon1.h"
#include "app/fenetres.h"

void TForm1::BoiteSaisieExecute(QObject *) {
    Form2->FixeTableauSaisie(&TableauDisponibles);
    Form2->exec();
}
