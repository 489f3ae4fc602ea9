// The Trends chart and the period's markers drawn on a real image: each day's bar from its
// energy down to the base and its target across its slot, nothing for a day not logged, the
// shares' points and dashed goals, the fibre's points, the days' slots found back from a point,
// any size and length of period; on the triangle, the period's days, their trail and the ring.
#include <QImage>
#include <gtest/gtest.h>

#include "dessin/ajouts_diagramme.h"
#include "dessin/diagramme.h"
#include "dessin/tendances.h"
#include "journal/dates.h"
#include "plateforme/canevas_image.h"
#include "tendances/jours.h"

namespace {

using namespace Dessin;

TCouleur Pixel(const QImage &image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

int Compte(const QImage &image, TCouleur couleur, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(0, y1); y < std::min(y2, image.height()); ++y)
        for (int x = std::max(0, x1); x < std::min(x2, image.width()); ++x)
            n += Pixel(image, x, y) == couleur;
    return n;
}

TTextesTendances Textes() {
    TTextesTendances t;
    t.titre = "Du 1er au 10 mars";
    t.unite = "kcal";
    t.energie = "Energie (kcal)";
    t.cible = "Cible";
    t.glucides = "Glucides";
    t.protides = "Protides";
    t.lipides = "Lipides";
    t.objectifs = "Objectifs";
    t.fibres = "Fibres";
    t.aucunJour = "Aucun jour";
    t.mois = {"janv.",
              "f\xE9vr.",
              "mars",
              "avr.",
              "mai",
              "juin",
              "juil.",
              "ao\xFBt",
              "sept.",
              "oct.",
              "nov.",
              "d\xE9"
              "c."};
    t.cibleFibres = 25;
    return t;
}

// `n` days from 1 March 2026, each logged but every third: energies from 2290 to 3090 kcal
// against a target of 2000, shares apart enough for their points not to meet.
TBilanPeriode Periode(int n) {
    const TPeriode periode{"2026-03-01", DateDecalee("2026-03-01", n - 1), TDureePeriode::Dates};
    TPeriodeJournal journal;
    journal.objectifs = {{"2026-01-01", 2000, 50, 15, 35, false}};
    for (int i = 0; i < n; ++i) {
        const float g = 400 + float((i * 37) % 200);
        if (i % 3 != 2)
            journal.jours.push_back(
                JourDe(DateDecalee(periode.debut, i), 2000, g, 60, 50, float(15 + i % 10)));
    }
    return BilanPeriode(periode, journal, {50, 15, 35});
}

class TendancesDessinTest : public ::testing::Test {
protected:
    QImage image{900, 520, QImage::Format_RGB32};
};

TEST_F(TendancesDessinTest, BarsFromEachDaysEnergyTargetsAcrossTheirSlotsNothingForDaysNotLogged) {
    const TBilanPeriode bilan = Periode(10);
    CanevasImage canevas(image);
    const TCadreTendances k = DessineTendances(canevas, bilan, Textes());
    ASSERT_EQ(k.jours, 10u);
    ASSERT_GT(k.basEnergie - k.hautEnergie, 100);
    for (std::size_t i = 0; i < 10; ++i) {
        const TJourPeriode &j = bilan.jours[i];
        const int x = GaucheBarre(k, i);
        if (!j.note) {
            EXPECT_EQ(Compte(image, kCouleurEnergie, GaucheJour(k, i), k.hautEnergie,
                             DroiteJour(k, i), k.basEnergie),
                      0)
                << j.date;
            EXPECT_EQ(Compte(image, kCouleurCible, GaucheJour(k, i), k.hautEnergie,
                             DroiteJour(k, i), k.basEnergie),
                      0);
            continue;
        }
        const int haut = YEnergie(k, j.totaux.energieKcal);
        ASSERT_LT(haut, YEnergie(k, j.totaux.cibleKcal) - 2) << "energies above their target";
        EXPECT_EQ(Pixel(image, x, haut), kCouleurEnergie) << j.date;
        EXPECT_EQ(Pixel(image, DroiteBarre(k, i) - 1, k.basEnergie - 1), kCouleurEnergie);
        EXPECT_NE(Pixel(image, x, haut - 1), kCouleurEnergie);
        EXPECT_NE(Pixel(image, x - 1, k.basEnergie - 1), kCouleurEnergie); // the gap
        EXPECT_EQ(Pixel(image, x, k.basEnergie), kNoir);                   // the base line
        // The target across the whole slot, over the bar.
        const int cible = YEnergie(k, j.totaux.cibleKcal);
        for (int c = GaucheJour(k, i); c < DroiteJour(k, i); ++c)
            EXPECT_EQ(Pixel(image, c, cible), kCouleurCible);
    }
    // The energy's scale holds the highest bar and a margin.
    EXPECT_GT(YEnergie(k, 3090), k.hautEnergie);
}

TEST_F(TendancesDessinTest, SharesAndFibreAtEachDayGoalsDashed) {
    const TBilanPeriode bilan = Periode(10);
    CanevasImage canevas(image);
    const TCadreTendances k = DessineTendances(canevas, bilan, Textes());
    const TCouleur couleurs[] = {kCouleurGlucides, kCouleurProtides, kCouleurLipides};
    for (std::size_t i = 0; i < 10; ++i) {
        const TJourPeriode &j = bilan.jours[i];
        if (!j.note)
            continue;
        const double parts[] = {j.totaux.partGlucides, j.totaux.partProtides, j.totaux.partLipides};
        for (int n = 0; n < 3; ++n) {
            const int y = YPart(k, parts[n]);
            EXPECT_GE(Compte(image, couleurs[n], CentreJour(k, i) - 1, y - 1, CentreJour(k, i) + 2,
                             y + 2),
                      5)
                << j.date << " " << n;
        }
        EXPECT_EQ(Pixel(image, CentreJour(k, i), YFibres(k, *j.totaux.fibres.Total())),
                  kCouleurFibres)
            << j.date;
    }
    // Each goal a dashed line over the whole period: half its row, in dashes.
    const double buts[] = {50, 15, 35};
    for (int n = 0; n < 3; ++n) {
        const int y = YPart(k, buts[n]);
        const int tirets = Compte(image, couleurs[n], k.gauche + 1, y, k.droite, y + 1);
        EXPECT_GT(tirets, (k.droite - k.gauche) * 2 / 5) << n;
        EXPECT_LT(tirets, (k.droite - k.gauche) * 7 / 10) << n;
    }
}

struct CasPeriode {
    int jours;
    int largeur, hauteur;
};

class TendancesTaillesTest : public ::testing::TestWithParam<CasPeriode> {};

// Every column of the plot is one day's, found back from a point; the drawing stays inside the
// picture, from a tiny one to a wide one, from one day to the longest period.
TEST_P(TendancesTaillesTest, SlotsTileThePlotAndPointsFindTheirDay) {
    const CasPeriode c = GetParam();
    QImage image(c.largeur, c.hauteur, QImage::Format_RGB32);
    CanevasImage canevas(image);
    const TBilanPeriode bilan = Periode(c.jours);
    const TCadreTendances k = DessineTendances(canevas, bilan, Textes());
    ASSERT_EQ(k.jours, std::size_t(c.jours));
    EXPECT_GE(k.gauche, 0);
    EXPECT_LE(k.droite, c.largeur);
    EXPECT_LE(k.basFibres, c.hauteur);
    EXPECT_LT(k.hautEnergie, k.basEnergie);
    EXPECT_LT(k.basEnergie, k.hautParts);
    EXPECT_LT(k.basParts, k.hautFibres);
    EXPECT_FALSE(JourSous(k, {k.gauche - 1, k.basEnergie}));
    EXPECT_FALSE(JourSous(k, {k.gauche, k.hautEnergie - 1}));
    EXPECT_FALSE(JourSous(k, {k.droite, k.basEnergie}));
    if (k.droite - k.gauche < c.jours) {
        // Fewer columns than days: each column is still some day's, in order.
        std::size_t avant = 0;
        for (int x = k.gauche; x < k.droite; ++x) {
            const auto i = JourSous(k, {x, k.basEnergie});
            ASSERT_TRUE(i);
            EXPECT_GE(*i, avant);
            avant = *i;
        }
        return;
    }
    EXPECT_EQ(GaucheJour(k, 0), k.gauche);
    EXPECT_EQ(DroiteJour(k, k.jours - 1), k.droite);
    for (std::size_t i = 0; i < k.jours; ++i) {
        if (i + 1 < k.jours) {
            EXPECT_EQ(DroiteJour(k, i), GaucheJour(k, i + 1));
        }
        EXPECT_LE(GaucheJour(k, i), GaucheBarre(k, i));
        EXPECT_LT(GaucheBarre(k, i), DroiteBarre(k, i));
        EXPECT_LE(DroiteBarre(k, i), DroiteJour(k, i));
        for (int x : {GaucheJour(k, i), CentreJour(k, i), DroiteJour(k, i) - 1})
            for (int y : {k.hautEnergie, k.basParts, k.basFibres})
                EXPECT_EQ(JourSous(k, {x, y}), i) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Tailles, TendancesTaillesTest,
                         ::testing::Values(CasPeriode{1, 900, 520}, CasPeriode{7, 400, 260},
                                           CasPeriode{30, 900, 520}, CasPeriode{366, 900, 520},
                                           CasPeriode{366, 1600, 1000},
                                           CasPeriode{kJoursPeriodeMax, 900, 520},
                                           CasPeriode{30, 60, 40}));

TEST_F(TendancesDessinTest, APeriodWithoutADayLoggedSaysSo) {
    const TPeriode periode{"2026-03-01", "2026-03-07", TDureePeriode::Semaine};
    const TBilanPeriode bilan = BilanPeriode(periode, {}, {50, 15, 35});
    CanevasImage canevas(image);
    const TCadreTendances k = DessineTendances(canevas, bilan, Textes());
    const TPoint mots = canevas.EtendueTexte(Textes().aucunJour);
    const int x = (k.gauche + k.droite - mots.x) / 2;
    const int y = (k.hautEnergie + k.basEnergie - mots.y) / 2;
    EXPECT_GT(Compte(image, kNoir, x, y, x + mots.x, y + mots.y), 20);
    EXPECT_EQ(Compte(image, kCouleurEnergie, k.gauche, k.hautEnergie, k.droite, k.basEnergie), 0);
}

// The period on the triangle: a day's small point, the last days joined by their trail, the
// average's ring, a legend line for each kind given its words.
TEST(PeriodeSurLeTriangleTest, PointsTrailRingAndLegend) {
    QImage image(600, 500, QImage::Format_RGB32);
    image.fill(0xC0C0C0);
    CanevasImage canevas(image);
    const Triangle triangle(canevas, {VersPixel(46.0 * 10), 0}, {300, 320}, "", "", "");
    const auto aliment = [](float g, float p, float l) {
        return TAliment({}, g, p, l, g + p + l, tous_les_groupes);
    };
    const std::vector<TAjoutDiagramme> ajouts = {
        {TAjoutDiagramme::JourDePeriode, aliment(100, 0, 0), "Les jours"},
        {TAjoutDiagramme::SuiteDePeriode, aliment(0, 100, 0), "La suite"},
        {TAjoutDiagramme::SuiteDePeriode, aliment(0, 0, 100), {}},
        {TAjoutDiagramme::MoyennePeriode, aliment(40, 30, 13.3f), "La moyenne"},
    };
    DessineAjouts(canevas, triangle, ajouts);
    const auto point = [&](const TAliment &a) {
        return triangle.Point(float(a.PourcentageGlucides()), float(a.PourcentageLipides()));
    };
    EXPECT_EQ(Pixel(image, point(ajouts[0].aliment).x, point(ajouts[0].aliment).y), kSarcelle);
    // The trail: its two points, and the line between them.
    const TPoint p = point(ajouts[1].aliment);
    const TPoint l = point(ajouts[2].aliment);
    EXPECT_EQ(Pixel(image, p.x, p.y), kSarcelle);
    EXPECT_EQ(Pixel(image, l.x, l.y), kSarcelle);
    EXPECT_EQ(Pixel(image, (p.x + l.x) / 2, (p.y + l.y) / 2), kSarcelle);
    // No trail from the day before the last days.
    const TPoint g = point(ajouts[0].aliment);
    EXPECT_NE(Pixel(image, (g.x + p.x) / 2, (g.y + p.y) / 2), kSarcelle);
    // The ring around the average, its centre left clear.
    const TPoint m = point(ajouts[3].aliment);
    const int r = 2 * VersPixel(UniteDessin(canevas)) + 4;
    EXPECT_GT(Compte(image, kPourpre, m.x - r - 1, m.y - r - 1, m.x + r + 2, m.y + r + 2), 4 * r);
    EXPECT_NE(Pixel(image, m.x, m.y), kPourpre);
    // Three legend lines, each with its sample, in the top left corner.
    const int h = canevas.EtendueTexte("La moyenne").y;
    EXPECT_GT(Compte(image, kNoir, 0, 0, 200, 3 * h + 5), 60);
    EXPECT_GT(Compte(image, kPourpre, 0, 2 * h, h + 5, 3 * h + 5), 4);
    EXPECT_EQ(Compte(image, kNoir, 0, 3 * h + 8, 200, 5 * h), 0);
}

} // namespace
