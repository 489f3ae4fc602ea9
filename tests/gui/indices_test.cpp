// Only the hints the program gives exist: no tool tip that Qt makes from a caption, none on
// menu items.
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include "support/fenetres_fixture.h"

namespace {

// What a pause of the mouse over a point of a widget shows.
bool MontreUneBulle(QWidget *w, QPoint p) {
    QToolTip::hideText();
    // The last tip fades out.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent bulle(QEvent::ToolTip, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &bulle);
    return QToolTip::isVisible();
}

TEST_F(AlimentsTest, OnlyTheToolBarButtonsWithAHintShowATip) {
    auto *barre = Form1->ActionToolBar1;
    QWidget *enregistre = barre->widgetForAction(Form1->Enregistre);
    ASSERT_NE(enregistre, nullptr);
    EXPECT_FALSE(MontreUneBulle(enregistre, enregistre->rect().center()));
    QWidget *ouvrir = barre->widgetForAction(Form1->FileOpen1);
    ASSERT_TRUE(MontreUneBulle(ouvrir, ouvrir->rect().center()));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Ouvrir"));
    QWidget *quitter = barre->widgetForAction(Form1->FileExit1);
    ASSERT_TRUE(MontreUneBulle(quitter, quitter->rect().center()));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Quitter"));
    QToolTip::hideText();
}

TEST_F(AlimentsTest, MenuItemsShowNoTip) {
    auto *fichier = Form1->ActionMainMenuBar1->findChild<QMenu *>(QStringLiteral("MenuFichier"));
    ASSERT_NE(fichier, nullptr);
    fichier->popup(Form1->mapToGlobal(QPoint(0, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fichier));
    for (QAction *action : {Form1->FileOpen1, Form1->FileExit1, Form1->Enregistre})
        EXPECT_FALSE(MontreUneBulle(fichier, fichier->actionGeometry(action).center()))
            << action->objectName().toStdString();
    fichier->close();
}

} // namespace
