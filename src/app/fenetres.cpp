// Start-up of the four windows in order, and the wiring between them: their refreshes in the
// order of a language change, and what one asks of another.
#include "app/fenetres.h"

#include <QAction>
#include <QPushButton>

#include "app/Apropos.h"
#include "app/Nutrigon1.h"
#include "bilan/BilanRepas.h"
#include "etat/rafraichissement.h"
#include "saisie/saisie.h"

TForm1 *Form1 = nullptr;
TAboutBox *AboutBox = nullptr;

namespace {

void RelieFenetres() {
    using enum TOrdreRafraichissement;
    InscritRafraichisseur(Principale, Form1, [](QObject *) { Form1->RafraichitExecute(Form1); });
    InscritRafraichisseur(Editeur, Form2, [](QObject *) { Form2->CreeFicheExecute(Form1); });
    InscritRafraichisseur(Rapport, Bilan, [](QObject *) { RafraichitBilan(Bilan, Form1); });

    TLiensFenetres &liens = LiensFenetres();
    liens.choixAliment = [](QObject *Sender) {
        if (Form1)
            Form1->ChoixAlimentExecute(Sender);
    };
    liens.repasChange = [](QObject *) {
        if (Form1)
            MontreRepasChange(Form1);
    };
    liens.tableEditee = [](QObject *Sender, TTableau_aliments *table) {
        if (!Form1)
            return;
        Form1->RafraichitExecute(Sender);
        if (Form1->AlimentsDisponibles->isChecked())
            FixeTableauBilan(Sender, table);
    };
    liens.rapportFerme = [](QObject *Sender) {
        if (!Form1)
            return;
        // Only a marked command is run again: it removes its mark and hides the window.
        if (Form1->BilanRepas->isChecked())
            Form1->BilanRepasExecute(Sender);
        else if (Form1->AlimentsDisponibles->isChecked())
            Form1->AlimentsDisponiblesExecute(Sender);
    };
    liens.modeChoix = [] { return !Form1 || Form1->Modif->isEnabled(); };
}

} // namespace

void CreeFenetres() {
    Form1 = new TForm1();
    // The creation event of the main window: it starts up alone, before the other windows exist.
    Form1->initialisationExecute(Form1);
    AboutBox = new TAboutBox(Form1);
    Form2 = new TForm2(Form1);
    Bilan = new TBilan(Form1);
    RelieFenetres();
}

void DetruitFenetres() {
    delete Bilan;
    Bilan = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete Form1;
    Form1 = nullptr;
}
