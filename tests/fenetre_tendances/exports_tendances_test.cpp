// The Trends written out and the period on the triangle, through the real windows over the 30
// generated days: the CSV's rows, the print, the PNG's chart, the PDF's bars where the days put
// them once rendered by pdftoppm; the average's ring where the triangle puts the period's shares,
// and the option off leaving the diagram as it was to the byte.
#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <map>

#include "app/Nutrigon1.h"
#include "dessin/ajouts_diagramme.h"
#include "dessin/diagramme.h"
#include "etat/journal_courant.h"
#include "fenetre_tendances/FenetreTendances.h"
#include "fenetre_tendances/graphique_tendances.h"
#include "fenetre_tendances/jours_generes.h"
#include "model/nutriments.h"
#include "plateforme/boite_dessin.h"
#include "plateforme/imprimante.h"
#include "support/fenetres_fixture.h"

namespace {

bool Proche(QRgb p, TCouleur c, int tolerance = 10) {
    return std::abs(qRed(p) - int((c >> 16) & 0xFF)) <= tolerance &&
           std::abs(qGreen(p) - int((c >> 8) & 0xFF)) <= tolerance &&
           std::abs(qBlue(p) - int(c & 0xFF)) <= tolerance;
}

// The bars of a picture: each run of columns holding the bars' colour, with its rows.
struct Barre {
    int gauche, droite; // columns, included
    int haut, bas;      // rows of its colour, included, in its middle column
    double Centre() const { return (gauche + droite) / 2.0; }
    int Hauteur() const { return bas - haut + 1; }
};
// The bars are found on the lowest row that crosses them all, near the base they stand on (the
// legend's sample of them is higher, a resampled edge lower); each goes up from there, across the
// target's line, to the white above it.
std::vector<Barre> Barres(const QImage &image) {
    const auto barre = [&image](int x, int y) {
        return Proche(image.pixel(x, y), Dessin::kCouleurEnergie, 6);
    };
    std::vector<int> parLigne(std::size_t(image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            parLigne[std::size_t(y)] += barre(x, y);
    const int plus = *std::max_element(parLigne.begin(), parLigne.end());
    int base = -1;
    for (int y = 0; y < image.height(); ++y)
        if (plus > 0 && parLigne[std::size_t(y)] >= plus * 9 / 10)
            base = y;
    std::vector<Barre> barres;
    for (int x = 0; base >= 0 && x < image.width(); ++x) {
        if (!barre(x, base))
            continue;
        if (barres.empty() || barres.back().droite != x - 1)
            barres.push_back({x, x, base, base});
        barres.back().droite = x;
    }
    for (Barre &b : barres) {
        const int x = int(b.Centre());
        for (int y = base; y >= 0; --y) {
            if (barre(x, y))
                b.haut = y;
            else if (Proche(image.pixel(x, y), Dessin::kBlanc, 40))
                break;
        }
    }
    return barres;
}

class ExportsTendancesTest : public FenetresTest {
protected:
    void SetUp() override {
        FenetresTest::SetUp();
        FixeAujourdhui(generes::kAujourdhui);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        Form1->EnergieEnExecute(Form1); // kcal
        ASSERT_NE(JournalCourant(), nullptr);
        generes::Ecrit(*JournalCourant());
    }
    void TearDown() override {
        FixeAujourdhui({});
        FenetresTest::TearDown();
    }
    // Exports through the window's button and its save dialog.
    void Exporte(const QString &nom) {
        Form1->findChild<QAction *>(QStringLiteral("Tendances"))->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FenetreTendances));
        const QStringList questions = Questions([] { FenetreTendances->ExporteTendances->click(); },
                                                {{QMessageBox::NoButton, QString(), Chemin(nom)}});
        ASSERT_EQ(questions.size(), 1);
        ASSERT_TRUE(QFile::exists(Chemin(nom))) << nom.toStdString();
    }
    static QImage Triangle() {
        Form1->RafraichitEtape2Execute(Form1);
        Form1->Ecran1->Redessine();
        return Form1->Ecran1->Image().copy();
    }
    TFacteursEnergieImposes facteurs{{{4, 4, 9, 0}, 4.18}};
};

TEST_F(ExportsTendancesTest, CsvHoldsARowPerDay) {
    Exporte(QStringLiteral("tendances.csv"));
    QFile f(Chemin(QStringLiteral("tendances.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 1 + generes::kJours);
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("2027-01-02;2030;1800;")));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("2027-01-03;2170;1800;")));
    EXPECT_TRUE(lignes[3].startsWith(QStringLiteral("2027-01-04;;1800;")))
        << lignes[3].toStdString();
    EXPECT_TRUE(lignes.back().startsWith(QStringLiteral("2027-01-31;")));
}

TEST_F(ExportsTendancesTest, PrintedAsThePdfsPage) {
    const QString pdf = Chemin(QStringLiteral("imprime.pdf"));
    ImprimeVersPdf(pdf);
    Form1->findChild<QAction *>(QStringLiteral("Tendances"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FenetreTendances));
    FenetreTendances->ImprimeTendances->click();
    ImprimeVersPdf(QString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 10000); // the chart's picture in it
}

TEST_F(ExportsTendancesTest, PngIsTheChart) {
    Exporte(QStringLiteral("tendances.png"));
    const QImage image(Chemin(QStringLiteral("tendances.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(Barres(image).size(), generes::Notes().size());
}

// At 100 dots an inch the landscape page is about 1170 pixels wide: each day's slot some 35.
TEST_F(ExportsTendancesTest, PdfRenderedShowsTheBarsWhereTheDaysPutThem) {
    Exporte(QStringLiteral("tendances.pdf"));
    const QString png = Chemin(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                    QStringLiteral("-singlefile"), Chemin(QStringLiteral("tendances.pdf")), png});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const std::vector<Barre> barres = Barres(page);
    const std::vector<generes::TJourGenere> notes = generes::Notes();
    ASSERT_EQ(barres.size(), notes.size());
    // One bar a day logged, in the days' order, at the place of its day in the period: the same
    // step from any day to the next, twice that over a day not logged.
    const double pas = (barres.back().Centre() - barres.front().Centre()) /
                       (notes.back().indice - notes.front().indice);
    EXPECT_GT(pas, 20);
    for (std::size_t k = 0; k < barres.size(); ++k)
        EXPECT_NEAR(barres[k].Centre(),
                    barres.front().Centre() + pas * (notes[k].indice - notes.front().indice), 1.5)
            << notes[k].date;
    // Bars stand on one base line and are as high as their energy: 2170 kcal for B, 2030 for A.
    const Barre &a = barres[0];
    const Barre &b = barres[1];
    for (std::size_t k = 0; k < barres.size(); ++k) {
        EXPECT_NEAR(barres[k].bas, a.bas, 1);
        EXPECT_NEAR(barres[k].Hauteur(), (notes[k].b ? b : a).Hauteur(), 1) << notes[k].date;
    }
    EXPECT_NEAR(double(b.Hauteur()) / a.Hauteur(), 2170.0 / 2030.0, 0.015);
    // The days' carbohydrate points: B's share (64 %) above A's (49 %), in the bars' columns.
    std::map<bool, int> hautGlucides;
    for (std::size_t k = 0; k < 2; ++k)
        for (int y = 0; y < page.height(); ++y)
            if (Proche(page.pixel(int(barres[k].Centre()), y), Dessin::kCouleurGlucides, 30)) {
                hautGlucides[notes[k].b] = y;
                break;
            }
    ASSERT_EQ(hautGlucides.size(), 2u);
    EXPECT_LT(hautGlucides[true], hautGlucides[false]);
    EXPECT_GT(hautGlucides[false], a.bas); // below the energy panel
}

// The centre of a ring around `pres` (within a tenth of the picture's width; the legend's sample
// of it, in a corner, left out): the mean of its pixels.
TPoint CentreDe(const QImage &image, TCouleur couleur, TPoint pres, int *nombre) {
    long long x = 0, y = 0;
    *nombre = 0;
    const int d = image.width() / 10;
    for (int j = std::max(0, pres.y - d); j < std::min(image.height(), pres.y + d); ++j)
        for (int i = std::max(0, pres.x - d); i < std::min(image.width(), pres.x + d); ++i)
            if ((image.pixel(i, j) & 0xFFFFFF) == couleur) {
                x += i;
                y += j;
                ++*nombre;
            }
    return *nombre ? TPoint{int(std::lround(double(x) / *nombre)),
                            int(std::lround(double(y) / *nombre))}
                   : TPoint{};
}

TEST_F(ExportsTendancesTest, ThePeriodOnTheTriangleAndOffAsBefore) {
    const QImage avant = Triangle();
    QAction *option = Form1->findChild<QAction *>(QStringLiteral("PeriodeSurLeTriangle"));
    ASSERT_NE(option, nullptr);
    // Never opened, the Trends' period is the last 30 days.
    option->setChecked(true);
    const QImage avec = Triangle();
    // The period's average: 1200 of 2100 kcal from carbohydrate, 540 from fat.
    const TPoint attendu = Dessin::PointDuDiagramme(avec.width(), avec.height(), float(1200.0 / 21),
                                                    float(540.0 / 21));
    int nombre = 0;
    const TPoint anneau = CentreDe(avec, Dessin::kPourpre, attendu, &nombre);
    ASSERT_GT(nombre, 20);
    EXPECT_NEAR(anneau.x, attendu.x, 1);
    EXPECT_NEAR(anneau.y, attendu.y, 1);
    // The last 7 days' points, from the 25th to today (the 27th not logged): white-edged teal
    // discs, joined; the other days' small teal ones.
    const TPoint a = Dessin::PointDuDiagramme(avec.width(), avec.height(), float(1000.0 / 20.3),
                                              float(630.0 / 20.3));
    EXPECT_EQ(avec.pixel(a.x, a.y) & 0xFFFFFF, Dessin::kSarcelle);
    EXPECT_NE(avec, avant);
    // Another period chosen in the Trends, the triangle follows it.
    Form1->findChild<QAction *>(QStringLiteral("Tendances"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FenetreTendances));
    FenetreTendances->DebutPeriode->setDate(QDate(2027, 1, 3));
    FenetreTendances->FinPeriode->setDate(QDate(2027, 1, 3)); // B alone
    const TPoint attenduB = Dessin::PointDuDiagramme(avec.width(), avec.height(),
                                                     float(1400.0 / 21.7), float(450.0 / 21.7));
    // The main window paints it again by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const TPoint p = CentreDe(Form1->Ecran1->Image(), Dessin::kPourpre, attenduB, &nombre);
        return nombre > 20 && std::abs(p.x - attenduB.x) <= 1 && std::abs(p.y - attenduB.y) <= 1;
    }));
    option->setChecked(false);
    EXPECT_EQ(Triangle(), avant);
}

} // namespace
