// The program's windows under a real window manager (tests/gestionnaire/sous_gestionnaire.sh):
// the editor's and the report's design sizes are outer sizes, their frames included, once the
// window manager has framed them. (That a size the user gives then stays is checked offscreen:
// here a resize made by the test races the window manager's answers to the first one.)
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

#include "bilan/BilanRepas.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"

namespace {

// Long enough for any window manager to frame a window; the waits end as soon as it has.
constexpr int kAttenteMs = 5000;

class CadresTest : public FenetresTest {};

TEST_F(CadresTest, TheEditorAndTheReportHaveTheirDesignOuterSizesOnceFramed) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const struct {
        QWidget *fenetre;
        QSize taille;
    } cas[] = {{Bilan, QSize(343, 320)}, {Form2, QSize(490, 155)}};
    for (const auto &c : cas) {
        const std::string nom = c.fenetre->objectName().toStdString();
        c.fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.fenetre)) << nom;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !c.fenetre->windowHandle()->frameMargins().isNull(); }, kAttenteMs))
            << nom << ": the window manager frames no window";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return c.fenetre->frameGeometry().size() == c.taille; }, kAttenteMs))
            << nom << " " << c.fenetre->frameGeometry().width() << "x"
            << c.fenetre->frameGeometry().height();
        const QMargins cadre = c.fenetre->windowHandle()->frameMargins();
        EXPECT_EQ(c.fenetre->size(), c.taille.shrunkBy(cadre))
            << nom << " frame " << cadre.left() << "/" << cadre.right() << "/" << cadre.top()
            << "/" << cadre.bottom();
        // The report's list has its design size in a window of the design size.
        if (c.fenetre == Bilan) {
            EXPECT_EQ(Bilan->ListeAliments->geometry(), QRect(8, 48, 313, 153));
        }
        c.fenetre->hide();
    }
}

} // namespace
