// The balance triangle: shares to pixels, its 30 grid lines and its labels, on a recording
// canvas and on a real image.
#include <QImage>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "dessin/triangle.h"
#include "plateforme/canevas_image.h"

// Found by gtest through TPoint's namespace; internal to this file.
static std::ostream &operator<<(std::ostream &os, TPoint p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

namespace {

using Dessin::Complexe;
using Dessin::Triangle;

// Background, shifted copy of the grid, and the grid itself.
constexpr TCouleur kArgent = RGB(192, 192, 192);
constexpr TCouleur kGris = RGB(128, 128, 128);
constexpr TCouleur kBlanc = RGB(255, 255, 255);
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Records lines and texts; every text is 7 pixels a character wide and 13 high.
class CanevasEnregistreur : public Canevas {
public:
    // A line keeps the pen colour in force when it was drawn, so a later colour change does not
    // alter it. The default equality lets whole lists be compared.
    struct Ligne {
        TPoint debut;
        TPoint fin;
        TCouleur couleur;
        friend bool operator==(const Ligne &, const Ligne &) = default;
    };
    struct Texte {
        TPoint position;
        std::string texte;
        friend bool operator==(const Texte &, const Texte &) = default;
    };

    CanevasEnregistreur(int largeur, int hauteur) : largeur(largeur), hauteur(hauteur) {}

    int Largeur() const override { return largeur; }
    int Hauteur() const override { return hauteur; }
    void CouleurCrayon(TCouleur couleur) override { crayon = couleur; }
    // Brush, fill and ellipse calls are dropped: the tests on this canvas look at lines and labels
    // alone.
    void CouleurPinceau(TCouleur) override {}
    void PinceauPlein(bool) override {}
    void Remplissage(TPoint, TCouleur) override {}
    void Ellipse(int, int, int, int) override {}
    void DeplaceVers(TPoint p) override { position = p; }
    void LigneVers(TPoint p) override {
        // Stores both ends as given, with no clipping and no end pixel left out, then moves the
        // position so that chained lines start where the last one stopped.
        lignes.push_back({position, p, crayon});
        position = p;
    }
    TPoint EtendueTexte(const std::string &texte) override {
        // A fixed size makes label positions computable by hand, whatever fonts are installed:
        // "Protein" is 49 by 13.
        return {7 * static_cast<int>(texte.size()), 13};
    }
    void EcritTexte(TPoint p, const std::string &texte) override { textes.push_back({p, texte}); }

    std::vector<Ligne> lignes;
    std::vector<Texte> textes;

private:
    int largeur;
    int hauteur;
    TCouleur crayon = 0;
    TPoint position;
};

// The triangle as the diagram builds it: a side of 46 units, its centroid at (30, 32) units.
Triangle TriangleDuDiagramme(Canevas &canevas, const std::string &glucides = "Glucides",
                             const std::string &lipides = "Lipides",
                             const std::string &protides = "Protides") {
    // The float matters. At 400 pixels the unit is 6.6666665, just under 20/3, so 30 units give
    // 199.999995 and are cut to 199, not 200. The side becomes 306 and the centre (199, 213), the
    // numbers the tests below use.
    const float u = static_cast<float>(Dessin::UniteDessin(canevas));
    const TPoint cote{static_cast<std::int32_t>(46.0 * u), 0};
    const TPoint centre{static_cast<std::int32_t>(30.0 * u), static_cast<std::int32_t>(32.0 * u)};
    return Triangle(canevas, cote, centre, glucides, lipides, protides);
}

// Compares the axes separately, so a diagonal neighbour is also close at tolerance 1.
bool Proche(TPoint a, TPoint b, int tolerance = 1) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

TEST(Triangle, CoinsEtCentrePour400Pixels) {
    CanevasEnregistreur canevas(400, 300);
    const Triangle triangle = TriangleDuDiagramme(canevas);
    // Point takes carbohydrate and fat in percent; protein is what is left to 100, so (0, 0) is
    // the Protides corner.
    const TPoint protides = triangle.Point(0, 0);
    const TPoint lipides = triangle.Point(0, 100);
    const TPoint glucides = triangle.Point(100, 0);
    // Truncation after single-precision rounding may land one pixel short.
    EXPECT_TRUE(protides.x >= 45 && protides.x <= 46 && protides.y >= 300 && protides.y <= 301)
        << protides;
    EXPECT_TRUE(lipides.x >= 351 && lipides.x <= 352 && lipides.y >= 300 && lipides.y <= 301)
        << lipides;
    EXPECT_TRUE(glucides.x >= 198 && glucides.x <= 199 && glucides.y >= 35 && glucides.y <= 36)
        << glucides;
    EXPECT_TRUE(Proche(triangle.Point(33.3f, 33.3f), {199, 213})) << triangle.Point(33.3f, 33.3f);
}

struct CasPart {
    float g;
    float l;
};

// Names the shares of a failing case in gtest's output.
std::ostream &operator<<(std::ostream &os, const CasPart &c) {
    return os << "g=" << c.g << " l=" << c.l;
}

class PointTest : public ::testing::TestWithParam<CasPart> {};

// The pixel is the weighted sum of the corners of the exact triangle, not clamped to it.
TEST_P(PointTest, BarycentreDesCoins) {
    CanevasEnregistreur canevas(400, 300);
    const Triangle triangle = TriangleDuDiagramme(canevas);
    // The reference is worked out in double from the truncated side and centre, not from the exact
    // 306.67 and 213.33, because the triangle receives whole pixels.
    const double cote = 306;
    const double px = 199 - cote / 2;
    // In an equilateral triangle the centroid lies side / (2 * sqrt(3)) above the base and side /
    // sqrt(3) below the top: 88.3 and 176.7 pixels here. Screen y grows downwards, so the base has
    // the larger y.
    const double py = 213 + cote / (2 * std::sqrt(3.0));
    const double gx = 199;
    const double gy = 213 - cote / std::sqrt(3.0);
    const double lx = px + cote;
    const double ly = py;
    const auto [g, l] = GetParam();
    // Starts at Protides and adds a fraction of the way to the two other corners. For (50, 50): x
    // = 46 + 76.5 + 153 = 275.5 and y = 301.3 - 132.5 = 168.8, so pixel (275, 168).
    const double x = px + g / 100 * (gx - px) + l / 100 * (lx - px);
    const double y = py + g / 100 * (gy - py) + l / 100 * (ly - py);
    const TPoint p = triangle.Point(g, l);
    // trunc goes towards zero like the tested conversion, also for results below zero: (200, -50)
    // gives y = -228.7, so -228.
    EXPECT_LE(std::fabs(p.x - std::trunc(x)), 1) << p;
    EXPECT_LE(std::fabs(p.y - std::trunc(y)), 1) << p;
}

// Corners, an edge, inside points, then shares below 0 or adding up to more than 100. (0, 120)
// lands at x = 413, past the right edge of the canvas, and must stay there.
INSTANTIATE_TEST_SUITE_P(Parts, PointTest,
                         ::testing::Values(CasPart{0, 0}, CasPart{100, 0}, CasPart{0, 100},
                                           CasPart{50, 50}, CasPart{61.4f, 18.2f},
                                           CasPart{50.0f, 33.4f}, CasPart{10, 80}, CasPart{-10, 0},
                                           CasPart{0, 120}, CasPart{60, 60}, CasPart{200, -50}));

// A real coordinate and the pixel it must give.
struct CasPixel {
    double reel;
    std::int32_t pixel;
};

class VersPixelTest : public ::testing::TestWithParam<CasPixel> {};

// Truncation towards zero, limits of one million either way, and 0 for NaN. Limits and NaN have to
// be dealt with before the cast, as converting a double that does not fit an int is undefined in
// C++.
TEST_P(VersPixelTest, TronqueEtSature) {
    EXPECT_EQ(Dessin::VersPixel(GetParam().reel), GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Valeurs, VersPixelTest,
    ::testing::Values(CasPixel{2.9, 2}, CasPixel{-2.9, -2}, CasPixel{-0.5, 0},
                      CasPixel{301.99998, 301}, CasPixel{999'999.9, 999'999},
                      CasPixel{1e30, 1'000'000}, CasPixel{-1e30, -1'000'000},
                      CasPixel{std::numeric_limits<double>::infinity(), 1'000'000},
                      CasPixel{-std::numeric_limits<double>::infinity(), -1'000'000},
                      CasPixel{std::numeric_limits<double>::quiet_NaN(), 0}));

class PartExtremeTest : public ::testing::TestWithParam<CasPart> {};

// Damaged shares give a bounded pixel, and drawing a marker there stays safe.
TEST_P(PartExtremeTest, PixelBorne) {
    // A real image rather than the recorder, so that the drawing calls at the end really run their
    // clipping.
    QImage image(400, 320, QImage::Format_RGB32);
    image.fill(0xFF000000u | kArgent);
    CanevasImage canevas(image);
    const Triangle triangle = TriangleDuDiagramme(canevas);
    const auto [g, l] = GetParam();
    const TPoint p = triangle.Point(g, l);
    EXPECT_LE(std::abs(p.x), 1'000'000);
    EXPECT_LE(std::abs(p.y), 1'000'000);
    // A NaN in one share must give 0 on both axes, not on one alone. Infinite shares are held just
    // to the bound above.
    if (std::isnan(g) || std::isnan(l)) {
        EXPECT_EQ(p, (TPoint{0, 0}));
    }
    // r is 2 * 6 = 12 here. As p stays within one million, p.x + r is at most 1,000,012 and cannot
    // overflow. The calls that follow have no expectation: coming back from them is the check.
    const int r = 2 * static_cast<int>(Dessin::UniteDessin(canevas));
    canevas.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
    canevas.DeplaceVers(triangle.Point(0, 0));
    canevas.LigneVers(p);
}

INSTANTIATE_TEST_SUITE_P(Valeurs, PartExtremeTest,
                         ::testing::Values(CasPart{1e30f, 0}, CasPart{-1e30f, 0}, CasPart{0, 1e30f},
                                           CasPart{1e30f, -1e30f}, CasPart{3e38f, 3e38f},
                                           CasPart{kNan, 0}, CasPart{20, kNan}, CasPart{kInf, 0},
                                           CasPart{-kInf, kInf}));

TEST(Triangle, SaturationVersLesCoins) {
    CanevasEnregistreur canevas(400, 300);
    const Triangle triangle = TriangleDuDiagramme(canevas);
    // Far along the direction of the Glucides corner: right and up.
    EXPECT_EQ(triangle.Point(1e30f, 0), (TPoint{1'000'000, -1'000'000}));
    EXPECT_EQ(triangle.Point(-1e30f, 0), (TPoint{-1'000'000, 1'000'000}));
}

// Family f, line k: the 10k % line of carbohydrate (f = 0), fat (f = 1), protein (f = 2),
// as the two shares at its ends.
struct Extremites {
    CasPart debut;
    CasPart fin;
};

Extremites LigneAttendue(int famille, int k) {
    // Worked for k = 3: family 0 runs from (30, 0) to (30, 70), family 1 from (70, 30) to (0, 30),
    // family 2 from (0, 70) to (70, 0), where protein is 30 at both ends. With k = 0 the lines are
    // the three sides. k = 10 would shrink to a corner, so k stops at 9.
    const float s = 10.0f * k;
    switch (famille) {
    case 0:
        return {{s, 0}, {s, 100 - s}};
    case 1:
        return {{100 - s, s}, {0, s}};
    default:
        return {{0, 100 - s}, {100 - s, 0}};
    }
}

TEST(Grille, TrenteLignesDeDixEnDixPourCent) {
    CanevasEnregistreur canevas(400, 300);
    // Not const, unlike in the Point tests: DessineGrille is called on it.
    Triangle triangle = TriangleDuDiagramme(canevas);
    triangle.DessineGrille({0, 0}, kBlanc);
    // An ASSERT, because the loops below index up to lignes[29].
    ASSERT_EQ(canevas.lignes.size(), 30u);
    for (int famille = 0; famille < 3; ++famille) {
        for (int k = 0; k < 10; ++k) {
            // Fixes the drawing order as well: ten lines of one family, then the next. The
            // direction of each line counts too, since a line leaves out its end pixel.
            const auto &ligne = canevas.lignes[famille * 10 + k];
            const Extremites e = LigneAttendue(famille, k);
            const TPoint debut = triangle.Point(e.debut.g, e.debut.l);
            const TPoint fin = triangle.Point(e.fin.g, e.fin.l);
            // One pixel of play: the ends of the drawn lines and the results of Point reach whole
            // pixels by different roundings.
            EXPECT_TRUE(Proche(ligne.debut, debut)) << famille << "/" << k << ligne.debut;
            EXPECT_TRUE(Proche(ligne.fin, fin)) << famille << "/" << k << ligne.fin;
            EXPECT_EQ(ligne.couleur, kBlanc);
        }
    }
    // The first line starts at the Protides corner itself, so here the match must be exact.
    EXPECT_EQ(canevas.lignes[0].debut, triangle.Point(0, 0));
}

TEST(Grille, SommetRestaure) {
    CanevasEnregistreur canevas(400, 300);
    Triangle triangle = TriangleDuDiagramme(canevas);
    // Taken before the drawing, then compared without tolerance. The image tests draw two grids
    // with one triangle, so the second pass has to find the state the first one found.
    const Complexe avant = triangle.Sommet();
    const TPoint point = triangle.Point(61.4f, 18.2f);
    triangle.DessineGrille({1, 1}, kGris);
    EXPECT_EQ(triangle.Sommet(), avant);
    EXPECT_EQ(triangle.Point(61.4f, 18.2f), point);
}

TEST(Grille, DecalageDeplaceLesLignesPasLesEtiquettes) {
    CanevasEnregistreur sansDecalage(400, 300);
    CanevasEnregistreur avecDecalage(400, 300);
    // Separate canvases and triangles, so the two drawings share no state and their lists can be
    // matched index by index.
    TriangleDuDiagramme(sansDecalage).DessineGrille({0, 0}, kBlanc);
    TriangleDuDiagramme(avecDecalage).DessineGrille({1, 1}, kGris);
    ASSERT_EQ(avecDecalage.lignes.size(), sansDecalage.lignes.size());
    for (std::size_t i = 0; i < sansDecalage.lignes.size(); ++i) {
        const auto &a = sansDecalage.lignes[i];
        const auto &b = avecDecalage.lignes[i];
        // Exactly one pixel more on both axes at both ends, with no rounding play.
        EXPECT_EQ(b.debut, (TPoint{a.debut.x + 1, a.debut.y + 1})) << i;
        EXPECT_EQ(b.fin, (TPoint{a.fin.x + 1, a.fin.y + 1})) << i;
        EXPECT_EQ(b.couleur, kGris);
    }
    // Labels ignore the offset, so in a grid drawn twice the second labels fall exactly on the
    // first.
    EXPECT_EQ(avecDecalage.textes, sansDecalage.textes);
}

TEST(Etiquettes, HorsDesCoins) {
    CanevasEnregistreur canevas(400, 300);
    Triangle triangle = TriangleDuDiagramme(canevas, "Carbohydrates", "Fat", "Protein");
    triangle.DessineGrille({0, 0}, kBlanc);
    const double u = Dessin::UniteDessin(canevas);
    // One sixtieth of the width; the height of 300 plays no part.
    EXPECT_DOUBLE_EQ(u, 400 / 60.0);
    const int h = 13;
    const int w = 7 * 7; // "Protein"
    ASSERT_EQ(canevas.textes.size(), 3u);
    // The labels are written in the order carbohydrate, fat, protein, which these indexes depend
    // on.
    const auto &glucides = canevas.textes[0];
    const auto &lipides = canevas.textes[1];
    const auto &protides = canevas.textes[2];
    EXPECT_EQ(glucides.texte, "Carbohydrates");
    EXPECT_EQ(lipides.texte, "Fat");
    EXPECT_EQ(protides.texte, "Protein");

    // Above the Glucides corner, bottom edge u above it.
    const TPoint g = triangle.Point(100, 0);
    EXPECT_EQ(glucides.position.x, g.x);
    // A label position is the top left of its text, so the text height is added to reach the
    // bottom edge. With the corner at y = 36: 36 - 6.67 - 13 = 16.33, cut to 16, whose bottom edge
    // at 29 is 0.33 from the ideal 29.33.
    EXPECT_LT(std::fabs(glucides.position.y + h - (g.y - u)), 1);
    // Right of the Lipides corner, u away, top edge level with it.
    const TPoint l = triangle.Point(0, 100);
    EXPECT_LT(std::fabs(lipides.position.x - (l.x + u)), 1);
    EXPECT_EQ(lipides.position.y, l.y);
    // Left of the Protides corner, right edge u away.
    const TPoint p = triangle.Point(0, 0);
    // Here the text width is added to reach the right edge. With the corner at x = 46: 46 - 6.67 -
    // 49 = -9.67, cut to -9, so this label starts left of the canvas and is not pushed back in.
    EXPECT_LT(std::fabs(protides.position.x + w - (p.x - u)), 1);
    EXPECT_EQ(protides.position.y, p.y);
}

TEST(Echelle, LaLargeurSeuleCompte) {
    CanevasEnregistreur etroit(400, 300);
    CanevasEnregistreur haut(400, 3000);
    CanevasEnregistreur large(800, 300);
    TriangleDuDiagramme(etroit).DessineGrille({0, 0}, kBlanc);
    TriangleDuDiagramme(haut).DessineGrille({0, 0}, kBlanc);
    TriangleDuDiagramme(large).DessineGrille({0, 0}, kBlanc);

    // Ten times the height at the same width must give identical lines and labels, to the pixel.
    EXPECT_EQ(haut.lignes, etroit.lignes);
    EXPECT_EQ(haut.textes, etroit.textes);

    ASSERT_EQ(large.lignes.size(), etroit.lignes.size());
    for (std::size_t i = 0; i < etroit.lignes.size(); ++i) {
        const auto &a = etroit.lignes[i];
        // Three pixels of play, because the doubled triangle is truncated anew: its side is 613
        // and not 2 * 306 = 612, its centre is at x = 399 and not 398, and the ends are rounded
        // once more.
        const TPoint debut{2 * a.debut.x, 2 * a.debut.y};
        const TPoint fin{2 * a.fin.x, 2 * a.fin.y};
        EXPECT_TRUE(Proche(large.lignes[i].debut, debut, 3)) << i << large.lignes[i].debut;
        EXPECT_TRUE(Proche(large.lignes[i].fin, fin, 3)) << i << large.lignes[i].fin;
    }
    // The gap between the Lipides corner and its label doubles too.
    const TPoint coinEtroit = TriangleDuDiagramme(etroit).Point(0, 100);
    const TPoint coinLarge = TriangleDuDiagramme(large).Point(0, 100);
    const int ecartEtroit = etroit.textes[1].position.x - coinEtroit.x;
    const int ecartLarge = large.textes[1].position.x - coinLarge.x;
    // Gaps are whole pixels: 6.67 can come out as 6 and 13.33 as 13, while twice 6 is 12, hence
    // one pixel of play.
    EXPECT_NEAR(ecartLarge, 2 * ecartEtroit, 1);
}

TEST(Echelle, CoteNulRameneAuCentre) {
    CanevasEnregistreur canevas(1, 300); // unit 1/60: the side is 0 pixel
    Triangle triangle = TriangleDuDiagramme(canevas);
    // With a zero side the three corners coincide, so any share, inside or at a corner, gives the
    // same pixel.
    for (const CasPart &c : {CasPart{0, 0}, CasPart{100, 0}, CasPart{0, 100}, CasPart{30, 30}}) {
        EXPECT_EQ(triangle.Point(c.g, c.l), triangle.Point(0, 0));
    }
    triangle.DessineGrille({0, 0}, kBlanc);
    // The grid of such a triangle may hold just lines without length, which paint nothing on a
    // real canvas.
    for (const auto &ligne : canevas.lignes) {
        EXPECT_EQ(ligne.debut, ligne.fin);
    }
}

// Pixels of the grid drawn twice, as the diagram does, on a 400-pixel image.
class GrilleImageTest : public ::testing::Test {
protected:
    // Same width as the recording canvas, hence the same triangle. The height of 320 leaves room
    // for the base near y = 301 and its copy one row lower, which 300 rows would cut off.
    GrilleImageTest() : image(400, 320, QImage::Format_RGB32), canevas(image) {
        image.fill(0xFF000000u | kArgent);
        // The boxes behind the labels are painted in the background colour, so they add no colour
        // of their own to the image.
        canevas.CouleurPinceau(kArgent);
    }

    TCouleur Couleur(int x, int y) const {
        // QImage::pixel has no valid result outside the image, while the searches below may look
        // there, one pixel around a point or in a label that starts off the left edge. Outside
        // counts as background.
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
            return kArgent;
        }
        return image.pixel(x, y) & 0xFFFFFFu;
    }

    // Looks at the 3 by 3 square around p, enough to absorb a one-pixel difference between Point
    // and the drawn line.
    bool CouleurAutour(TPoint p, TCouleur couleur) const {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (Couleur(p.x + dx, p.y + dy) == couleur) {
                    return true;
                }
            }
        }
        return false;
    }

    // Built before canevas, which draws on it.
    QImage image;
    CanevasImage canevas;
};

TEST_F(GrilleImageTest, LignesBlanchesSurCopieGrise) {
    Triangle triangle = TriangleDuDiagramme(canevas);
    // The gray copy goes first: where the two grids cross, the later white lines must cover it.
    triangle.DessineGrille({1, 1}, kGris);
    triangle.DessineGrille({0, 0}, kBlanc);

    // The corners, each the first pixel of a family's base line (found within a pixel, since
    // the turned corners are rounded separately).
    EXPECT_EQ(Couleur(triangle.Point(0, 0).x, triangle.Point(0, 0).y), kBlanc);
    for (const TPoint coin : {triangle.Point(100, 0), triangle.Point(0, 100)}) {
        EXPECT_TRUE(CouleurAutour(coin, kBlanc)) << coin;
    }
    // Each of the 30 lines at a quarter, half and three quarters of its length.
    for (int famille = 0; famille < 3; ++famille) {
        for (int k = 0; k < 10; ++k) {
            const Extremites e = LigneAttendue(famille, k);
            for (float t : {0.25f, 0.5f, 0.75f}) {
                const TPoint p = triangle.Point(e.debut.g + t * (e.fin.g - e.debut.g),
                                                e.debut.l + t * (e.fin.l - e.debut.l));
                EXPECT_TRUE(CouleurAutour(p, kBlanc)) << famille << "/" << k << p;
            }
        }
    }
    // Nothing at the centre of the 55 small triangles pointing up, well away from any line.
    for (int a = 0; a < 10; ++a) {
        // a + b < 10 gives 10 + 9 + ... + 1 = 55 cells.
        for (int b = 0; a + b < 10; ++b) {
            // A cell has corners (10a, 10b), (10a + 10, 10b) and (10a, 10b + 10), so its centroid
            // lies 10/3 further on both shares. With sides of about 30 pixels, the centre is
            // almost 9 pixels from the nearest white line, which leaves room for the gray copy
            // too.
            const TPoint p = triangle.Point(10.0f * a + 10.0f / 3, 10.0f * b + 10.0f / 3);
            EXPECT_EQ(Couleur(p.x, p.y), kArgent) << p;
            EXPECT_FALSE(CouleurAutour(p, kBlanc) || CouleurAutour(p, kGris)) << p;
        }
    }
    // Under the white base lies its gray copy.
    const TPoint milieu = triangle.Point(0, 50);
    EXPECT_EQ(Couleur(milieu.x, milieu.y), kBlanc);
    // The base is horizontal, so its copy moved by (1, 1) shows as the row just below.
    EXPECT_EQ(Couleur(milieu.x, milieu.y + 1), kGris);
}

TEST_F(GrilleImageTest, CopieDecaleeDUnPixel) {
    QImage autre(image.size(), QImage::Format_RGB32);
    autre.fill(0xFF000000u | kArgent);
    CanevasImage canevasAutre(autre);
    // Without labels, to compare only the lines.
    TriangleDuDiagramme(canevas, "", "", "").DessineGrille({0, 0}, kGris);
    TriangleDuDiagramme(canevasAutre, "", "", "").DessineGrille({1, 1}, kGris);

    int gris = 0;
    // Stops one row and one column short, since pixel (x + 1, y + 1) is read too. ASSERT ends the
    // test at the first difference instead of reporting thousands.
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            ASSERT_EQ(autre.pixel(x + 1, y + 1), image.pixel(x, y)) << x << "," << y;
            gris += Couleur(x, y) == kGris;
        }
    }
    // Two blank images would also match. 918, three times the side, is well under what the 30
    // lines paint.
    EXPECT_GT(gris, 3 * 306);
}

TEST_F(GrilleImageTest, EtiquettesEcrites) {
    Triangle triangle = TriangleDuDiagramme(canevas);
    triangle.DessineGrille({0, 0}, kBlanc);
    const double u = Dessin::UniteDessin(canevas);
    // Its height serves for the three labels, as they share one font; its width is for "Protides"
    // alone.
    const TPoint etendue = canevas.EtendueTexte("Protides");
    // Some black text in each label's box.
    const auto texteDans = [&](int x0, int y0, int largeur) {
        // Scans the box the label should fill and stops at the first black pixel. The grid here is
        // white, so black can come only from text.
        for (int y = y0; y < y0 + etendue.y; ++y) {
            for (int x = x0; x < x0 + largeur; ++x) {
                if (Couleur(x, y) == RGB(0, 0, 0)) {
                    return true;
                }
            }
        }
        return false;
    };
    const TPoint g = triangle.Point(100, 0);
    const TPoint l = triangle.Point(0, 100);
    const TPoint p = triangle.Point(0, 0);
    // The three corners of the boxes follow the same rules as in the label test on the recorder:
    // above, right and left of the corners, u away.
    EXPECT_TRUE(texteDans(g.x, static_cast<int>(g.y - (etendue.y + u)),
                          canevas.EtendueTexte("Glucides").x));
    EXPECT_TRUE(texteDans(static_cast<int>(l.x + u), l.y, canevas.EtendueTexte("Lipides").x));
    EXPECT_TRUE(texteDans(static_cast<int>(p.x - (u + etendue.x)), p.y, etendue.x));
}

TEST_F(GrilleImageTest, TriangleDemesure) {
    // The largest side and centre an int can hold: adding or scaling them in int would overflow.
    Triangle triangle(canevas, {INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}, "G", "L", "P");
    // An offset far beyond any pixel, on top of that triangle: line ends and label positions must
    // be limited before they reach the canvas. The second call shows that the first left the
    // object usable.
    triangle.DessineGrille({1e30f, -1e30f}, kGris);
    triangle.DessineGrille({0, 0}, kBlanc);
    const TPoint p = triangle.Point(50, 50);
    EXPECT_LE(std::abs(p.x), 1'000'000);
    EXPECT_LE(std::abs(p.y), 1'000'000);
}

} // namespace
