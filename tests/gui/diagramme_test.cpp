// Pixels of the balance diagram painted in the main window's paint box.
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "dessin/diagramme.h"
#include "etat/annulation_repas.h"
#include "etat/journal_courant.h"
#include "etat/repas_courant.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "plateforme/canevas_image.h"
#include "plateforme/dialogue_fichier.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

// Checks the balance diagram by reading back its pixels: where the coloured marks fall, how wide
// they are and when they are absent. The tests drive Form1 with clicks and actions, take a picture
// with Image, measure one colour with Cherche and compare the result with the point that Attendu
// computes through the Triangle class. Marks are told apart by colour alone: red for the balanced
// reference, yellow for the meal total, lime for the selected food. The window, the meal and the
// selected food are state shared with the program, so a picture has to be taken after the commands
// it is meant to show.
constexpr QRgb kRouge = qRgb(255, 0, 0);
constexpr QRgb kJaune = qRgb(255, 255, 0);
constexpr QRgb kCitron = qRgb(0, 255, 0);
constexpr QRgb kVert = qRgb(0, 128, 0);
// Gray has several uses in one picture: the grid's shifted copy, the segment and the disc of the
// meal before the choice. A count over the whole image cannot separate them, so once there is a
// meal the tests look for gray at a computed place or in the difference of two pictures.
constexpr QRgb kGris = qRgb(128, 128, 128);
constexpr QRgb kArgent = qRgb(192, 192, 192);
constexpr QRgb kBlanc = qRgb(255, 255, 255);

struct Tache {
    int nombre = 0;
    double x = 0, y = 0; // centre of the pixels
    int largeur = 0;     // extent in x
};

// Scans the whole image and averages the positions of the matching pixels, so the centre means
// something only when the colour forms a single mark. The masks drop the alpha byte, which qRgb
// sets to 255. Matches in columns 10 to 21 give a largeur of 12.
Tache Cherche(const QImage &image, QRgb couleur) {
    Tache t;
    int gauche = image.width(), droite = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF)) {
                ++t.nombre;
                t.x += x;
                t.y += y;
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    // Avoids dividing by zero. A colour that is not found leaves every field at 0, which is why
    // tests check nombre before they trust a position.
    if (t.nombre) {
        t.x /= t.nombre;
        t.y /= t.nombre;
        t.largeur = droite - gauche + 1;
    }
    return t;
}

class DiagrammeTest : public AlimentsTest {
protected:
    static QImage Image() { return Form1->Ecran1->Image(); }
    // Where the diagram puts a composition, for the paint box's current width.
    static TPoint Attendu(float g, float l) {
        // A scratch image as wide as the paint box: the triangle is laid out in the same unit
        // without touching the picture under test. The factors 46, 30 and 32 must stay those of
        // the real diagram, or every expected point shifts.
        QImage image(Form1->Ecran1->width(), 10, QImage::Format_RGB32);
        CanevasImage canevas(image);
        const float u = static_cast<float>(Dessin::UniteDessin(canevas));
        Dessin::Triangle t(canevas, {Dessin::VersPixel(46.0 * u), 0},
                           {Dessin::VersPixel(30.0 * u), Dessin::VersPixel(32.0 * u)}, "", "", "");
        return t.Point(g, l);
    }

public:
    // The user eats `fois` steps of a food.
    static void Mange(const std::string &nom, int fois) {
        // Returns to choose mode first, so that calls can follow one another with different foods.
        // The window is left in modify mode, and a test that needs the other mode must click
        // Choisir again.
        QTest::mouseClick(Form1->Choisir, Qt::LeftButton);
        Choisit(nom);
        QTest::mouseClick(Form1->Modif, Qt::LeftButton);
        for (int i = 0; i < fois; ++i)
            QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    }
};

TEST_F(DiagrammeTest, EmptyMealShowsOnlyBackgroundGridAndLabels) {
    const QImage image = Image();
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, kArgent & 0xFFFFFF);
    EXPECT_GT(Cherche(image, kBlanc).nombre, 1000);
    EXPECT_GT(Cherche(image, kGris).nombre, 1000); // the shifted copy
    for (QRgb marque : {kRouge, kJaune, kCitron, kVert})
        EXPECT_EQ(Cherche(image, marque).nombre, 0);
    // The grid's Protides corner, one pixel down-right in gray under the white one.
    const TPoint p = Attendu(0, 0);
    EXPECT_EQ(image.pixel(p.x + 5, p.y) & 0xFFFFFF, kBlanc & 0xFFFFFF);
    EXPECT_EQ(image.pixel(p.x + 5, p.y + 1) & 0xFFFFFF, kGris & 0xFFFFFF);
}

struct CasReference {
    const char *base;
    float g, l;
};

class ReferenceTest : public DiagrammeTest, public ::testing::WithParamInterface<CasReference> {};

TEST_P(ReferenceTest, BalancedReferenceDiscSitsAtItsShares) {
    const CasReference c = GetParam();
    // The basis is program-wide and is set before the meal, so that everything drawn from then on
    // uses it.
    TAliment::BasePourcentage() = c.base;
    Mange("Steak", 1);
    const Tache rouge = Cherche(Image(), kRouge);
    const TPoint attendu = Attendu(c.g, c.l);
    ASSERT_GT(rouge.nombre, 50);
    EXPECT_NEAR(rouge.x, attendu.x, 1.0);
    EXPECT_NEAR(rouge.y, attendu.y, 1.0);
    // The radius is truncated: 400 / 60 gives 6, hence a width near 12.
    EXPECT_NEAR(rouge.largeur, 12, 2); // r = 6 on a 400-pixel paint box, white outline
}

INSTANTIATE_TEST_SUITE_P(Bases, ReferenceTest,
                         ::testing::Values(CasReference{"masse", 61.4f, 18.2f},
                                           CasReference{"\xE9nergie", 50.0f, 33.4f}));

TEST_F(DiagrammeTest, MealTotalIsAYellowRingAroundAWhiteCircle) {
    Mange("Sucre", 2);
    const QImage image = Image();
    const Tache jaune = Cherche(image, kJaune);
    const TPoint total = Attendu(static_cast<float>(TotalRepas.PourcentageGlucides()),
                                 static_cast<float>(TotalRepas.PourcentageLipides()));
    // The lime disc hides only the middle of the ring; its outermost columns stay yellow, so the
    // full width can still be measured.
    ASSERT_GT(jaune.nombre, 100);
    EXPECT_NEAR(jaune.largeur, 24, 2);
    // The selected food and the meal total coincide here: lime covers the ring's middle.
    EXPECT_EQ(image.pixel(total.x, total.y) & 0xFFFFFF, kCitron & 0xFFFFFF);
}

TEST_F(DiagrammeTest, SelectedFoodAtAMilligramHasNoDiscButTheSegment) {
    Mange("Sucre", 4);
    QTest::mouseClick(Form1->Choisir, Qt::LeftButton);
    Choisit("Beurre"); // 0.001 g: not drawn
    const QImage image = Image();
    EXPECT_EQ(Cherche(image, kCitron).nombre, 0);
    // The gray segment runs from the meal before the choice (pure sugar) towards the butter.
    const TPoint avant = Attendu(100, 0);
    const TPoint beurre = Attendu(static_cast<float>(AlimentChoisi.PourcentageGlucides()),
                                  static_cast<float>(AlimentChoisi.PourcentageLipides()));
    const double mx = (avant.x + beurre.x) / 2.0, my = (avant.y + beurre.y) / 2.0;
    int gris = 0;
    // The midpoint is truncated to whole pixels and the line is rasterised, so they may differ by
    // one pixel: any gray in the 3 x 3 square counts.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            gris += (image.pixel(static_cast<int>(mx) + dx, static_cast<int>(my) + dy) &
                     0xFFFFFF) == (kGris & 0xFFFFFF);
    EXPECT_GT(gris, 0);
    // The meal before the choice is the gray disc at the sugar corner.
    EXPECT_EQ(image.pixel(avant.x, avant.y + 3) & 0xFFFFFF, kGris & 0xFFFFFF);
}

TEST_F(DiagrammeTest, SwitchingTheBasisMovesThePointsAtTheNextPaint) {
    Mange("Steak", 2);
    const Tache avant = Cherche(Image(), kCitron);
    Form1->PourcentEn->trigger();
    const Tache apres = Cherche(Image(), kCitron);
    ASSERT_GT(avant.nombre, 0);
    ASSERT_GT(apres.nombre, 0);
    // More than 5 pixels, well beyond what rounding could cause.
    EXPECT_GT(std::hypot(avant.x - apres.x, avant.y - apres.y), 5);
}

TEST_F(DiagrammeTest, TwiceTheWidthScalesTheDiagram) {
    Mange("Steak", 1);
    const Tache petit = Cherche(Image(), kRouge);
    // High enough for the width to decide the diagram's size.
    Form1->resize(613 + 400, 428 + 350);
    // 213 pixels of width and 78 of height lie outside the paint box, so 1013 x 778 leaves 800 x
    // 700. 6/5 of 700 is 840, more than 800, so the width sets the scale.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Ecran1->width() == 800; }))
        << Form1->Ecran1->width();
    const Tache grand = Cherche(Image(), kRouge);
    // The shares of the energy case in ReferenceTest: this test relies on the energy basis being
    // in force.
    const TPoint attendu = Attendu(50.0f, 33.4f);
    EXPECT_NEAR(grand.x, attendu.x, 1.0);
    EXPECT_NEAR(grand.y, attendu.y, 1.0);
    EXPECT_NEAR(grand.x, 2 * petit.x, 3.0);
    EXPECT_NEAR(grand.largeur, 2 * 13, 2); // r = trunc(800 / 60) = 13
    // Only taller: nothing moves.
    Form1->resize(613 + 400, 1100);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Ecran1->height() == 1100 - 55 - 23; }))
        << Form1->Ecran1->height();
    const Tache haut = Cherche(Image(), kRouge);
    // Exact equality is meant: identical pixels give identical averages. Equal y also shows that
    // the extra height goes below the diagram instead of centring it.
    EXPECT_EQ(haut.x, grand.x);
    EXPECT_EQ(haut.y, grand.y);
}

// The meal of pure sugar replaced or kept while the program, not the user, selects the table's
// first food (butter) at no grams.
struct CasSelection {
    const char *quoi;
    void (*fait)(const QString &dossier);
};
// GoogleTest finds this function by argument-dependent lookup and names the case in its messages
// instead of dumping the struct's bytes.
void PrintTo(const CasSelection &c, std::ostream *os) {
    *os << c.quoi;
}

class SelectionTest : public DiagrammeTest, public ::testing::WithParamInterface<CasSelection> {};

// Only a food the user picked has its segment while it has no grams; the program's own choice
// draws no line to an empty spot. The two pictures differ by the segment alone.
TEST_P(SelectionTest, AFoodTheProgramSelectedHasNoSegment) {
    GetParam().fait(dossier->path());
    // An ASSERT that fails inside fait only leaves that lambda, so the state it had to reach is
    // checked here before any pixel is compared.
    ASSERT_FALSE(TableauRepas.empty());
    ASSERT_EQ(AlimentChoisi.Nom(), "Beurre");
    ASSERT_LE(AlimentChoisi.Quantite(), 0.1);
    ASSERT_TRUE(Form1->Modif->isEnabled()); // choose mode
    // Must be taken before Choisit below, which turns the same food into the user's own choice.
    const QImage programme = Image();

    Choisit("Beurre");
    const QImage utilisateur = Image();
    int segment = 0, autres = 0;
    // A segment pixel that falls on gray already there does not differ and is not counted, so the
    // test asks for a minimum and not for the exact length. Any other changed colour goes to
    // autres, which must stay 0.
    for (int y = 0; y < programme.height(); ++y)
        for (int x = 0; x < programme.width(); ++x)
            if (programme.pixel(x, y) != utilisateur.pixel(x, y))
                ++((utilisateur.pixel(x, y) & 0xFFFFFF) == (kGris & 0xFFFFFF) ? segment : autres);
    EXPECT_GT(segment, 50);
    EXPECT_EQ(autres, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SelectionTest,
    ::testing::Values(CasSelection{"a_meal_of_the_day_edited",
                                   [](const QString &) {
                                       MontreFenetreJournee(Form1);
                                       ASSERT_TRUE(FixeGrammesAnnulable("Sucre", 20, true));
                                       // A second meal is made current, so that clicking
                                       // ChoisitRepasJour on row 0 really switches back to the
                                       // sugar meal.
                                       FenetreJournee->Choisit(1);
                                       ASSERT_TRUE(FixeGrammesAnnulable("Steak", 50, true));
                                       FenetreJournee->TableJournee->setCurrentIndex(
                                           FenetreJournee->TableJournee->model()->index(0, 1));
                                       QTest::mouseClick(FenetreJournee->ChoisitRepasJour,
                                                         Qt::LeftButton);
                                   }},
                      CasSelection{"a_day_reopened",
                                   [](const QString &dossier) {
                                       SansJournal(); // the day file alone
                                       const QString f = dossier + QStringLiteral("/jour.jour");
                                       // The literal is cut after \xA9 because the next letter, e,
                                       // is a hexadecimal digit and would be read as part of the
                                       // escape.
                                       ASSERT_TRUE(EcritFichier(f,
                                                                "Nutrigon journ\xC3\xA9"
                                                                "e 1\nenergie;2000\ncourant;0\n"
                                                                "repas;100;1;Matin\nSucre;20\n"));
                                       ASSERT_TRUE(OuvreJournee(f));
                                   }},
                      CasSelection{"a_food_file_opened", [](const QString &dossier) {
                                       DiagrammeTest::Mange("Sucre", 4);
                                       // Mange ends in modify mode, while the test requires choose
                                       // mode.
                                       QTest::mouseClick(Form1->Choisir, Qt::LeftButton);
                                       const QString f = dossier + QStringLiteral("/autre.ngon");
                                       ASSERT_TRUE(EcritFichier(
                                           f, Enregistrement("Beurre", 0.5f, 0.7f, 82, 100, 3) +
                                                  Enregistrement("Sucre", 100, 0, 0, 100, 5)));
                                       Form1->DialogueOuvrir->FileName = f;
                                       Form1->ChargeExecute(Form1->FileOpen1);
                                   }}));

TEST_F(DiagrammeTest, LabelsFollowTheLanguage) {
    const QImage francais = Image();
    Form1->Anglais->trigger();
    const QImage anglais = Image();
    EXPECT_NE(francais, anglais);
    Form1->Francais->trigger();
    // Equality of the whole picture: going back to French must leave no trace of the other
    // language.
    EXPECT_EQ(Image(), francais);
}

} // namespace
