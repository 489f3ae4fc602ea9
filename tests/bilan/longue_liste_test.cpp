// A report over a long table: its first lines at once, the others while the events turn, and
// nothing lost to a refresh, a print or a change of group on the way.
#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "bilan/bilan_fixture.h"
#include "plateforme/imprimante.h"

namespace {

constexpr int kAliments = 1000;
// The table also holds the balanced reference, "Equilibre", in the dairy group.
constexpr int kLignes = kAliments + 1;

// "Aliment 0000" to "Aliment 0999": G is the food's number modulo 50, P 2, L 3, 100 g; groups
// in turn from 0 to 6.
TTableau_aliments TableLongue() {
    TTableau_aliments t;
    for (int i = 0; i < kAliments; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "Aliment %04d", i);
        t[nom] = TAliment_contenu(static_cast<float>(i % 50), 2, 3, 100,
                                  static_cast<groupe_d_aliment>(i % 7));
    }
    return t;
}

void Attend() {
    for (int tours = 0; Bilan->ListeAliments->EnCours() && tours < 100000; ++tours)
        QApplication::processEvents();
}

class LongueListeTest : public BilanTest {
protected:
    void SetUp() override {
        BilanTest::SetUp();
        FixeAliments(TableLongue());
    }
    void TearDown() override {
        ImprimeVersPdf(QString());
        BilanTest::TearDown();
    }
    // Opens "Aliments Disponibles"; every line still to come is left to come.
    static void Ouvre() {
        Form1->AlimentsDisponibles->trigger();
        ASSERT_TRUE(Bilan->isVisible());
        ASSERT_TRUE(Bilan->ListeAliments->EnCours());
    }
};

} // namespace

TEST_F(LongueListeTest, FirstLinesAtOnceEveryLineOnceTheEventsHaveTurned) {
    Ouvre();
    EXPECT_EQ(Lignes().size(), TListeLignes::kLignesImmediates);
    EXPECT_EQ(Lignes().front(), U("Aliment 0000\t000,0\t002,0\t003,0\t100,0"));
    Attend();
    const QStringList lignes = Lignes();
    ASSERT_EQ(lignes.size(), kLignes);
    EXPECT_EQ(lignes.at(200), U("Aliment 0200\t000,0\t002,0\t003,0\t100,0"));
    EXPECT_EQ(lignes.at(kAliments - 1), U("Aliment 0999\t049,0\t002,0\t003,0\t100,0"));
    EXPECT_TRUE(lignes.back().startsWith(U("Equilibre\t")));
}

TEST_F(LongueListeTest, RefreshesOnTheWayLeaveTheRightLines) {
    Ouvre();
    // The same lines (another energy unit): the lines keep coming.
    Form1->EnergieEn->trigger();
    ASSERT_TRUE(Bilan->ListeAliments->EnCours());
    QApplication::processEvents();
    // Another group while lines come: that group's lines only, all of them.
    ChoisitGroupe(feculents);
    Attend();
    QStringList lignes = Lignes();
    ASSERT_EQ(lignes.size(), 143); // foods 2, 9, ..., 996
    EXPECT_EQ(lignes.front(), U("Aliment 0002\t002,0\t002,0\t003,0\t100,0"));
    EXPECT_EQ(lignes.back(), U("Aliment 0996\t046,0\t002,0\t003,0\t100,0"));
    // Back to every group: every line again.
    ChoisitGroupe(tous_les_groupes);
    Attend();
    lignes = Lignes();
    ASSERT_EQ(lignes.size(), kLignes);
    EXPECT_EQ(lignes.at(kAliments - 1), U("Aliment 0999\t049,0\t002,0\t003,0\t100,0"));
}

TEST_F(LongueListeTest, PrintingWhileLinesComePrintsEveryFoodThenTheScreenListEnds) {
    Ouvre();
    const QString pdf = Chemin(QStringLiteral("longue.pdf"));
    ImprimeVersPdf(pdf);
    QTest::mouseClick(Bilan->Imprime, Qt::LeftButton);
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QString imprime = QString::fromUtf8(texte.readAllStandardOutput());
    EXPECT_TRUE(imprime.contains(U("Aliment 0999")));
    EXPECT_TRUE(imprime.contains(U("Aliment 0500")));
    Attend();
    ASSERT_EQ(Lignes().size(), kLignes);
    EXPECT_EQ(Lignes().at(kAliments - 1), U("Aliment 0999\t049,0\t002,0\t003,0\t100,0"));
}
