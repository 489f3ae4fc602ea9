// "Balance this meal" on a day of the journal already begun: it aims at the rest of the day (the
// day's total reaches its goals), or at the week (the last 7 days' mean reaches them), or at the
// meal alone; and the Day window says today's aim for the week.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/objectifs_courants.h"
#include "etat/rafraichissement.h"
#include "fenetre_equilibre/equilibre_fixture.h"
#include "fenetre_journee/FenetreJournee.h"
#include "journal/dates.h"
#include "tendances/bilan_periode.h"

namespace {

constexpr char kAujourdhui[] = "2027-01-10";

class ViseeEquilibreTest : public EquilibreTest {
protected:
    void SetUp() override {
        EquilibreTest::SetUp();
        FixeAujourdhui(kAujourdhui);
        MontreFenetreJournee(Form1);
        ASSERT_TRUE(JourneeAuJournal());
    }
    // Breakfast eaten, then lunch the current and last meal of the day, of foods that can take
    // any shares within their bounds.
    static void MatinPuisDejeuner(float pain, float beurre) {
        Repas({{"Pain blanc", pain}, {"Beurre doux", beurre}});
        SignaleRepasChange(nullptr);
        FenetreJournee->Choisit(1);
        ASSERT_TRUE(RetireRepasDuJour(3));
        ASSERT_TRUE(RetireRepasDuJour(2));
        Repas({{"Poulet", 100},
               {"Sucre", 50},
               {"Huile d'olive", 20},
               {"Pain blanc", 100},
               {"Pomme crue", 150}});
        SignaleRepasChange(nullptr);
    }
    // The dialog with its aim chosen, applied.
    static void EquilibreVers(int choix, QString *explication = nullptr) {
        Equilibre([&](QWidget *d) {
            auto *vise = Dans<QComboBox>(d, "VisePour");
            ASSERT_NE(vise, nullptr);
            vise->setCurrentIndex(choix);
            if (explication)
                *explication = Dans<QLabel>(d, "ExplicationVisee")->text();
            QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
        });
    }
    static TTotaux Journee() { return BilanJournee(JourneeCourante(), TableauDisponibles).journee; }
};

TEST_F(ViseeEquilibreTest, TheRestOfTheDayBringsTheDaysTotalToItsGoals) {
    ASSERT_TRUE(FixeEnergieDuJour(1200));
    MatinPuisDejeuner(100, 30); // about 480 kcal
    QString explication;
    EquilibreVers(0, &explication);
    EXPECT_TRUE(explication.contains(QStringLiteral("reste de la journée")))
        << explication.toStdString();
    const TTotaux jour = Journee();
    const TPartsEnergie objectifs = PartsCibles();
    EXPECT_NEAR(jour.energieKcal, 1200, 12);
    EXPECT_NEAR(jour.partGlucides, objectifs.glucides, 1);
    EXPECT_NEAR(jour.partProtides, objectifs.protides, 1);
    EXPECT_NEAR(jour.partLipides, objectifs.lipides, 1);
    // Written as it was applied.
    EXPECT_EQ(BilanJournee(JourneeCourante(), TableauDisponibles).repas.size(), 2u);
}

TEST_F(ViseeEquilibreTest, ADayAlreadyOverItsTargetSaysSo) {
    ASSERT_TRUE(FixeEnergieDuJour(800));
    MatinPuisDejeuner(250, 60); // about 1100 kcal
    QString explication;
    Equilibre([&](QWidget *d) {
        explication = Dans<QLabel>(d, "ExplicationVisee")->text();
        EXPECT_EQ(Dans<QDoubleSpinBox>(d, "EnergieVisee")->value(), 0);
        // The meal alone: its own balance at the energy given, as without a day.
        Dans<QComboBox>(d, "VisePour")->setCurrentIndex(2);
        EXPECT_GT(Dans<QDoubleSpinBox>(d, "EnergieVisee")->value(), 0);
    });
    EXPECT_TRUE(explication.contains(QStringLiteral("dépasse déjà"))) << explication.toStdString();
}

TEST_F(ViseeEquilibreTest, AimingAtTheWeekBringsTheSevenDaysMeanToTheGoals) {
    // Six days before, each 2000 kcal a little short of carbohydrate and over in fat (49 / 17 / 34
    // % of its energy), written as another day of the journal would be.
    {
        TJournal *journal = JournalCourant();
        ASSERT_NE(journal, nullptr);
        const TCompositionJournal jourType{24.5f, 8.5f, 0.34f * 200 / 9, std::nullopt, feculents};
        for (int j = 1; j <= 6; ++j) {
            const std::string date = DateDecalee(kAujourdhui, -j);
            const TChangement repas = journal->AjouteRepas(date, "Tout", 100);
            journal->AjouteEntree(repas.id, "Jour type", 1000, jourType);
        }
    }
    MatinPuisDejeuner(250, 40); // about 950 kcal: lunch can bring the rest
    // The Day window says today's aim and why.
    FenetreJournee->Rafraichit();
    ASSERT_TRUE(FenetreJournee->ViseeJour->isVisible());
    EXPECT_TRUE(FenetreJournee->ViseeJour->text().startsWith(QStringLiteral("Visée du jour")))
        << FenetreJournee->ViseeJour->text().toStdString();
    EquilibreVers(1);
    // The week's mean, as the Trends compute it, on the goals within a point.
    const TPeriode semaine = PeriodeFinissantLe(TDureePeriode::Semaine, kAujourdhui);
    const TBilanPeriode bilan =
        BilanPeriode(semaine, JournalCourant()->Periode(semaine.debut, semaine.fin), PartsCibles());
    ASSERT_EQ(bilan.joursNotes, 7);
    const TPartsEnergie objectifs = PartsCibles();
    EXPECT_NEAR(bilan.moyenne.partGlucides, objectifs.glucides, 1);
    EXPECT_NEAR(bilan.moyenne.partProtides, objectifs.protides, 1);
    EXPECT_NEAR(bilan.moyenne.partLipides, objectifs.lipides, 1);
    // Today itself leans the other way to make up.
    EXPECT_GT(Journee().partGlucides, objectifs.glucides);
}

// An energy typed under Ajuste is the meal's own aim: the meal alone is chosen, at that energy;
// the rest of the day stays one choice away.
TEST_F(ViseeEquilibreTest, AnEnergyTypedUnderAjusteAimsAtTheMealAlone) {
    MatinPuisDejeuner(100, 10);
    Form1->AjusteValEn->setText(QStringLiteral("650"));
    Equilibre([](QWidget *d) {
        EXPECT_EQ(Dans<QComboBox>(d, "VisePour")->currentIndex(), 2);
        EXPECT_EQ(Dans<QDoubleSpinBox>(d, "EnergieVisee")->value(), 650);
        Dans<QComboBox>(d, "VisePour")->setCurrentIndex(0);
        EXPECT_NE(Dans<QDoubleSpinBox>(d, "EnergieVisee")->value(), 650);
    });
}

TEST_F(ViseeEquilibreTest, WithoutAnotherMealEatenTheMealAloneAsBefore) {
    Repas({{"Poulet", 100}, {"Pomme crue", 150}});
    SignaleRepasChange(nullptr);
    Equilibre([](QWidget *d) {
        EXPECT_EQ(d->findChild<QComboBox *>(QStringLiteral("VisePour")), nullptr);
    });
}

} // namespace
