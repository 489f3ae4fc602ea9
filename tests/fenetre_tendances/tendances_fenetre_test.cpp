// The Trends window through the real windows over a journal of 30 generated days: the menu item
// and its shortcut, the averages and days in its labels, the period chooser, a day clicked or
// named opened in the Day window, the texts for a screen reader, the refreshes, the exports.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/periode_courante.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_tendances/FenetreTendances.h"
#include "fenetre_tendances/exports_tendances.h"
#include "fenetre_tendances/graphique_tendances.h"
#include "fenetre_tendances/jours_generes.h"
#include "model/nutriments.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"
#include "tendances/description_periode.h"

namespace {

class TendancesFenetreTest : public FenetresTest {
protected:
    void SetUp() override {
        FenetresTest::SetUp();
        FixeAujourdhui(generes::kAujourdhui);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        Form1->EnergieEnExecute(Form1); // kcal
        ASSERT_EQ(TAliment::UniteEnergie(), kUniteKcal);
        ASSERT_NE(JournalCourant(), nullptr);
        generes::Ecrit(*JournalCourant());
    }
    void TearDown() override {
        FixeAujourdhui({});
        FenetresTest::TearDown();
    }
    static TFenetreTendances *Ouvre() {
        Form1->findChild<QAction *>(QStringLiteral("Tendances"))->trigger();
        EXPECT_NE(FenetreTendances, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FenetreTendances));
        return FenetreTendances;
    }
    static QString Texte(const char *nom) {
        auto *l = FenetreTendances->findChild<QLabel *>(QString::fromLatin1(nom));
        EXPECT_NE(l, nullptr) << nom;
        return l ? l->text() : QString();
    }
    // A click in the chart at an image pixel.
    static void Clique(TPoint p) {
        TGraphiqueTendances *g = FenetreTendances->Graphique;
        const qreal r = g->devicePixelRatioF();
        QTest::mouseClick(g, Qt::LeftButton, {}, QPoint(int(p.x / r), int(p.y / r)));
    }
    // The energy figures fixed at the 4/4/9 kcal a gram the test's sums use.
    TFacteursEnergieImposes facteurs{{{4, 4, 9, 0}, 4.18}};
};

const QString U(const char *s) {
    return QString::fromUtf8(s);
}

TEST_F(TendancesFenetreTest, ToolsMenuItemAfterTheSeparatorWithCtrlT) {
    auto *outils = Form1->findChild<QMenu *>(QStringLiteral("MenuOutils"));
    QAction *tendances = Form1->findChild<QAction *>(QStringLiteral("Tendances"));
    ASSERT_NE(tendances, nullptr);
    EXPECT_EQ(outils->actions().back(), tendances);
    EXPECT_EQ(tendances->text(), U("&Tendances"));
    EXPECT_EQ(tendances->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    // No other command of the program takes the same keys.
    for (QAction *a : Form1->findChildren<QAction *>()) {
        if (a != tendances) {
            EXPECT_NE(a->shortcut(), tendances->shortcut()) << a->objectName().toStdString();
        }
    }
    auto *parametres = Form1->findChild<QMenu *>(QStringLiteral("MenuParametres"));
    QAction *periode = Form1->findChild<QAction *>(QStringLiteral("PeriodeSurLeTriangle"));
    ASSERT_NE(periode, nullptr);
    EXPECT_EQ(parametres->actions().back(), periode);
    EXPECT_TRUE(periode->isCheckable());
    EXPECT_FALSE(periode->isChecked());
    Form1->Anglais->trigger();
    EXPECT_EQ(tendances->text(), U("&Trends"));
    EXPECT_EQ(periode->text(), U("Show the &period on the triangle"));
    // The keys open the window from the main one.
    ASSERT_TRUE(RendActive(Form1));
    QTest::keyClick(Form1->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_NE(FenetreTendances, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return FenetreTendances->isVisible(); }));
}

TEST_F(TendancesFenetreTest, LabelsGiveThePeriodsAveragesAndDaysLogged) {
    Ouvre();
    // The last 30 days: 12 days of A and 12 of B average 300 g of carbohydrate, 90 of protein
    // and 60 of fat, 1200 + 360 + 540 = 2100 kcal against 1800: 57, 17 and 26 % of it.
    EXPECT_EQ(Texte("MoyenneEnergie"),
              U("Énergie : 2100 kcal par jour en moyenne, objectif 1800 kcal (+16,7 %)"));
    EXPECT_EQ(Texte("MoyenneParts"),
              U("Glucides 57 %, protides 17 %, lipides 26 % (objectifs 50 %, 20 %, 30 %)"));
    EXPECT_EQ(Texte("MoyenneFibres"), U("Fibres : 25,0 g par jour en moyenne (objectif 25 g)"));
    EXPECT_EQ(Texte("JoursNotes"), U("Jours notés : 24 sur 30"));
    EXPECT_FALSE(FenetreTendances->PoidsTendances->isVisible()); // no weight logged
    EXPECT_EQ(FenetreTendances->ChoixPeriode->currentIndex(), 1);
    EXPECT_EQ(FenetreTendances->DebutPeriode->date(), QDate(2027, 1, 2));
    EXPECT_EQ(FenetreTendances->FinPeriode->date(), QDate(2027, 1, 31));
    // A (2030 kcal, its shares near 50/20/30) is nearest the goals, B furthest: their first days.
    EXPECT_TRUE(FenetreTendances->JourPlusProche->text().startsWith(U("2 janvier : 2030 kcal")));
    EXPECT_TRUE(FenetreTendances->JourPlusLoin->text().startsWith(U("3 janvier : 2170 kcal")));
    // The chart is said in words, as the period's sentence.
    const QString phrase = FenetreTendances->Graphique->accessibleDescription();
    EXPECT_TRUE(phrase.startsWith(U("30 jours, du 2 au 31 janvier (24 jours notés sur 30) : "
                                    "2\u00A0100 kcal par jour en moyenne, 17 % au-dessus de "
                                    "l'objectif ; glucides 57 %, protides 17 %, lipides 26 %")))
        << phrase.toStdString();
    EXPECT_FALSE(FenetreTendances->Graphique->accessibleName().isEmpty());
    for (QWidget *w : FenetreTendances->findChildren<QWidget *>()) {
        if ((qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w) ||
             qobject_cast<QDateEdit *>(w)) &&
            w->parentWidget() == FenetreTendances) {
            EXPECT_FALSE(w->accessibleDescription().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(TendancesFenetreTest, ThePeriodChosenIsTheOneShown) {
    Ouvre();
    // The last 7 days: from the 25th, the 27th not logged, A on the 25th (the 20th day logged).
    FenetreTendances->ChoixPeriode->setCurrentIndex(0);
    emit FenetreTendances->ChoixPeriode->activated(0);
    EXPECT_EQ(Texte("JoursNotes"), U("Jours notés : 6 sur 7"));
    EXPECT_EQ(FenetreTendances->DebutPeriode->date(), QDate(2027, 1, 25));
    EXPECT_EQ(FenetreTendances->Bilan().jours.size(), 7u);
    // An end before the start: the period between them, its dates shown in order.
    FenetreTendances->FinPeriode->setDate(QDate(2027, 1, 3));
    EXPECT_EQ(FenetreTendances->ChoixPeriode->currentIndex(), 4);
    EXPECT_EQ(FenetreTendances->DebutPeriode->date(), QDate(2027, 1, 3));
    EXPECT_EQ(FenetreTendances->FinPeriode->date(), QDate(2027, 1, 25));
    // Two dates: a day of each kind.
    FenetreTendances->DebutPeriode->setDate(QDate(2027, 1, 2));
    FenetreTendances->FinPeriode->setDate(QDate(2027, 1, 3));
    EXPECT_EQ(PeriodeChoisie().debut, "2027-01-02");
    EXPECT_EQ(PeriodeChoisie().fin, "2027-01-03");
    EXPECT_EQ(Texte("JoursNotes"), U("Jours notés : 2 sur 2"));
    EXPECT_EQ(Texte("MoyenneEnergie"),
              U("Énergie : 2100 kcal par jour en moyenne, objectif 1800 kcal (+16,7 %)"));
    // More than the journal reads at once: refused, the dates shown come back.
    FenetreTendances->DebutPeriode->setDate(QDate(2000, 1, 1));
    EXPECT_EQ(PeriodeChoisie().debut, "2027-01-02");
    EXPECT_EQ(FenetreTendances->DebutPeriode->date(), QDate(2027, 1, 2));
    EXPECT_TRUE(FenetreTendances->windowTitle().contains(U("Du 2 au 3 janvier")));
}

TEST_F(TendancesFenetreTest, AClickOnADaysBarOpensItInTheDayWindow) {
    Ouvre();
    const Dessin::TCadreTendances &cadre = FenetreTendances->Graphique->Cadre();
    ASSERT_EQ(cadre.jours, 30u);
    for (const int i : {8, 29}) {
        const TJourPeriode &jour = FenetreTendances->Bilan().jours[std::size_t(i)];
        Clique({Dessin::CentreJour(cadre, std::size_t(i)),
                Dessin::YEnergie(cadre, jour.totaux.energieKcal) + 3});
        ASSERT_NE(FenetreJournee, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([] { return FenetreJournee->isVisible(); }));
        EXPECT_EQ(DateJourneeCourante(), generes::Date(i));
        EXPECT_EQ(JourneeCourante().repas.size(), 2u); // the day's two meals, as written
    }
    // Beside the plot, nothing opens.
    Clique({cadre.gauche - 5, cadre.basEnergie - 2});
    EXPECT_EQ(DateJourneeCourante(), generes::Date(29));
    // The day furthest from the goals, by its button.
    FenetreTendances->JourPlusLoin->click();
    EXPECT_EQ(DateJourneeCourante(), generes::Date(1));
}

TEST_F(TendancesFenetreTest, ShownAgainOnLanguageUnitAndJournalChanges) {
    Ouvre();
    Form1->Anglais->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return Texte("JoursNotes") == U("Days logged: 24 of 30"); }));
    EXPECT_TRUE(FenetreTendances->Graphique->accessibleDescription().startsWith(
        U("30 days, from 2 to 31 January")));
    Form1->EnergieEnExecute(Form1); // kJ: 2100 kcal are 8778 kJ
    ASSERT_EQ(TAliment::UniteEnergie(), kUniteKJ);
    ASSERT_TRUE(QTest::qWaitFor([] { return Texte("MoyenneEnergie").contains(U("8778 kJ")); }))
        << Texte("MoyenneEnergie").toStdString();
    // Days written while the window is closed are there when it shows again.
    FenetreTendances->close();
    JournalCourant()->RemplaceJour(JourDe(generes::Date(2), 2000, 300, 90, 60, 25.0f));
    JournalCourant()->FixePoids("2027-01-30", 81.5f);
    JournalCourant()->FixePoids("2027-01-31", 81.1f);
    Ouvre();
    EXPECT_EQ(Texte("JoursNotes"), U("Days logged: 25 of 30"));
    // Two weights of the last days: their average, said as fewer than 7 days of them.
    EXPECT_TRUE(FenetreTendances->PoidsTendances->isVisible());
    EXPECT_EQ(Texte("PoidsTendances"),
              U("Fewer than 7 days of weights: 81,3 kg on average over 2 weigh-ins"));
}

} // namespace
