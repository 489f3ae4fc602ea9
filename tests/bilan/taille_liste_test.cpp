// The report's list follows the window: it has its design size when the window opens at its
// design size, and takes every pixel the user gives the window; what is under it moves down.
#include <QPushButton>
#include <QWindow>

#include "bilan/bilan_fixture.h"

namespace {

const QRect kListeConception(8, 48, 313, 153);

// The lines of the list that show whole, from the first one.
int LignesVisibles() {
    TListeLignes *liste = Bilan->ListeAliments;
    const int bas = liste->viewport()->height() - 1;
    return liste->cursorForPosition(QPoint(10, bas)).blockNumber();
}

class TailleListeTest : public BilanTest {};

TEST_F(TailleListeTest, TheListGrowsAndShrinksWithTheWindowFromItsDesignSize) {
    TTableau_aliments aliments;
    for (int i = 0; i < 300; ++i)
        Mets(aliments, "Aliment " + std::to_string(1000 + i), 10, 5, 2, 100, feculents);
    FixeAliments(aliments);
    Form1->AlimentsDisponibles->trigger();
    ASSERT_TRUE(Bilan->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Bilan));
    ASSERT_TRUE(QTest::qWaitFor([] { return Bilan->frameGeometry().size() == QSize(343, 320); }));

    // The design size at first, and the controls under the list at their design places.
    EXPECT_EQ(Bilan->ListeAliments->geometry(), kListeConception);
    EXPECT_EQ(Bilan->NomGroupe->geometry(), QRect(176, 208, 145, 21));
    EXPECT_EQ(Bilan->Pourcentde->y(), 272);
    const int lignesConception = LignesVisibles();
    EXPECT_GT(lignesConception, 5);

    const QSize conception = Bilan->size();
    const struct {
        QSize ecart;
    } cas[] = {{QSize(100, 160)}, {QSize(0, 400)}, {QSize(250, 0)}, {QSize(0, 0)}};
    for (const auto &c : cas) {
        Bilan->resize(conception + c.ecart);
        ASSERT_EQ(Bilan->size(), conception + c.ecart);
        const std::string quoi =
            std::to_string(c.ecart.width()) + "x" + std::to_string(c.ecart.height());
        EXPECT_EQ(Bilan->ListeAliments->geometry(),
                  kListeConception.adjusted(0, 0, c.ecart.width(), c.ecart.height()))
            << quoi;
        EXPECT_EQ(Bilan->NomGroupe->y(), 208 + c.ecart.height()) << quoi;
        EXPECT_EQ(Bilan->Imprime->y(), 208 + c.ecart.height()) << quoi;
        EXPECT_EQ(Bilan->Exporte->y(), 208 + c.ecart.height()) << quoi;
        EXPECT_EQ(Bilan->LMasses->y(), 240 + c.ecart.height()) << quoi;
        EXPECT_EQ(Bilan->Total->y(), 240 + c.ecart.height()) << quoi;
        EXPECT_EQ(Bilan->Pourcentages->y(), 256 + c.ecart.height()) << quoi;
        EXPECT_EQ(Bilan->Pourcentde->y(), 272 + c.ecart.height()) << quoi;
        EXPECT_LE(Bilan->Pourcentde->geometry().bottom(), Bilan->height()) << quoi;
        // Rows of about 13 pixels: the height given shows that many more lines.
        if (c.ecart.height() > 0) {
            EXPECT_GE(LignesVisibles(), lignesConception + c.ecart.height() / 20) << quoi;
        } else {
            EXPECT_EQ(LignesVisibles(), lignesConception) << quoi;
        }
    }
}

} // namespace
