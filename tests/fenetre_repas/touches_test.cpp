// Keys to the added commands: every command of the Files and Tools menus has its own mnemonic
// in both languages, and Ctrl+R opens the meal window.
#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTest>

#include "fenetre_repas/FenetreRepas.h"
#include "support/fenetres_fixture.h"

namespace {

// Checks the keyboard access to the menus and to the meal window. The first test switches the
// language by triggering its action, then reads the labels of both menus again; the second sends
// the shortcut to the active main window and expects FenetreRepas to exist and be visible.
class TouchesTest : public FenetresTest {};

TEST_F(TouchesTest, EachCommandOfAMenuHasItsOwnMnemonic) {
    for (QAction *langue : {Form1->Francais, Form1->Anglais}) {
        langue->trigger();
        for (const char *nom : {"MenuFichier", "MenuOutils"}) {
            auto *menu = Form1->findChild<QMenu *>(QString::fromLatin1(nom));
            ASSERT_NE(menu, nullptr) << nom;
            // A new set for each menu and language, since a letter may serve again in another
            // menu.
            QSet<QChar> lettres;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QString texte = action->text();
                const qsizetype et = texte.indexOf(QLatin1Char('&'));
                ASSERT_GE(et, 0) << texte.toStdString();
                ASSERT_LT(et + 1, texte.size()) << texte.toStdString();
                // Lower case, because mnemonics ignore case: "&Ouvrir" and "c&opier" would clash.
                const QChar lettre = texte.at(et + 1).toLower();
                EXPECT_FALSE(lettres.contains(lettre))
                    << nom << ": " << texte.toStdString() << " repeats "
                    << QString(lettre).toStdString();
                lettres.insert(lettre);
            }
        }
    }
}

TEST_F(TouchesTest, CtrlROpensTheMealWindow) {
    Form1->show();
    Form1->activateWindow();
    // Shortcuts go to the active window, so the key must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(FenetreRepas, nullptr);
    EXPECT_TRUE(FenetreRepas->isVisible());
}

} // namespace
