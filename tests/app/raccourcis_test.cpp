// The program's shortcuts from its other windows: Ctrl+R and Ctrl+J bring the meal and Day
// windows from the Day, meal and report windows as from the main one; Ctrl+S saves from them.
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include "bilan/BilanRepas.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "support/fenetres_fixture.h"

namespace {

enum class Source { Journee, Repas, Rapport };

// The window pointer is read after the call that shows the window, so one created by that call is
// returned as well. For the report this relies on BilanRepas being unchecked: triggering it again
// would hide the window.
QWidget *Ouvre(Source source) {
    switch (source) {
    case Source::Journee:
        MontreFenetreJournee(Form1);
        return FenetreJournee;
    case Source::Repas:
        MontreFenetreRepas(Form1);
        return FenetreRepas;
    case Source::Rapport:
        Form1->BilanRepas->trigger();
        return Bilan;
    }
    // Reached only by a value outside the three enumerators; the caller's null check then stops
    // the test.
    return nullptr;
}

struct CasRaccourci {
    const char *quoi;
    Source depuis;
    Qt::Key touche;    // with Ctrl
    bool versJournee; // the window it brings: the Day window, else the meal window
};
void PrintTo(const CasRaccourci &c, std::ostream *os) {
    *os << c.quoi;
}

// FenetresTest takes no parameter, so the parameter comes from WithParamInterface beside it.
class RaccourciTest : public FenetresTest, public ::testing::WithParamInterface<CasRaccourci> {
protected:
    void SetUp() override {
        // The base set-up runs before Form1 is used. If the assertion below fails, GoogleTest
        // skips the test body, so no key is sent to a window that is not on screen.
        FenetresTest::SetUp();
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }
};

TEST_P(RaccourciTest, WorksFromAnotherWindowOfTheProgram) {
    const CasRaccourci c = GetParam();
    QWidget *depuis = Ouvre(c.depuis);
    ASSERT_NE(depuis, nullptr);
    ASSERT_TRUE(depuis->isVisible());
    // Window shortcuts are matched for the active window, so the key must wait until depuis has
    // the focus.
    ASSERT_TRUE(RendActive(depuis));
    // The key goes to the native window and not to a chosen widget, which sends it through the
    // same shortcut handling as a real key press.
    QTest::keyClick(depuis->windowHandle(), c.touche, Qt::ControlModifier);
    // Read after the key press, since the shortcut may be what creates the window. The cast gives
    // both branches one pointer type, which the conditional operator needs.
    QWidget *vers = c.versJournee ? static_cast<QWidget *>(FenetreJournee) : FenetreRepas;
    ASSERT_NE(vers, nullptr);
    EXPECT_TRUE(vers->isVisible());
    // Activation arrives as a later event, hence the wait. In each row the window brought differs
    // from the one the key was pressed in, so a shortcut that does nothing cannot pass.
    EXPECT_TRUE(QTest::qWaitFor([vers] { return vers->isActiveWindow(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Fenetres, RaccourciTest,
    ::testing::Values(CasRaccourci{"CtrlR_from_the_Day_window", Source::Journee, Qt::Key_R, false},
                      CasRaccourci{"CtrlR_from_the_report", Source::Rapport, Qt::Key_R, false},
                      CasRaccourci{"CtrlJ_from_the_meal_window", Source::Repas, Qt::Key_J, true},
                      CasRaccourci{"CtrlJ_from_the_report", Source::Rapport, Qt::Key_J, true}));

TEST_F(FenetresTest, CtrlSFromTheDayWindowSavesTheFoodFile) {
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QWidget *journee = Ouvre(Source::Journee);
    ASSERT_TRUE(RendActive(journee));
    // With the file removed first, finding it again at the end proves that this save wrote it. The
    // count of exactly one also rules out a shortcut that fires twice.
    QFile::remove(Form1->NomFichier);
    QSignalSpy enregistre(Form1->Enregistre, &QAction::triggered);
    QTest::keyClick(journee->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(enregistre.count(), 1);
    EXPECT_TRUE(QFile::exists(Form1->NomFichier));
}

} // namespace
