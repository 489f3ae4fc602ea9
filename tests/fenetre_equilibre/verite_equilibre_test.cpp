// "Balance this meal" never says less than the truth, through the real dialog: no distance to a
// target not aimed at, bounds refused saying why, a food proposed at 0 g leaves the meal; and the
// dialog opens off the triangle its preview ring is drawn on.
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "etat/annulation_repas.h"
#include "fenetre_equilibre/equilibre_fixture.h"
#include "fenetre_equilibre/place_equilibre.h"
#include "fenetre_repas/FenetreRepas.h"

namespace {

// A cell's text as the proposal's model gives it to the view.
QString Cellule(const QTableView *table, int ligne, int colonne) {
    return table->model()->index(ligne, colonne).data().toString();
}

// On the offscreen platform, a screen of 1920 x 1080, set before the application starts: room
// beside the main window, as on a desktop (its own screen is 800 x 800). A real display is kept.
const bool kGrandEcran = [] {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty() || plateforme == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" NUTRIGON_SOURCES
                                   "/tests/fenetre_equilibre/grand-ecran.json");
    return true;
}();

enum { Nom, Actuels, Proposes, Verrou, Minimum, Maximum };

class VeriteTest : public EquilibreTest {
protected:
    static QString Resultat(QWidget *d) { return Dans<QLabel>(d, "ResultatEquilibre")->text(); }
    static void Tape(QDoubleSpinBox *champ, const char *texte) {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromUtf8(texte));
    }
    // Types `texte` into a cell through its editor, as a user does (F2, the text, Enter).
    static void TapeCellule(QTableView *table, int ligne, int colonne, const QString &texte) {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(ligne, colonne));
        QTest::keyClick(table, Qt::Key_F2);
        QWidget *editeur = QApplication::focusWidget();
        ASSERT_NE(editeur, table);
        QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editeur, texte);
        QPointer<QWidget> suivi(editeur);
        QTest::keyClick(editeur, Qt::Key_Return);
        // The delegate commits the text and closes its editor once back in the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return suivi.isNull() || !suivi->isVisible(); }));
    }
};

TEST_F(VeriteTest, NoDistanceIsShownForATargetNotAimedAtAndItSaysWhy) {
    Repas({{"Pain blanc", 100}, {"Emmental", 60}});
    Equilibre([&](QWidget *d) {
        auto *energie = Dans<QDoubleSpinBox>(d, "EnergieVisee");
        Tape(energie, "600");
        EXPECT_TRUE(Resultat(d).contains(QStringLiteral("écart à l'équilibre")));
        Tape(energie, "0");
        ASSERT_EQ(energie->value(), 0);
        const QString texte = Resultat(d);
        EXPECT_FALSE(texte.contains(QStringLiteral("écart"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("point"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Aucune énergie n'est visée")))
            << texte.toStdString();
        // The meal as it is: its own shares.
        EXPECT_TRUE(texte.contains(QStringLiteral("G "))) << texte.toStdString();
        EXPECT_FALSE(Dans<QPushButton>(d, "Appliquer")->isEnabled());
    });
}

TEST_F(VeriteTest, FoodsWithoutEnergyShowNoSharesNorDistanceAndSayWhy) {
    Repas({{"Eau", 200}});
    Equilibre([&](QWidget *d) {
        for (const char *kcal : {"0", "500"}) {
            SCOPED_TRACE(kcal);
            Tape(Dans<QDoubleSpinBox>(d, "EnergieVisee"), kcal);
            const QString texte = Resultat(d);
            EXPECT_FALSE(texte.contains(QStringLiteral("écart"))) << texte.toStdString();
            EXPECT_FALSE(texte.contains(QStringLiteral("parts de l'énergie")))
                << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("ces aliments n'apportent aucune énergie")))
                << texte.toStdString();
            EXPECT_FALSE(Dans<QPushButton>(d, "Appliquer")->isEnabled());
        }
    });
}

// Each bound typed that cannot be one is refused, saying why; the one in force stays, shown and
// used. Bread of 100 g: bounds 0 to 300 g.
TEST_F(VeriteTest, BoundsThatCannotBeAreRefusedSayingWhy) {
    Repas({{"Pain blanc", 100}, {"Emmental", 60}});
    const struct {
        int colonne;
        const char *tape, *pourquoi;
    } cas[] = {
        {Minimum, "500",
         "Minimum de « Pain blanc » refusé : il dépasserait le maximum, 300,0 g ; "
         "il reste 0,0 g."},
        {Minimum, "-5",
         "Minimum de « Pain blanc » refusé : des grammes ne sont jamais négatifs ; "
         "il reste 0,0 g."},
        {Maximum, "NaN",
         "Maximum de « Pain blanc » refusé : « NaN » n'est pas un nombre de "
         "grammes ; il reste 300,0 g."},
        {Maximum, "1e30", "Maximum de « Pain blanc » refusé : 1000 g au plus ; il reste 300,0 g."},
        {Maximum, "abc",
         "Maximum de « Pain blanc » refusé : « abc » n'est pas un nombre de "
         "grammes ; il reste 300,0 g."},
    };
    Equilibre([&](QWidget *d) {
        Tape(Dans<QDoubleSpinBox>(d, "EnergieVisee"), "1500");
        auto *table = Dans<QTableView>(d, "PropositionEquilibre");
        auto *refus = d->findChild<QLabel *>(QStringLiteral("RefusBorne"));
        ASSERT_NE(refus, nullptr);
        const int pain = 1; // the meal's order: Emmental, Pain blanc
        ASSERT_EQ(Cellule(table, pain, Nom), QStringLiteral("Pain blanc"));
        const QString proposes = Cellule(table, pain, Proposes);
        for (const auto &c : cas) {
            SCOPED_TRACE(c.tape);
            TapeCellule(table, pain, c.colonne, QString::fromUtf8(c.tape));
            EXPECT_TRUE(refus->isVisible());
            EXPECT_EQ(refus->text().toStdString(), c.pourquoi);
            EXPECT_EQ(Cellule(table, pain, Minimum), QStringLiteral("0,0"));
            EXPECT_EQ(Cellule(table, pain, Maximum), QStringLiteral("300,0"));
            EXPECT_EQ(Cellule(table, pain, Proposes), proposes);
        }
        // A bound that can be is taken, and the message goes.
        TapeCellule(table, pain, Maximum, QStringLiteral("50"));
        EXPECT_FALSE(refus->isVisible());
        EXPECT_EQ(Cellule(table, pain, Maximum), QStringLiteral("50,0"));
        EXPECT_EQ(Cellule(table, pain, Proposes), QStringLiteral("50,0"));
        // Then a minimum above it.
        TapeCellule(table, pain, Minimum, QStringLiteral("80"));
        EXPECT_EQ(refus->text().toStdString(), "Minimum de « Pain blanc » refusé : il dépasserait "
                                               "le maximum, 50,0 g ; il reste 0,0 g.");
        EXPECT_EQ(Cellule(table, pain, Proposes), QStringLiteral("50,0"));
    });
}

// Out of reach at 900 kcal, the closest meal has no oil: shown as removed, it leaves the meal when
// applied, and Défaire brings it back.
TEST_F(VeriteTest, AFoodProposedAtNoneLeavesTheMealAndUndoBringsItBack) {
    Repas({{"Emmental", 100}, {"Huile d'olive", 20}, {"Pain blanc", 50}});
    Equilibre([&](QWidget *d) {
        Tape(Dans<QDoubleSpinBox>(d, "EnergieVisee"), "900");
        auto *table = Dans<QTableView>(d, "PropositionEquilibre");
        ASSERT_EQ(Cellule(table, 1, Nom), QStringLiteral("Huile d'olive"));
        EXPECT_EQ(Cellule(table, 1, Proposes), QStringLiteral("0 (retiré)"));
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_FALSE(TableauRepas.contains("Huile d'olive"));
    EXPECT_EQ(TableauRepas.size(), 2u);
    MontreFenetreRepas(Form1);
    ASSERT_TRUE(FenetreRepas->BoutonDefait->isEnabled());
    QTest::mouseClick(FenetreRepas->BoutonDefait, Qt::LeftButton);
    ASSERT_TRUE(TableauRepas.contains("Huile d'olive"));
    EXPECT_FLOAT_EQ(TableauRepas.at("Huile d'olive").quantite, 20);
    EXPECT_FLOAT_EQ(TableauRepas.at("Emmental").quantite, 100);
}

// Opened from Outils, the dialog lies beside the main window, off the triangle where its ring is
// drawn; opened from the meal window too.
TEST_F(VeriteTest, TheDialogOpensOffTheTriangle) {
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(ecran.width(), 1920) << "the large screen of this test";
    Repas({{"Pain blanc", 100}, {"Emmental", 60}});
    const QRect triangle(Form1->Ecran1->mapToGlobal(QPoint(0, 0)), Form1->Ecran1->size());
    ASSERT_TRUE(Form1->frameGeometry().contains(triangle));
    const auto verifie = [&](QWidget *d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        const QRect cadre = d->frameGeometry();
        EXPECT_FALSE(cadre.intersects(triangle))
            << cadre.x() << "," << cadre.y() << " " << cadre.width() << "x" << cadre.height();
        EXPECT_TRUE(ecran.contains(cadre));
    };
    Equilibre([&](QWidget *d) {
        verifie(d);
        EXPECT_GT(d->frameGeometry().left(), Form1->frameGeometry().right());
    });
    MontreFenetreRepas(Form1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FenetreRepas));
    SurProchainDialogue(verifie);
    QTest::mouseClick(FenetreRepas->BoutonEquilibre, Qt::LeftButton);
    ArreteAttentes();
}

struct CasCote {
    const char *quoi;
    QRect zone, attendu;
};

void PrintTo(const CasCote &c, std::ostream *os) {
    *os << c.quoi;
}

class PlaceACoteTest : public ::testing::TestWithParam<CasCote> {};

// The main window's frame at 31, 112, 621 x 462, its triangle at 237, 184, 400 x 350; a dialog of
// 620 x 460.
TEST_P(PlaceACoteTest, BesideTheWindowWhereItFitsElseCoveringLeastOfTheTriangle) {
    const CasCote c = GetParam();
    const QRect fenetre(31, 112, 621, 462), triangle(237, 184, 400, 350);
    EXPECT_EQ(PlaceACote(fenetre, triangle, QSize(620, 460), c.zone), c.attendu) << c.quoi;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PlaceACoteTest,
    ::testing::Values(
        CasCote{"right", QRect(0, 0, 1920, 1080), QRect(660, 112, 620, 460)},
        CasCote{"left, the window on the right of the screen", QRect(-1400, 0, 2060, 1080),
                QRect(-597, 112, 620, 460)},
        CasCote{"below, on a tall narrow screen", QRect(0, 0, 700, 1100), QRect(31, 582, 620, 460)},
        CasCote{"above, the window low on it", QRect(0, -500, 700, 1080),
                QRect(31, -356, 620, 460)},
        // 800 x 800: nowhere off it; below, brought up onto the screen, covers least.
        CasCote{"no room: least covered", QRect(0, 0, 800, 800), QRect(31, 340, 620, 460)}));

} // namespace
