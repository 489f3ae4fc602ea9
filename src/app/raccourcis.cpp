// The shortcuts a Linux user expects on the file and help commands, and the meal window's;
// captions and hints stay.
#include <QAction>

#include "app/Nutrigon1.h"
#include "app/ajouts.h"

void CreeRaccourcis(TForm1 *fenetre) {
    fenetre->Enregistre->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    fenetre->FileSaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fenetre->FileExit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    fenetre->HelpContents1->setShortcut(QKeySequence(Qt::Key_F1));
    if (auto *repas = fenetre->findChild<QAction *>(QStringLiteral("Repas")))
        repas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
}
