// The goals through the real dialog with the journal of days: kept from the day they are applied
// (earlier days' goals untouched), taken back at the next start over a table left unsaved, the
// Day window's day following them from today on; a failed write said; without a journal, the
// goals are the run's alone.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "etat/etat_module.h"
#include "etat/fichier_courant.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/objectifs_courants.h"
#include "fenetre_journee/FenetreJournee.h"
#include "journal/sqlite.h"
#include "support/fenetres_fixture.h"

namespace {

class ObjectifsJournalTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        Demarre();
    }
    // Today fixed, energies in kcal, and the journal open as after the first paint.
    static void Demarre() {
        FixeAujourdhui("2027-01-04");
        if (TAliment::UniteEnergie() != kUniteKcal)
            Form1->EnergieEnExecute(Form1);
        ASSERT_EQ(TAliment::UniteEnergie(), kUniteKcal);
        ASSERT_TRUE(QTest::qWaitFor([] { return JournalOuvert(); }));
    }
    static void Objectifs(const std::function<void(QWidget *)> &geste) {
        SurDialogueDe("Objectifs", "DialogueObjectifs", geste);
    }
    static void Tape(QDoubleSpinBox *champ, double valeur) {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::number(valeur).replace(u'.', u','));
    }
    // Preset `i` (1: 40/25/35, 2: 45/25/30, 3: 45/15/40) at `kcal`, applied.
    static void AppliquePreReglage(int i, double kcal) {
        Objectifs([&](QWidget *d) {
            auto *reglages = Dans<QComboBox>(d, "PreReglages");
            reglages->setCurrentIndex(i);
            emit reglages->activated(i);
            Tape(Dans<QDoubleSpinBox>(d, "EnergieJour"), kcal);
            QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
        });
    }
    static TJourJournal Jour(const std::string &date) { return JournalCourant()->Jour(date); }
};

// 250 g, 90 g and 70 g a day and 31 g of fibre; the table is left unsaved and the program started
// again: the goals are there, the table not called changed, and the dialog shows the same grams.
TEST_F(ObjectifsJournalTest, GramsAppliedComeBackAtTheNextStartOverTheUnsavedTable) {
    Objectifs([&](QWidget *d) {
        QTest::mouseClick(Dans<QRadioButton>(d, "EnGrammes"), Qt::LeftButton);
        Tape(Dans<QDoubleSpinBox>(d, "PartGlucides"), 250);
        Tape(Dans<QDoubleSpinBox>(d, "PartProtides"), 90);
        Tape(Dans<QDoubleSpinBox>(d, "PartLipides"), 70);
        Tape(Dans<QDoubleSpinBox>(d, "FibresJour"), 31);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    const TAliment_contenu applique = TableauDisponibles.at("Equilibre");
    ASSERT_NEAR(PartsDe(applique)->glucides, 100 * 1000 / 1990.0, 1e-4);

    RedemarreAvecLocale("fran\xE7"
                        "ais",
                        ',');
    // The default table made again holds the built-in reference until the journal opens.
    ASSERT_FLOAT_EQ(TableauDisponibles.at("Equilibre").glucides, 61.4f);
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    Demarre();
    for (const char *nom : {"Equilibre", "Balance"}) {
        const TAliment_contenu &e = TableauDisponibles.at(nom);
        EXPECT_EQ(e.glucides, applique.glucides) << nom;
        EXPECT_EQ(e.protides, applique.protides) << nom;
        EXPECT_EQ(e.lipides, applique.lipides) << nom;
        EXPECT_EQ(e.quantite, applique.quantite) << nom;
    }
    EXPECT_NEAR(EquilibreAffiche.PourcentageProtides(), 100 * 360 / 1990.0, 0.01);
    EXPECT_FALSE(FichierCourant.TableModifiee);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 1990);
    EXPECT_FLOAT_EQ(FibresJourCible(), 31);
    Objectifs([&](QWidget *d) {
        EXPECT_TRUE(Dans<QRadioButton>(d, "EnGrammes")->isChecked());
        const std::pair<const char *, double> champs[] = {{"PartGlucides", 250},
                                                          {"PartProtides", 90},
                                                          {"PartLipides", 70},
                                                          {"EnergieJour", 1990},
                                                          {"FibresJour", 31}};
        for (const auto &[nom, valeur] : champs)
            EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, nom)->value(), valeur) << nom;
        // Applied again unchanged: the very same reference.
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_EQ(TableauDisponibles.at("Equilibre").glucides, applique.glucides);
    EXPECT_EQ(TableauDisponibles.at("Equilibre").lipides, applique.lipides);
}

// Started again, the journal first opened by the Day window (before any paint): the goals are
// the run's there too, and today, never written, takes their energy.
TEST_F(ObjectifsJournalTest, TheJournalFirstOpenedByTheDayWindowBringsTheGoals) {
    AppliquePreReglage(1, 1800);
    RedemarreAvecLocale("fran\xE7"
                        "ais",
                        ',');
    FixeAujourdhui("2027-01-04");
    ASSERT_FALSE(JournalOuvert());
    Form1->findChild<QAction *>(QStringLiteral("Journee"))->trigger();
    ASSERT_TRUE(JournalOuvert());
    ASSERT_EQ(DateJourneeCourante(), "2027-01-04");
    EXPECT_FLOAT_EQ(EnergieJourCible(), 1800);
    EXPECT_NEAR(EquilibreAffiche.PourcentageGlucides(), 40, 0.01);
    EXPECT_NEAR(PartsDe(TableauDisponibles.at("Balance"))->lipides, 35, 1e-4);
    EXPECT_FALSE(FichierCourant.TableModifiee);
}

// Goals applied on the 4th, then on the 10th: the 5th keeps the first ones.
TEST_F(ObjectifsJournalTest, GoalsAppliedLaterLeaveEarlierDatesTheirOwn) {
    AppliquePreReglage(1, 1800);
    FixeAujourdhui("2027-01-10");
    AppliquePreReglage(3, 2100);
    TJournal &journal = *JournalCourant();
    EXPECT_FALSE(journal.ObjectifsAu("2027-01-03").has_value());
    const auto premiers = journal.ObjectifsAu("2027-01-05");
    ASSERT_TRUE(premiers.has_value());
    EXPECT_EQ(premiers->depuis, "2027-01-04");
    EXPECT_FLOAT_EQ(premiers->energieKcal, 1800);
    EXPECT_NEAR(premiers->glucides, 40, 1e-9);
    EXPECT_NEAR(premiers->lipides, 35, 1e-9);
    EXPECT_FALSE(premiers->enGrammes);
    EXPECT_EQ(premiers->fibres, kFibresJourParDefaut);
    const auto seconds = journal.ObjectifsAu("2027-01-10");
    ASSERT_TRUE(seconds.has_value());
    EXPECT_FLOAT_EQ(seconds->energieKcal, 2100);
    EXPECT_NEAR(seconds->protides, 15, 1e-9);
    EXPECT_NEAR(EquilibreAffiche.PourcentageProtides(), 15, 0.01);
}

// The Day window shows today: its target follows the goals. An earlier day shown keeps its own
// (today's, written, follows all the same), and the dialog still shows the goals; a later day
// follows too.
TEST_F(ObjectifsJournalTest, TheDayShownFollowsTheGoalsFromTodayOn) {
    Form1->findChild<QAction *>(QStringLiteral("Journee"))->trigger();
    ASSERT_NE(FenetreJournee, nullptr);
    ASSERT_EQ(DateJourneeCourante(), "2027-01-04");
    const auto montre = [](double kcal) {
        return QTest::qWaitFor([kcal] { return FenetreJournee->EnergieJour->value() == kcal; });
    };
    AppliquePreReglage(1, 1800);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 1800);
    EXPECT_TRUE(montre(1800));
    EXPECT_TRUE(Jour("2027-01-04").existe);
    EXPECT_FLOAT_EQ(Jour("2027-01-04").energieCible, 1800);

    QTest::mouseClick(FenetreJournee->JourPrecedent, Qt::LeftButton);
    ASSERT_EQ(DateJourneeCourante(), "2027-01-03");
    Tape(FenetreJournee->EnergieJour, 2300);
    ASSERT_FLOAT_EQ(Jour("2027-01-03").energieCible, 2300);
    AppliquePreReglage(2, 1600);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 2300);
    EXPECT_FLOAT_EQ(Jour("2027-01-03").energieCible, 2300);
    EXPECT_TRUE(montre(2300));
    EXPECT_FLOAT_EQ(Jour("2027-01-04").energieCible, 1600);
    EXPECT_NEAR(EquilibreAffiche.PourcentageGlucides(), 45, 0.01);
    Objectifs([](QWidget *d) {
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "EnergieJour")->value(), 1600);
        EXPECT_EQ(Dans<QComboBox>(d, "PreReglages")->currentIndex(), 2);
    });

    QTest::mouseClick(FenetreJournee->AujourdhuiJour, Qt::LeftButton);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 1600);
    QTest::mouseClick(FenetreJournee->JourSuivant, Qt::LeftButton);
    ASSERT_EQ(DateJourneeCourante(), "2027-01-05");
    AppliquePreReglage(2, 1700);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 1700);
    EXPECT_FLOAT_EQ(Jour("2027-01-05").energieCible, 1700);
    EXPECT_TRUE(montre(1700));
}

// The journal refuses the goals (another program's trigger on its table): they hold for the run
// all the same, and the user is told why they were not kept.
TEST_F(ObjectifsJournalTest, GoalsTheJournalDoesNotTakeStillHoldForTheRunAndAreSaid) {
    {
        TBaseSqlite autre(JournalCourant()->Base().Chemin(), TBaseSqlite::LectureEcriture);
        autre.Execute("CREATE TRIGGER refus BEFORE INSERT ON objectifs BEGIN SELECT "
                      "RAISE(ABORT, 'goals refused'); END;");
    }
    QStringList dits;
    FixeAvertissementJournal([&](const QString &m) { dits << m; });
    AppliquePreReglage(2, 1750);
    EXPECT_NEAR(EquilibreAffiche.PourcentageProtides(), 25, 0.01);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 1750);
    EXPECT_TRUE(FichierCourant.TableModifiee);
    ASSERT_EQ(dits.size(), 1);
    EXPECT_TRUE(dits[0].contains(QStringLiteral("goals refused"))) << dits[0].toStdString();
    EXPECT_TRUE(dits[0].contains(QStringLiteral("n'a pas pu être écrit"))) << dits[0].toStdString();
    EXPECT_FALSE(JournalCourant()->ObjectifsAu("2027-01-04").has_value());
    // The dialog shows the run's goals then.
    Objectifs([](QWidget *d) {
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "EnergieJour")->value(), 1750);
        EXPECT_EQ(Dans<QComboBox>(d, "PreReglages")->currentIndex(), 2);
    });
}

// Without a journal the goals are the run's: kept while it lasts, gone at the next start.
TEST_F(ObjectifsJournalTest, WithoutAJournalTheGoalsAreTheRunsAlone) {
    SansJournal();
    AppliquePreReglage(1, 1800);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 1800);
    Objectifs([](QWidget *d) {
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "EnergieJour")->value(), 1800);
        EXPECT_EQ(Dans<QComboBox>(d, "PreReglages")->currentIndex(), 1);
    });
    RedemarreAvecLocale("fran\xE7"
                        "ais",
                        ',');
    SansJournal();
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(JournalOuvert());
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Equilibre").glucides, 61.4f);
    EXPECT_FLOAT_EQ(EnergieJourCible(), 2000);
}

} // namespace
