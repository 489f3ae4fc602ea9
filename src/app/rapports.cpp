// The main window's commands that show the report window and the food editor.
#include <QAction>

#include "app/Nutrigon1.h"
#include "bilan/BilanRepas.h"
#include "saisie/saisie.h"

namespace {
// Shows the report over `tableau` with a check mark on `action`, or hides it when `action`
// already bears the mark; at most one of the two report actions is marked.
void BasculeRapport(QAction *action, QAction *autre, TTableau_aliments *tableau, QObject *Sender) {
    if (action->isChecked()) {
        action->setChecked(false);
        if (Bilan)
            Bilan->hide();
        return;
    }
    action->setChecked(true);
    autre->setChecked(false);
    FixeTableauBilan(Sender, tableau);
    if (!Bilan)
        return;
    if (Bilan->isVisible())
        Bilan->raise();
    else
        Bilan->show();
}
} // namespace

void TForm1::BilanRepasExecute(QObject *Sender) {
    BasculeRapport(BilanRepas, AlimentsDisponibles, &TableauRepas, Sender);
}

void TForm1::AlimentsDisponiblesExecute(QObject *Sender) {
    BasculeRapport(AlimentsDisponibles, BilanRepas, &TableauDisponibles, Sender);
}

void TForm1::BoiteSaisieExecute(QObject *) {
    Form2->FixeTableauSaisie(&TableauDisponibles);
    Form2->exec();
}
