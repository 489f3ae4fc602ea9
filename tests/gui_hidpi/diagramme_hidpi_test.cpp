// The diagram on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set by this program): drawn
// at the screen's resolution, not a design-size picture enlarged.
#include <QPushButton>
#include <QTest>

#include "support/diagramme_support.h"
#include "support/fenetres_fixture.h"

namespace {

// Before the application object exists (it is made in main): every screen has ratio 2.
const bool kEchelleDeux = qputenv("QT_SCALE_FACTOR", "2");

using namespace diagramme;

TEST_F(AlimentsTest, OnARatioTwoScreenTheDiagramIsDrawnAtTheScreensResolution) {
    ASSERT_TRUE(kEchelleDeux);
    ASSERT_EQ(Form1->Ecran1->devicePixelRatioF(), 2.0);
    ASSERT_EQ(Form1->Ecran1->size(), QSize(400, 350)); // the design size, in the window's units
    const QImage vide = Form1->Ecran1->Image();
    ASSERT_EQ(vide.size(), QSize(800, 700));
    EXPECT_TRUE(TriangleEntier(vide));
    EXPECT_EQ(Compte(vide, qRgb(0, 0, 0)), PixelsDesEtiquettes());
    // Lines one device pixel thin: the base of the triangle is one white row over one gray row,
    // where an enlarged picture would have two of each.
    const Etendue e = EtendueDuBlanc(vide);
    const int x = (e.gauche + e.droite) / 2 + 3;
    EXPECT_EQ(vide.pixel(x, e.bas) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(vide.pixel(x, e.bas + 1) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(vide.pixel(x, e.bas + 2) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_NE(vide.pixel(x, e.bas - 1) & 0xFFFFFF, 0xFFFFFFu);

    Choisit("Steak");
    QTest::mouseClick(Form1->Modif, Qt::LeftButton);
    QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    const QImage image = Form1->Ecran1->Image();
    // Twice the design's sizes: the reference disc of radius trunc(800 / 60) = 13.
    const int rouges = Compte(image, qRgb(255, 0, 0));
    EXPECT_NEAR(rouges, 3.14159 * 12 * 12, 60);
    // The screen shows the image pixel for pixel.
    QImage ecran = Form1->Ecran1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ecran.setDevicePixelRatio(1);
    EXPECT_EQ(ecran, image);
}

} // namespace
