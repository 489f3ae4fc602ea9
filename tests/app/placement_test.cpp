// Windows kept on the screen: the arithmetic on a table, then real windows shown off the screen.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "app/bureau.h"
#include "plateforme/placement.h"
#include "support/fenetres_fixture.h"

namespace {

// One row of the arithmetic table: `cadre` is the window's outer frame, `zone` the usable screen
// area and `attendu` the frame PlaceSurEcran must return. `quoi` only labels failures.
struct CasPlacement {
    const char *quoi;
    QRect cadre, zone, attendu;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would print the
// struct's raw bytes.
void PrintTo(const CasPlacement &c, std::ostream *os) {
    *os << c.quoi;
}

class PlacementTest : public ::testing::TestWithParam<CasPlacement> {};

TEST_P(PlacementTest, KeepsWhatFitsAndBringsTheRestOntoTheScreen) {
    const CasPlacement c = GetParam();
    const QRect place = PlaceSurEcran(c.cadre, c.zone);
    EXPECT_EQ(place, c.attendu) << c.quoi;
    // An empty area contains no rectangle, so the containment check would fail for the row whose
    // frame must come back unchanged.
    if (!c.zone.isEmpty()) {
        EXPECT_TRUE(c.zone.contains(place)) << c.quoi;
    }
}

// The main window's design frame: at 31, 112, outer size 621 x 462.
const QRect kPrincipale(31, 112, 621, 462);

// A frame that overhangs slides before it shrinks: on 1280x800, x becomes 1280 - 621 = 659 and y
// becomes 800 - 462 = 338. Only a side longer than the screen is cut: on 640x400 the height 462
// becomes 400, while the width 621 still fits and x ends at 640 - 621 = 19.
INSTANTIATE_TEST_SUITE_P(
    Cas, PlacementTest,
    ::testing::Values(
        CasPlacement{"fits: design place kept", kPrincipale, QRect(0, 0, 1280, 800), kPrincipale},
        CasPlacement{"fits exactly", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600),
                     QRect(0, 0, 800, 600)},
        CasPlacement{"below a panel at the top", QRect(31, 10, 621, 462), QRect(0, 28, 1280, 772),
                     QRect(31, 28, 621, 462)},
        CasPlacement{"past the bottom right", QRect(700, 500, 621, 462), QRect(0, 0, 1280, 800),
                     QRect(659, 338, 621, 462)},
        CasPlacement{"left of a second screen", QRect(-200, 100, 400, 300),
                     QRect(1280, 0, 1920, 1080), QRect(1280, 100, 400, 300)},
        CasPlacement{"scale 2 on 1280x800: taller than the screen", kPrincipale,
                     QRect(0, 0, 640, 400), QRect(19, 0, 621, 400)},
        CasPlacement{"wider and taller than the screen", QRect(-50, -50, 1000, 900),
                     QRect(0, 0, 640, 400), QRect(0, 0, 640, 400)},
        CasPlacement{"no screen area: left alone", kPrincipale, QRect(), kPrincipale}));

class PlacementFenetresTest : public FenetresTest {};

TEST_F(PlacementFenetresTest, AWindowShownOffTheScreenIsBroughtBackAndOneThatFitsStays) {
    PrepareBureau();
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(zone.contains(kPrincipale)) << "the offscreen screen holds the design place";

    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    EXPECT_EQ(Form1->pos(), QPoint(31, 112)) << "design place kept";
    Form1->hide();

    // The move is made while the window is hidden, so it is the next show that must correct the
    // place. Only about 100 by 50 pixels would be left on the screen.
    Form1->move(zone.right() - 100, zone.bottom() - 50);
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    EXPECT_TRUE(zone.contains(Form1->frameGeometry())) << Form1->frameGeometry().x();
    // The window slides just far enough to touch the corner. QRect's right and bottom are
    // inclusive on both sides, so they compare without an offset.
    EXPECT_EQ(Form1->frameGeometry().bottomRight(), zone.bottomRight());
}

TEST_F(PlacementFenetresTest, MenusAndListsAreLeftToQt) {
    PrepareBureau();
    QWidget bulle(nullptr, Qt::ToolTip);
    bulle.setGeometry(-500, -500, 50, 20);
    bulle.show();
    // The tooltip's right edge stays at -500 + 50 - 1 = -451, which shows that it was not moved.
    EXPECT_LT(bulle.frameGeometry().right(), 0);
    EXPECT_LT(bulle.frameGeometry().bottom(), 0);
}

TEST_F(PlacementFenetresTest, TheProgramHasItsIconAndDesktopEntry) {
    PrepareBureau();
    const QIcon icone = QApplication::windowIcon();
    ASSERT_FALSE(icone.isNull());
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icone.availableSizes().contains(QSize(taille, taille))) << taille;
        const QImage image = icone.pixmap(taille).toImage();
        EXPECT_EQ(image.size(), QSize(taille, taille));
        // The corners are transparent, the dot in the middle is not.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << taille;
        // Multiplying before the integer division keeps the point near the centre at every size:
        // (8, 8) for 16 and (128, 142) for 256.
        EXPECT_GT(qAlpha(image.pixel(taille / 2, taille * 5 / 9)), 200) << taille;
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("nutrigon"));
    // Equal cache keys mean that the window uses the application's own icon, not merely one that
    // looks like it.
    EXPECT_EQ(Form1->windowIcon().cacheKey(), icone.cacheKey());
}

} // namespace
