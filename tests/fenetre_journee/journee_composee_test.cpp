// A day file that holds its foods' composition, through the real Day window: opened on a table
// that lacks its foods, every meal comes back whole with the file's values, its energies right,
// and nothing to save; a damaged line is refused with its line and reason.
#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

// Breakfast (current) of caviar and bread, dinner of truffle and caviar: foods the table lacks
// but the bread, which it holds with other values. Each meal's foods in name order, as the meal
// state gives them back.
const QByteArray kJour = "Nutrigon journ\xC3\xA9"
                         "e 2\nenergie;1800\ncourant;0\nrepas;60;2;Matin\n"
                         "Caviar;20;4;25;18;0;\nPain;60;50;10;2;2;3.5\n"
                         "repas;40;2;Soir\nCaviar;10;4;25;18;0;\nTruffe;5;13;6;0.5;5;10\n";

// kcal of `grammes` of a food of G, P and L grams per 100 g.
double Kcal(double grammes, double g, double p, double l) {
    return grammes / 100 * (4 * g + 4 * p + 9 * l);
}

class JourneeComposeeTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp(); // its bread of other values than the file's
        SansJournal();         // the day files alone, as without a journal
        ASSERT_TRUE(TableauDisponibles.contains("Pain"));
        ASSERT_FALSE(TableauDisponibles.contains("Caviar"));
        ASSERT_FALSE(TableauDisponibles.contains("Truffe"));
        Form1->EnergieEnExecute(Form1); // kcal
        Form1->findChild<QAction *>(QStringLiteral("Journee"))->trigger();
        ASSERT_NE(FenetreJournee, nullptr);
        ASSERT_TRUE(FenetreJournee->isVisible());
    }
    static QString Cellule(int r, int c) {
        return FenetreJournee->TableJournee->model()->index(r, c).data().toString();
    }
    // Open… in the Day window, the file given to its dialog: what it asked.
    static QStringList OuvreParLaFenetre(const QString &fichier) {
        return Questions([] { FenetreJournee->OuvreJournee->click(); },
                         {{{}, {}, fichier}, {QMessageBox::Ok, {}, {}}});
    }
};

TEST_F(JourneeComposeeTest, ADayOnATableThatLacksItsFoodsComesBackWhole) {
    const QString fichier = Chemin(QStringLiteral("samedi.jour"));
    ASSERT_TRUE(EcritFichier(fichier, kJour));
    // Only the file dialog: no food is missing, and the day before had nothing to save.
    EXPECT_EQ(OuvreParLaFenetre(fichier), QStringList{QStringLiteral("fichier")});
    ASSERT_EQ(JourneeCourante().repas.size(), 2u);

    // Breakfast is the meal state, at the file's values, the bread's too.
    ASSERT_EQ(TableauRepas.size(), 2u);
    EXPECT_FLOAT_EQ(TableauRepas.at("Caviar").quantite, 20);
    EXPECT_FLOAT_EQ(TableauRepas.at("Caviar").protides, 5);
    EXPECT_FLOAT_EQ(TableauRepas.at("Pain").glucides, 30);
    EXPECT_EQ(TableauRepas.at("Pain").groupe, feculents);
    const double matin = Kcal(20, 4, 25, 18) + Kcal(60, 50, 10, 2);
    const double soir = Kcal(5, 13, 6, 0.5) + Kcal(10, 4, 25, 18);
    // Targets: 60 % and 40 % of the file's 1800 kcal, once the window shows the day opened.
    ASSERT_TRUE(QTest::qWaitFor([] { return Cellule(0, 4) == QStringLiteral("1080"); }))
        << Cellule(0, 4).toStdString();
    EXPECT_EQ(Cellule(0, 3), QString::number(std::lround(matin)));
    EXPECT_EQ(Cellule(1, 3), QString::number(std::lround(soir)));
    EXPECT_EQ(Cellule(2, 3), QString::number(std::lround(matin + soir)));
    EXPECT_EQ(Cellule(1, 4), QStringLiteral("720"));
    EXPECT_NEAR(TotalRepas.ValeurEnergetique(), matin, 0.1);

    // Dinner shown, then breakfast again: each meal whole, and still no change.
    FenetreJournee->Choisit(1);
    ASSERT_EQ(TableauRepas.size(), 2u);
    EXPECT_FLOAT_EQ(TableauRepas.at("Truffe").glucides, 0.65f);
    EXPECT_EQ(TableauRepas.at("Truffe").groupe, cuidites);
    FenetreJournee->Choisit(0);
    ASSERT_TRUE(QTest::qWaitFor([] { return Cellule(0, 0).startsWith(QStringLiteral("\u25B6")); }));
    EXPECT_EQ(Cellule(1, 3), QString::number(std::lround(soir)));
    EXPECT_FALSE(JourneeNonEnregistree());
    // Opening it again asks nothing but the file; saved, the same bytes, fibre included.
    EXPECT_EQ(OuvreParLaFenetre(fichier), QStringList{QStringLiteral("fichier")});
    const QString copie = Chemin(QStringLiteral("copie.jour"));
    ASSERT_TRUE(EnregistreJournee(copie));
    EXPECT_EQ(LitFichier(copie), kJour);

    // A gram changed in the meal: the food keeps the file's composition, not the table's.
    ASSERT_TRUE(FixeGrammesAnnulable("Pain", 80, true));
    EXPECT_TRUE(JourneeNonEnregistree());
    ASSERT_TRUE(EnregistreJournee(copie));
    EXPECT_TRUE(LitFichier(copie).contains("\nPain;80;50;10;2;2;3.5\n"))
        << LitFichier(copie).toStdString();
}

TEST_F(JourneeComposeeTest, ADamagedLineIsRefusedWithItsLineAndReason) {
    const struct {
        QByteArray remplace, par;
        const char *raison;
    } cas[] = {
        {"Truffe;5;13;6;0.5;5;10", "Truffe;5;13;6;0.5;9;10", "ligne 9 : le groupe de l'aliment"},
        {"Pain;60;50;10;2;2;3.5", "Pain;60;50;dix;2;2;3.5", "ligne 6 : la composition"},
        {"Pain;60;50;10;2;2;3.5", "Pain;60", "ligne 6 : la composition"},
    };
    const QString bon = Chemin(QStringLiteral("bon.jour"));
    ASSERT_TRUE(EcritFichier(bon, kJour));
    EXPECT_EQ(OuvreParLaFenetre(bon), QStringList{QStringLiteral("fichier")});
    for (const auto &c : cas) {
        SCOPED_TRACE(c.par.toStdString());
        const QString fichier = Chemin(QStringLiteral("abime.jour"));
        ASSERT_TRUE(EcritFichier(fichier, QByteArray(kJour).replace(c.remplace, c.par)));
        const QStringList questions = OuvreParLaFenetre(fichier);
        ASSERT_EQ(questions.size(), 2);
        EXPECT_TRUE(questions[1].contains(QString::fromUtf8(c.raison)))
            << questions[1].toStdString();
        // The day stays the one opened.
        EXPECT_EQ(DocumentJournee().Chemin(), bon);
        EXPECT_EQ(JourneeCourante().energieCible, 1800);
        EXPECT_EQ(TableauRepas.size(), 2u);
        EXPECT_FALSE(JourneeNonEnregistree());
    }
}

} // namespace
