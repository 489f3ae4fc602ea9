// The shortcuts a Linux user expects on the file and help commands, and the meal window's;
// captions and hints stay. Each works from every window of the program (the meal and Day
// windows, the report), not only the main one; a modal dialog, as the editor is, blocks them.
#include <QAction>

#include "app/Nutrigon1.h"
#include "app/ajouts.h"

namespace {
void PartoutAvec(QAction *action, const QKeySequence &touches) {
    if (!action)
        return;
    if (!touches.isEmpty())
        action->setShortcut(touches);
    action->setShortcutContext(Qt::ApplicationShortcut);
}
} // namespace

void CreeRaccourcis(TForm1 *fenetre) {
    PartoutAvec(fenetre->Enregistre, QKeySequence(Qt::CTRL | Qt::Key_S));
    PartoutAvec(fenetre->FileSaveAs1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    PartoutAvec(fenetre->FileExit1, QKeySequence(Qt::CTRL | Qt::Key_Q));
    PartoutAvec(fenetre->HelpContents1, QKeySequence(Qt::Key_F1));
    PartoutAvec(fenetre->findChild<QAction *>(QStringLiteral("Repas")),
                QKeySequence(Qt::CTRL | Qt::Key_R));
    // Their keys given where they are made.
    PartoutAvec(fenetre->FileOpen1, QKeySequence());
    PartoutAvec(fenetre->findChild<QAction *>(QStringLiteral("Journee")), QKeySequence());
    PartoutAvec(fenetre->findChild<QAction *>(QStringLiteral("Tendances")), QKeySequence());
}
