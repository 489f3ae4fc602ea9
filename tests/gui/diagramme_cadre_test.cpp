// The diagram in paint boxes of every shape: never cut off, and the same at the design size;
// a food of the smallest drawn quantity.
#include <QTest>

#include "dessin/diagramme.h"
#include "dessin/triangle.h"
#include "etat/rafraichissement.h"
#include "langues/traducteur.h"
#include "support/diagramme_support.h"
#include "support/fenetres_fixture.h"

namespace {

using namespace diagramme;

struct CasBoite {
    const char *nom;
    int largeur, hauteur; // of the paint box
    langues langue;
};

std::ostream &operator<<(std::ostream &os, const CasBoite &c) {
    return os << c.nom << " " << c.largeur << "x" << c.hauteur;
}

class CadreTest : public AlimentsTest, public ::testing::WithParamInterface<CasBoite> {};

TEST_P(CadreTest, TheWholeTriangleAndItsThreeLabelsAreInTheBox) {
    const CasBoite c = GetParam();
    AppliqueLangue(Form1, c.langue);
    // The paint box keeps 206 + 7 pixels beside it and 72 - 55 + 6 above and below it.
    Form1->resize(c.largeur + 213, c.hauteur + 55 + 23);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Form1->Ecran1->size() == QSize(c.largeur, c.hauteur); }));
    ASSERT_EQ(Form1->Ecran1->size(), QSize(c.largeur, c.hauteur));
    const QImage image = Form1->Ecran1->Image();
    ASSERT_EQ(image.size(), QSize(c.largeur, c.hauteur));
    EXPECT_TRUE(TriangleEntier(image));
    EXPECT_EQ(Compte(image, qRgb(0, 0, 0)), PixelsDesEtiquettes());
}

INSTANTIATE_TEST_SUITE_P(Tailles, CadreTest,
                         ::testing::Values(CasBoite{"design", 400, 350, francais},
                                           CasBoite{"wide", 1000, 350, francais},
                                           CasBoite{"wide", 1000, 350, anglais},
                                           CasBoite{"maximised", 1700, 900, francais},
                                           CasBoite{"tall", 450, 900, francais},
                                           CasBoite{"tall", 450, 900, anglais}));

TEST_F(AlimentsTest, AWideBoxCentresADiagramAsHighAsTheBoxAllows) {
    Form1->resize(1000 + 213, 350 + 55 + 23);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Ecran1->size() == QSize(1000, 350); }))
        << Form1->Ecran1->width() << "x" << Form1->Ecran1->height();
    const Etendue e = EtendueDuBlanc(Form1->Ecran1->Image());
    // Laid out in 420 pixels (6/5 of the height) in the middle of the 1000.
    EXPECT_NEAR((e.gauche + e.droite) / 2.0, 500, 2);
    EXPECT_NEAR(e.Largeur(), 46 * 7, 2);
}

TEST(LargeurDuDiagramme, TheBoxWidthUnlessTheBoxIsTooLow) {
    struct Cas {
        int largeur, hauteur, attendue;
    };
    for (const Cas c : {Cas{400, 350, 400}, Cas{400, 900, 400}, Cas{800, 700, 800},
                        Cas{1000, 350, 420}, Cas{400, 300, 360}, Cas{1, 1, 1}, Cas{50, 0, 1}})
        EXPECT_EQ(Dessin::LargeurDuDiagramme(c.largeur, c.hauteur), c.attendue)
            << c.largeur << "x" << c.hauteur;
}

// The float nearest 0.1 is 0.100000001490116..., greater than 0.1: the food is drawn.
TEST_F(AlimentsTest, AFoodStoredAsTheFloatNearestATenthOfAGramIsDrawn) {
    TAliment sucre("Sucre", 100, 0, 0, 0.1f, sucres);
    ASSERT_GT(static_cast<double>(sucre.Quantite()), 0.1);
    TableauRepas["Sucre"] = sucre.Contenu();
    Form1->RafraichitEtape2Execute(Form1);
    EXPECT_GT(Compte(Form1->Ecran1->Image(), qRgb(0, 128, 0)), 50); // the green disc
    // Below that, still not drawn.
    TableauRepas["Sucre"].quantite = std::nextafter(0.1f, 0.0f);
    Form1->RafraichitEtape2Execute(Form1);
    EXPECT_EQ(Compte(Form1->Ecran1->Image(), qRgb(0, 128, 0)), 0);
}

} // namespace
