#include "app/fenetres.h"

#include "app/Apropos.h"
#include "app/Nutrigon1.h"
#include "bilan/BilanRepas.h"
#include "saisie/saisie.h"

TForm1 *Form1 = nullptr;
TAboutBox *AboutBox = nullptr;
TForm2 *Form2 = nullptr;
TBilan *Bilan = nullptr;

void CreeFenetres() {
    Form1 = new TForm1();
    // The creation event of the main window: it starts up alone, before the other windows exist.
    Form1->initialisationExecute(Form1);
    AboutBox = new TAboutBox(Form1);
    Form2 = new TForm2(Form1);
    Bilan = new TBilan(Form1);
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
