#include "bilan/BilanRepas.h"

TTableau_aliments *TableauBilan = nullptr;

TBilan::TBilan(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Bilan"));
    setWindowTitle(QStringLiteral("Bilan"));
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);
    resize(343, 320);
    move(336, 44);
}

void FixeTableauBilan(QObject *, TTableau_aliments *tableau) { TableauBilan = tableau; }

void RafraichitBilan(TBilan *, QObject *) {}

// ---- The main window's two report commands --------------------------------------------------

#include <QAction>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"

namespace {
// Shows the report over `tableau` with a check mark on `action`, or hides it when `action`
// already bears the mark; at most one of the two report actions is marked.
void BasculeRapport(QAction *action, QAction *autre, TTableau_aliments *tableau,
                    QObject *Sender) {
    if (action->isChecked()) {
        action->setChecked(false);
        Bilan->hide();
        return;
    }
    action->setChecked(true);
    autre->setChecked(false);
    FixeTableauBilan(Sender, tableau);
    Bilan->show();
}
} // namespace

void TForm1::BilanRepasExecute(QObject *Sender) {
    BasculeRapport(BilanRepas, AlimentsDisponibles, &TableauRepas, Sender);
}

void TForm1::AlimentsDisponiblesExecute(QObject *Sender) {
    BasculeRapport(AlimentsDisponibles, BilanRepas, &TableauDisponibles, Sender);
}
