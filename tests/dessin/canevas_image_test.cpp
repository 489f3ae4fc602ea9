// The canvas over a QImage: lines without their end pixel, ellipses in their box, flood fill,
// text boxes, and coordinates far outside the image.
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "plateforme/canevas_image.h"

namespace {

// The canvas is driven with these values and pixels are compared with them, so they must stay
// distinct: a pen equal to the background would make drawn pixels count as untouched.
constexpr TCouleur kFond = RGB(192, 192, 192);
constexpr TCouleur kCrayon = RGB(255, 255, 255);
constexpr TCouleur kPinceau = RGB(255, 0, 0);
constexpr TCouleur kBordure = RGB(255, 0, 255);
constexpr TCouleur kNoir = RGB(0, 0, 0);

// Gives each test a fresh 100 by 80 image filled with the background, and a canvas drawing on it
// with a white pen and a red brush. Tests draw through the canvas and read the result from the
// image.
class CanevasImageTest : public ::testing::Test {
protected:
    CanevasImageTest() : image(100, 80, QImage::Format_RGB32), canevas(image) {
        // The top byte sets opaque alpha, while the low 24 bits hold the colour.
        image.fill(0xFF000000u | kFond);
        canevas.CouleurCrayon(kCrayon);
        canevas.CouleurPinceau(kPinceau);
    }

    // Drops the alpha byte so that a pixel compares directly with a TCouleur. The channels are not
    // reordered, so the canvas is expected to store the TCouleur value as it is.
    TCouleur Couleur(int x, int y) const { return image.pixel(x, y) & 0xFFFFFFu; }

    // Scans row by row, from left to right, so two results for the same set of pixels are equal as
    // vectors, without sorting.
    std::vector<TPoint> Pixels(TCouleur couleur) const {
        std::vector<TPoint> pixels;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (Couleur(x, y) == couleur) {
                    pixels.push_back({x, y});
                }
            }
        }
        return pixels;
    }

    // A pixel counts as changed by its final colour: one repainted in the background colour is not
    // reported.
    std::vector<TPoint> Changes() const {
        std::vector<TPoint> pixels;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (Couleur(x, y) != kFond) {
                    pixels.push_back({x, y});
                }
            }
        }
        return pixels;
    }

    // Draws a closed outline in the pen colour. Each line leaves out its end pixel, which the next
    // line draws as its start; the last one returns to the first vertex and leaves no gap. The
    // list must not be empty.
    void Polygone(std::initializer_list<TPoint> sommets) {
        canevas.DeplaceVers(*sommets.begin());
        for (auto p = sommets.begin() + 1; p != sommets.end(); ++p) {
            canevas.LigneVers(*p);
        }
        canevas.LigneVers(*sommets.begin());
    }

    // Must stay declared before the canvas: members are built in declaration order, and the canvas
    // is constructed from this image.
    QImage image;
    CanevasImage canevas;
};

struct CasLigne {
    TPoint debut;
    TPoint fin;
};

// Lets GoogleTest print the end points of a failing case instead of its raw bytes.
std::ostream &operator<<(std::ostream &os, const CasLigne &c) {
    return os << "(" << c.debut.x << "," << c.debut.y << ")-(" << c.fin.x << "," << c.fin.y << ")";
}

class LigneTest : public CanevasImageTest, public ::testing::WithParamInterface<CasLigne> {};

TEST_P(LigneTest, SansLePixelDeFin) {
    const auto [debut, fin] = GetParam();
    canevas.DeplaceVers(debut);
    canevas.LigneVers(fin);

    const int dx = fin.x - debut.x;
    const int dy = fin.y - debut.y;
    const std::vector<TPoint> pixels = Changes();
    // One pixel for each step along the longer axis, the end excluded: (10,10)-(60,40) has dx 50
    // and dy 30, hence 50 pixels.
    EXPECT_EQ(static_cast<int>(pixels.size()), std::max(std::abs(dx), std::abs(dy)));
    EXPECT_EQ(Couleur(debut.x, debut.y), kCrayon);
    EXPECT_EQ(Couleur(fin.x, fin.y), kFond);
    // Each pixel sits within half a pixel of the ideal line, along the minor axis.
    for (const TPoint &p : pixels) {
        EXPECT_EQ(Couleur(p.x, p.y), kCrayon);
        // Dividing by the longer extent keeps the divisor from being zero on horizontal and
        // vertical lines. For (20,70)-(30,5), y leads: at row 57 the ideal x is 20 + (-13 * 10) /
        // -65 = 22.
        if (std::abs(dx) >= std::abs(dy)) {
            const double y = debut.y + static_cast<double>(p.x - debut.x) * dy / dx;
            EXPECT_LE(std::fabs(p.y - y), 0.5) << p.x << "," << p.y;
        } else {
            const double x = debut.x + static_cast<double>(p.y - debut.y) * dx / dy;
            EXPECT_LE(std::fabs(p.x - x), 0.5) << p.x << "," << p.y;
        }
    }
}

// Horizontal, vertical and sloping lines run both ways, then come a steep rise, both diagonals and
// the shortest line, a single pixel.
INSTANTIATE_TEST_SUITE_P(
    Directions, LigneTest,
    ::testing::Values(CasLigne{{10, 10}, {50, 10}}, CasLigne{{50, 10}, {10, 10}},
                      CasLigne{{10, 10}, {10, 60}}, CasLigne{{10, 60}, {10, 10}},
                      CasLigne{{10, 10}, {60, 40}}, CasLigne{{60, 40}, {10, 10}},
                      CasLigne{{20, 70}, {30, 5}}, CasLigne{{5, 5}, {45, 45}},
                      CasLigne{{40, 5}, {5, 40}}, CasLigne{{0, 0}, {1, 0}}));

TEST_F(CanevasImageTest, LignesEnchaineesDepuisLaDerniereFin) {
    canevas.DeplaceVers({10, 10});
    canevas.LigneVers({30, 10});
    canevas.LigneVers({30, 30});
    canevas.LigneVers({30, 30}); // no length: nothing
    // Two lines of 20 pixels each. The corner (30,10) is drawn once, as the start of the second
    // line, and (30,30) stays background.
    EXPECT_EQ(Changes().size(), 40u);
    EXPECT_EQ(Couleur(30, 10), kCrayon);
    EXPECT_EQ(Couleur(30, 30), kFond);
}

TEST_F(CanevasImageTest, LignesTresLointainesCoupeesAuBordDeLImage) {
    // The horizontal extent, INT_MAX - INT_MIN, does not fit in an int, so the line can be neither
    // measured in int nor walked pixel by pixel in reasonable time.
    canevas.DeplaceVers({INT_MIN, 40});
    canevas.LigneVers({INT_MAX, 40});
    EXPECT_EQ(Pixels(kCrayon).size(), 100u);
    EXPECT_EQ(Couleur(0, 40), kCrayon);
    EXPECT_EQ(Couleur(99, 40), kCrayon);

    // A second colour separates the diagonal from the first line, which it crosses at (40,40).
    canevas.CouleurCrayon(kNoir);
    canevas.DeplaceVers({-1'000'000, -1'000'000});
    canevas.LigneVers({1'000'000, 1'000'000});
    const std::vector<TPoint> diagonale = Pixels(kNoir);
    // The diagonal enters at (0,0) and leaves after (79,79), limited by the 80 rows. Clipping must
    // not shift it off x == y.
    ASSERT_EQ(diagonale.size(), 80u);
    for (const TPoint &p : diagonale) {
        EXPECT_EQ(p.x, p.y);
    }
}

TEST_F(CanevasImageTest, EllipseDansSaBoiteBordsDroitEtBasExclus) {
    canevas.Ellipse(10, 20, 22, 32);
    const std::vector<TPoint> pixels = Changes();
    ASSERT_FALSE(pixels.empty());
    const auto [minX, maxX] = std::minmax_element(pixels.begin(), pixels.end(),
                                                  [](TPoint a, TPoint b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(pixels.begin(), pixels.end(),
                                                  [](TPoint a, TPoint b) { return a.y < b.y; });
    EXPECT_EQ(minX->x, 10);
    EXPECT_EQ(maxX->x, 21);
    EXPECT_EQ(minY->y, 20);
    EXPECT_EQ(maxY->y, 31);
    // Outline in the pen colour, inside in the brush colour, corners of the box untouched.
    EXPECT_EQ(Couleur(10, 26), kCrayon);
    EXPECT_EQ(Couleur(21, 26), kCrayon);
    EXPECT_EQ(Couleur(16, 20), kCrayon);
    EXPECT_EQ(Couleur(16, 31), kCrayon);
    EXPECT_EQ(Couleur(16, 26), kPinceau);
    EXPECT_EQ(Couleur(10, 20), kFond);
    EXPECT_EQ(Couleur(21, 31), kFond);
    // Symmetric about the box's centre lines.
    for (const TPoint &p : pixels) {
        // The mirror constants are the sums of the first and last pixels of the box: 10 + 21 = 31
        // for columns and 20 + 31 = 51 for rows.
        EXPECT_EQ(Couleur(31 - p.x, p.y), Couleur(p.x, p.y));
        EXPECT_EQ(Couleur(p.x, 51 - p.y), Couleur(p.x, p.y));
    }
}

TEST_F(CanevasImageTest, EllipseSansRemplissageGardeLeMemeContour) {
    canevas.Ellipse(10, 20, 34, 44);
    const std::vector<TPoint> contourPlein = Pixels(kCrayon);

    // Erases the filled ellipse, so that the outline found next comes from the second drawing
    // alone.
    image.fill(0xFF000000u | kFond);
    canevas.PinceauPlein(false);
    canevas.Ellipse(34, 44, 10, 20); // corners given in the other order
    EXPECT_EQ(Pixels(kCrayon), contourPlein);
    EXPECT_TRUE(Pixels(kPinceau).empty());
    EXPECT_EQ(Couleur(22, 32), kFond);
}

TEST_F(CanevasImageTest, EllipsesDegenereesOuEnormes) {
    // A box of no width, one beyond the right and bottom edges, and one wholly left of the image
    // although its rows overlap it: none may leave a pixel.
    canevas.Ellipse(10, 10, 10, 40);
    canevas.Ellipse(5000, 5000, 6000, 6000);
    canevas.Ellipse(-300, 0, -200, 80);
    EXPECT_TRUE(Changes().empty());

    canevas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The outline lies far outside, so the image sees the inside alone: all 8000 pixels take the
    // brush colour.
    EXPECT_EQ(Pixels(kPinceau).size(), 100u * 80u);
}

TEST_F(CanevasImageTest, RemplissageJusquALaBordure) {
    canevas.CouleurCrayon(kBordure);
    Polygone({{20, 20}, {60, 20}, {60, 50}, {20, 50}});
    const std::vector<TPoint> bordure = Pixels(kBordure);

    canevas.CouleurPinceau(kNoir);
    canevas.Remplissage({40, 35}, kBordure);
    // The inside excludes the border itself: columns 21 to 59 and rows 21 to 49, so 39 * 29 = 1131
    // pixels.
    EXPECT_EQ(Pixels(kNoir).size(), 39u * 29u);
    EXPECT_EQ(Couleur(21, 21), kNoir);
    EXPECT_EQ(Couleur(59, 49), kNoir);
    EXPECT_EQ(Couleur(19, 35), kFond);
    EXPECT_EQ(Pixels(kBordure), bordure);

    canevas.CouleurPinceau(kPinceau);
    canevas.Remplissage({5, 5}, kBordure);
    // The outer fill takes what is neither inside nor border: 8000 - 1131 - 140 = 6729 pixels. The
    // black inside is not the border colour, so the closed border alone keeps it from being
    // covered.
    EXPECT_EQ(Pixels(kPinceau).size(), 100u * 80u - 39u * 29u - bordure.size());
}

TEST_F(CanevasImageTest, RemplissageContourneLesObstacles) {
    // A wall from the top down to row 59: the fill must pass under it.
    canevas.CouleurCrayon(kBordure);
    canevas.DeplaceVers({50, 0});
    canevas.LigneVers({50, 60});
    canevas.Remplissage({10, 10}, kBordure);
    // The wall has 60 pixels, rows 0 to 59, since the end pixel (50,60) is left out; every other
    // pixel is reached, including those on the far side.
    EXPECT_EQ(Pixels(kPinceau).size(), 100u * 80u - 60u);
    EXPECT_EQ(Couleur(90, 10), kPinceau);
}

TEST_F(CanevasImageTest, RemplissageSansBordureCouvreToutLImage) {
    // Whatever is drawn, even in the brush's own colour, is covered.
    canevas.DeplaceVers({0, 0});
    canevas.LigneVers({99, 79});
    canevas.DeplaceVers({0, 40});
    canevas.LigneVers({100, 40});
    canevas.Ellipse(30, 10, 70, 70);
    // The brush now equals the background, so the fill starts on a pixel already in its own
    // colour. Taking that colour for "already visited" would stop it at once and leave the
    // drawings.
    canevas.CouleurPinceau(kFond);
    canevas.Remplissage({5, 5}, kBordure);
    EXPECT_TRUE(Changes().empty());
}

TEST_F(CanevasImageTest, RemplissageSansEffet) {
    canevas.CouleurCrayon(kBordure);
    canevas.DeplaceVers({0, 10});
    // Ending at column 100, just outside, makes the line cover column 99 too, so the border spans
    // the whole width.
    canevas.LigneVers({100, 10});
    const std::vector<TPoint> avant = Changes();
    canevas.Remplissage({5, 10}, kBordure); // starts on the border
    canevas.Remplissage({-1, 5}, kBordure); // outside the image
    canevas.Remplissage({5, 80}, kBordure);
    // Cleared only now, so that the calls above are tested with a solid brush. The point (5,5) is
    // inside the image and off the border, so the brush alone prevents this fill.
    canevas.PinceauPlein(false);
    canevas.Remplissage({5, 5}, kBordure); // clear brush
    EXPECT_EQ(Changes(), avant);
}

TEST_F(CanevasImageTest, EtendueDuTexteDansLaPolice) {
    const QFontMetrics mesures(CanevasImage::PoliceParDefaut());
    const TPoint glucides = canevas.EtendueTexte("Glucides");
    EXPECT_GT(glucides.x, 0);
    EXPECT_EQ(glucides.y, mesures.height());
    EXPECT_GT(canevas.EtendueTexte("Glucides et lipides").x, glucides.x);
    EXPECT_EQ(canevas.EtendueTexte("").x, 0);
    // Windows-1252 bytes are measured as the characters they stand for.
    EXPECT_EQ(canevas.EtendueTexte("\xE9t\xE9").x,
              mesures.horizontalAdvance(QString::fromUtf8("\u00E9t\u00E9")));
}

// Pairs the brush state with the colour expected behind the letters: the brush colour when solid,
// the untouched background when clear.
struct CasTexte {
    bool plein;
    TCouleur fondDeBoite;
};

class TexteTest : public CanevasImageTest, public ::testing::WithParamInterface<CasTexte> {};

TEST_P(TexteTest, BoiteRempliePourUnPinceauPlein) {
    const TPoint p{10, 20};
    canevas.PinceauPlein(GetParam().plein);
    canevas.EcritTexte(p, "Protides");
    const TPoint etendue = canevas.EtendueTexte("Protides");

    int noirs = 0;
    for (const TPoint &q : Changes()) {
        // The box is half-open, like that of an ellipse: its right column and bottom row, at
        // position plus extent, are already outside.
        const bool dansLaBoite =
            q.x >= p.x && q.y >= p.y && q.x < p.x + etendue.x && q.y < p.y + etendue.y;
        EXPECT_TRUE(dansLaBoite) << q.x << "," << q.y;
        const TCouleur c = Couleur(q.x, q.y);
        // Accepting two colours and no shade between them also checks that the letters have no
        // smoothed edges.
        EXPECT_TRUE(c == kNoir || c == GetParam().fondDeBoite) << std::hex << c;
        noirs += c == kNoir;
    }
    EXPECT_GT(noirs, 10);
    // Opposite corners of the box are expected free of ink, which shows that the fill reaches the
    // full measured extent.
    EXPECT_EQ(Couleur(p.x, p.y), GetParam().fondDeBoite);
    EXPECT_EQ(Couleur(p.x + etendue.x - 1, p.y + etendue.y - 1), GetParam().fondDeBoite);
}

INSTANTIATE_TEST_SUITE_P(Pinceau, TexteTest,
                         ::testing::Values(CasTexte{true, kPinceau}, CasTexte{false, kFond}));

TEST_F(CanevasImageTest, TexteJamaisLisseQuelleQueSoitLaPolice) {
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(20);
    CanevasImage autre(image, police);
    autre.PinceauPlein(false);
    autre.EcritTexte({5, 5}, "Lipides");
    EXPECT_GT(Pixels(kNoir).size(), 50u);
    // With a clear brush the letters are the sole change, so any grey pixel from smoothing would
    // make the two lists differ.
    EXPECT_EQ(Changes(), Pixels(kNoir));
}

TEST_F(CanevasImageTest, TexteHorsDeLImage) {
    // Adding the text's extent to a position at INT_MAX would overflow an int, so these positions
    // test the bounds check as well as the clipping.
    canevas.EcritTexte({INT_MIN, INT_MIN}, "Glucides");
    canevas.EcritTexte({INT_MAX, 10}, "Glucides");
    canevas.EcritTexte({10, INT_MAX}, "Glucides");
    EXPECT_TRUE(Changes().empty());

    canevas.EcritTexte({-20, -3}, "Lipides"); // partly visible
    EXPECT_FALSE(Pixels(kPinceau).empty());
    // The image's corner lies 20 columns and 3 rows into the text box, where the box background is
    // expected.
    EXPECT_EQ(Couleur(0, 0), kPinceau);
}

} // namespace

namespace {

// An ellipse cut by the image's edges is the same ellipse, seen through the image: drawn on a
// canvas large enough to hold it whole and cropped, it gives the same pixels, filled or not,
// the markers of the diagram at every place (every row written in place at its own extent).
TEST(CanevasImageCoupe, AnEllipseCutByTheEdgesIsTheWholeOneCropped) {
    // The boxes cross each corner, span the image from side to side and from top to bottom, match
    // it exactly, shrink to one pixel wide or a single pixel, or lie wholly inside.
    const struct {
        int x1, y1, x2, y2;
    } boites[] = {{-7, -5, 9, 11},  {90, 70, 110, 95}, {-20, 30, 130, 50}, {40, -30, 52, 200},
                  {95, -4, 104, 6}, {3, 3, 4, 20},     {10, 10, 11, 11},   {0, 0, 100, 80},
                  {-1, 78, 6, 84},  {50, 40, 57, 45}};
    for (const bool plein : {true, false})
        for (const auto &b : boites) {
            SCOPED_TRACE(testing::Message() << b.x1 << ',' << b.y1 << ',' << b.x2 << ',' << b.y2
                                            << (plein ? " filled" : " outline"));
            // Shifted by 150, the boxes span columns 130 to 280 and rows 120 to 350, so the 400 by
            // 380 image holds each one whole.
            QImage petite(100, 80, QImage::Format_RGB32), grande(400, 380, QImage::Format_RGB32);
            // A QImage built from a size has uninitialised pixels, so both need the same
            // background before they are compared.
            for (QImage *i : {&petite, &grande})
                i->fill(0xFF000000u | kFond);
            for (auto [image, decalage] : {std::pair{&petite, 0}, std::pair{&grande, 150}}) {
                CanevasImage c(*image);
                c.CouleurCrayon(kCrayon);
                c.CouleurPinceau(kPinceau);
                c.PinceauPlein(plein);
                c.Ellipse(b.x1 + decalage, b.y1 + decalage, b.x2 + decalage, b.y2 + decalage);
            }
            // The crop starts at the shift, so its pixel (0,0) matches that of the small image.
            EXPECT_EQ(petite, grande.copy(150, 150, 100, 80));
        }
}

} // namespace
