// The Day window shown at start-up under a real window manager, on a screen tall enough for it
// to fit under the main window (sous_gestionnaire.sh with ECRAN=1280x1024).
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "fenetre_journee/FenetreJournee.h"
#include "support/fenetres_fixture.h"

namespace {

constexpr int kAttenteMs = 20000; // the waits end as soon as the window manager has framed

class JourneeCadreTest : public FenetresTest {};

// Started with a day file, the program shows the Day window right after the main window, before
// the window manager has framed the main window: the Day window ends under the main window's
// frame all the same, clear of its energy bar.
TEST_F(JourneeCadreTest, TheDayWindowShownAtStartUpLiesUnderTheMainWindowsFrame) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Form1->show();
    MontreFenetreJournee(Form1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FenetreJournee));
    for (QWidget *fenetre : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(FenetreJournee)})
        ASSERT_TRUE(QTest::qWaitFor(
            [fenetre] { return fenetre->windowHandle()->frameMargins().top() > 0; }, kAttenteMs))
            << "the window manager frames no window";
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return FenetreJournee->frameGeometry().top() > Form1->frameGeometry().bottom(); },
        2000))
        << FenetreJournee->frameGeometry().top() << " " << Form1->frameGeometry().bottom();
    EXPECT_EQ(FenetreJournee->frameGeometry().left(), Form1->frameGeometry().left());
    EXPECT_LE(FenetreJournee->frameGeometry().top(), Form1->frameGeometry().bottom() + 20);
}

} // namespace
