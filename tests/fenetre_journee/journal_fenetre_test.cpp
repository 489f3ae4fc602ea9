// Working by the day with the journal, through the real Day and meal windows: nothing to save,
// dates, copies to a date, day files put into the journal, another copy's changes, a journal
// that cannot be used, and a write that fails.
#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>

#include "app/arguments.h"
#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/rafraichissement.h"
#include "etat/vos_aliments.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "journal/ouverture.h"
#include "journal/sqlite.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

constexpr char kLundi[] = "2027-01-04";

class JournalFenetreTest : public FenetresTest {
protected:
    void SetUp() override {
        FenetresTest::SetUp();
        FixeAujourdhui(kLundi);
        Demarre();
    }
    void Demarre() {
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        TTableau_aliments aliments = TableauDisponibles;
        aliments["Pain"] = {49, 9, 3.2f, 100, feculents};
        aliments["Beurre"] = {0.6f, 0.9f, 81, 100, corps_gras};
        aliments["Steak"] = {0, 26, 10, 100, aliments_protidiques};
        FixeAliments(aliments);
        Form1->EnergieEnExecute(Form1); // kcal
    }
    // Quit and start again, the same food table, nothing saved by hand.
    void Redemarre() {
        RedemarreAvecLocale("fran\xE7"
                            "ais",
                            ',');
        FixeAujourdhui(kLundi);
        Demarre();
    }
    static void Ouvre() {
        Form1->findChild<QAction *>(QStringLiteral("Journee"))->trigger();
        ASSERT_NE(FenetreJournee, nullptr);
        ASSERT_TRUE(FenetreJournee->isVisible());
    }
    // A food's grams set as the meal window sets them, its change then signalled.
    static bool Mange(const char *nom, float grammes) {
        const bool fait = FixeGrammesAnnulable(nom, grammes, true);
        SignaleRepasChange(nullptr);
        return fait;
    }
    static float Grammes(const char *nom) {
        const auto e = TableauRepas.find(nom);
        return e == TableauRepas.end() ? 0 : e->second.quantite;
    }
    // Breakfast of bread and butter, then lunch current, of steak.
    static void PetitDejeunerEtDejeuner() {
        Ouvre();
        ASSERT_EQ(JourneeCourante().courant, 0u);
        ASSERT_TRUE(Mange("Pain", 60));
        ASSERT_TRUE(Mange("Beurre", 10));
        FenetreJournee->Choisit(1);
        ASSERT_TRUE(Mange("Steak", 120));
    }
    // The journal's day at `date`, read by another connection, as another copy would.
    TJourJournal Lu(const std::string &date) { return AutreCopie()->Jour(date); }
    std::unique_ptr<TJournal> AutreCopie() {
        TOuvertureJournal o = OuvreJournal(CheminJournalParDefaut());
        EXPECT_TRUE(o.journal) << o.detail;
        return std::move(o.journal);
    }
    // A meal's foods and grams, in name order (the meal state's).
    static std::vector<std::pair<std::string, float>> Aliments(const TRepasJournal &r) {
        std::vector<std::pair<std::string, float>> v;
        for (const TEntreeJournal &e : r.entrees)
            v.emplace_back(e.nom, e.grammes);
        std::sort(v.begin(), v.end());
        return v;
    }
    // Answers the next date dialog with `date` and what `geste` does to it, then OK.
    static void RepondDate(const std::string &date, std::function<void(QWidget *)> geste = {}) {
        SurProchainDialogue([date, geste](QWidget *d) {
            auto *calendrier = d->findChild<QCalendarWidget *>(QStringLiteral("CalendrierDate"));
            ASSERT_NE(calendrier, nullptr) << d->objectName().toStdString();
            calendrier->setSelectedDate(
                QDate::fromString(QString::fromStdString(date), Qt::ISODate));
            if (geste)
                geste(d);
            d->findChild<QPushButton *>(QStringLiteral("DateOk"))->click();
        });
    }
};

TEST_F(JournalFenetreTest, EveryChangeIsKeptWithoutSavingAndNothingIsAskedAtQuit) {
    PetitDejeunerEtDejeuner();
    EXPECT_EQ(DateJourneeCourante(), kLundi);
    // Written as it was typed, seen by another copy.
    const TJourJournal lu = Lu(kLundi);
    ASSERT_EQ(lu.repas.size(), 4u);
    EXPECT_EQ(Aliments(lu.repas[0]),
              (std::vector<std::pair<std::string, float>>{{"Beurre", 10}, {"Pain", 60}}));
    EXPECT_EQ(Aliments(lu.repas[1]), (std::vector<std::pair<std::string, float>>{{"Steak", 120}}));
    // A share typed and a meal renamed go there too.
    ASSERT_TRUE(FixePartDuJour(3, 5));
    ASSERT_TRUE(RenommeRepasDuJour(3, "Go\xFB"
                                      "ter"));
    EXPECT_EQ(Lu(kLundi).repas[3].nom, "Go\xFB"
                                       "ter");
    // Nothing to save: quitting asks nothing.
    EXPECT_TRUE(Questions([] { Form1->close(); }, {{QMessageBox::Cancel, {}, {}}}).isEmpty());
    EXPECT_FALSE(Form1->isVisible());

    // Started again: the day is back as it was left, the next meal to eat current.
    Redemarre();
    Ouvre();
    const TJournee j = JourneeCourante();
    ASSERT_EQ(j.repas.size(), 4u);
    EXPECT_EQ(j.repas[3].nom, "Go\xFB"
                              "ter");
    EXPECT_FLOAT_EQ(j.repas[3].part, 5);
    EXPECT_EQ(j.courant, 2u);
    FenetreJournee->Choisit(0);
    EXPECT_FLOAT_EQ(Grammes("Pain"), 60);
    EXPECT_FLOAT_EQ(Grammes("Beurre"), 10);
}

TEST_F(JournalFenetreTest, DaysByDateWithTheArrowsTodayAndTheCalendar) {
    PetitDejeunerEtDejeuner();
    auto *precedent = FenetreJournee->JourPrecedent;
    ASSERT_TRUE(precedent->isVisible());
    EXPECT_FALSE(FenetreJournee->AujourdhuiJour->isEnabled());
    // The day before: a day never written, its meals empty, the meal state empty too.
    QTest::mouseClick(precedent, Qt::LeftButton);
    EXPECT_EQ(DateJourneeCourante(), "2027-01-03");
    EXPECT_TRUE(TableauRepas.empty());
    EXPECT_EQ(FenetreJournee->DateJour->date(), QDate(2027, 1, 3));
    EXPECT_TRUE(FenetreJournee->windowTitle().contains(QStringLiteral("3 janvier 2027")));
    EXPECT_TRUE(FenetreJournee->AujourdhuiJour->isEnabled());
    // Only looking writes nothing.
    EXPECT_FALSE(Lu("2027-01-03").existe);
    // By the keyboard: Alt+Right, the next day.
    QTest::keyClick(FenetreJournee, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(DateJourneeCourante(), kLundi);
    // Back on a day, the next meal to eat is the current one: dinner.
    EXPECT_EQ(JourneeCourante().courant, 2u);
    ASSERT_EQ(JourneeCourante().repas[1].aliments.size(), 1u);
    // A date typed in the field; then Today.
    FenetreJournee->DateJour->setDate(QDate(2026, 12, 25));
    EXPECT_EQ(DateJourneeCourante(), "2026-12-25");
    QTest::mouseClick(FenetreJournee->AujourdhuiJour, Qt::LeftButton);
    EXPECT_EQ(DateJourneeCourante(), kLundi);
    EXPECT_FLOAT_EQ(JourneeCourante().repas[1].aliments[0].grammes, 120);
    // The calendar marks the day that holds foods, not the others.
    QCalendarWidget *calendrier = FenetreJournee->DateJour->calendarWidget();
    calendrier->setCurrentPage(2027, 1);
    EXPECT_EQ(calendrier->dateTextFormat(QDate(2027, 1, 4)).fontWeight(), QFont::Bold);
    EXPECT_NE(calendrier->dateTextFormat(QDate(2027, 1, 3)).fontWeight(), QFont::Bold);
}

TEST_F(JournalFenetreTest, CopyToPutsTheMealOrTheDayAtAnotherDateAskingBeforeReplacing) {
    PetitDejeunerEtDejeuner();
    FenetreJournee->Choisit(0);
    // Breakfast to the next day (proposed): that day shown, breakfast its current meal.
    RepondDate("2027-01-05");
    QTest::mouseClick(FenetreJournee->CopieVersJour, Qt::LeftButton);
    ASSERT_EQ(DateJourneeCourante(), "2027-01-05");
    TJourJournal mardi = Lu("2027-01-05");
    ASSERT_EQ(mardi.repas.size(), 4u);
    EXPECT_EQ(Aliments(mardi.repas[0]),
              (std::vector<std::pair<std::string, float>>{{"Beurre", 10}, {"Pain", 60}}));
    EXPECT_TRUE(mardi.repas[1].entrees.empty());
    // More bread on Tuesday; copying Monday's breakfast again asks, and Cancel keeps Tuesday's.
    FenetreJournee->Choisit(0);
    ASSERT_TRUE(Mange("Pain", 90));
    QTest::mouseClick(FenetreJournee->AujourdhuiJour, Qt::LeftButton);
    FenetreJournee->Choisit(0);
    RepondDate("2027-01-05");
    const QStringList questions =
        Questions([] { QTest::mouseClick(FenetreJournee->CopieVersJour, Qt::LeftButton); },
                  {{QMessageBox::NoButton, QStringLiteral("Annuler"), {}}});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.front().contains(QStringLiteral("Petit")));
    EXPECT_EQ(DateJourneeCourante(), kLundi);
    EXPECT_EQ(Lu("2027-01-05").repas[0].entrees[0].grammes, 90);
    // The whole day to a date holding nothing: no question, every meal there.
    RepondDate("2027-01-08", [](QWidget *d) {
        d->findChild<QRadioButton *>(QStringLiteral("CopieJournee"))->setChecked(true);
    });
    QTest::mouseClick(FenetreJournee->CopieVersJour, Qt::LeftButton);
    EXPECT_EQ(DateJourneeCourante(), "2027-01-08");
    const TJourJournal vendredi = Lu("2027-01-08"), lundi = Lu(kLundi);
    ASSERT_EQ(vendredi.repas.size(), lundi.repas.size());
    for (std::size_t i = 0; i < lundi.repas.size(); ++i)
        EXPECT_EQ(Aliments(vendredi.repas[i]), Aliments(lundi.repas[i])) << i;
}

TEST_F(JournalFenetreTest, ADayFileGoesIntoTheJournalAtItsDate) {
    const QString fichier = Chemin(QStringLiteral("mercredi.jour"));
    ASSERT_TRUE(EcritFichier(fichier, "Nutrigon journ\xC3\xA9"
                                      "e 2\ndate;2027-01-06\nenergie;1800\ncourant;0\n"
                                      "repas;60;1;Matin\nCaviar;20;4;25;18;0;\n"
                                      "repas;40;1;Soir\nPain;80;50;10;2;2;3.5\n"));
    Ouvre();
    // The file's date proposed; taken as it is.
    QString propose;
    SurProchainDialogue([&propose](QWidget *d) {
        propose = d->findChild<QCalendarWidget *>(QStringLiteral("CalendrierDate"))
                      ->selectedDate()
                      .toString(Qt::ISODate);
        d->findChild<QPushButton *>(QStringLiteral("DateOk"))->click();
    });
    ASSERT_TRUE(OuvreJournee(fichier));
    EXPECT_EQ(propose, QStringLiteral("2027-01-06"));
    EXPECT_EQ(DateJourneeCourante(), "2027-01-06");
    const TJourJournal mercredi = Lu("2027-01-06");
    EXPECT_EQ(mercredi.energieCible, 1800);
    ASSERT_EQ(mercredi.repas.size(), 2u);
    // The file's composition, not the table's (its bread differs), and a food the table lacks.
    EXPECT_EQ(mercredi.repas[1].entrees[0].pour100g.glucides, 50);
    EXPECT_EQ(mercredi.repas[0].entrees[0].nom, "Caviar");
    EXPECT_FLOAT_EQ(Grammes("Caviar"), 20);

    // Again at a date that holds foods: asked, and Cancel leaves that date as it was.
    RepondDate("2027-01-06");
    const QStringList questions =
        Questions([&] { EXPECT_FALSE(OuvreJournee(fichier)); },
                  {{QMessageBox::NoButton, QStringLiteral("Annuler"), {}}});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.front().contains(QStringLiteral("6 janvier 2027")));
    EXPECT_EQ(Lu("2027-01-06"), mercredi);
}

TEST_F(JournalFenetreTest, AMealComposedBeforeTheDayWindowJoinsToday) {
    ASSERT_TRUE(FixeGrammesAnnulable("Steak", 150, false));
    Ouvre();
    EXPECT_FLOAT_EQ(Grammes("Steak"), 150);
    const TJourJournal lu = Lu(kLundi);
    ASSERT_FALSE(lu.repas.empty());
    EXPECT_EQ(Aliments(lu.repas[0]), (std::vector<std::pair<std::string, float>>{{"Steak", 150}}));
}

TEST_F(JournalFenetreTest, UndoInTheMealIsWrittenToo) {
    PetitDejeunerEtDejeuner();
    ASSERT_TRUE(Mange("Steak", 200));
    EXPECT_EQ(Lu(kLundi).repas[1].entrees[0].grammes, 200);
    ASSERT_TRUE(AnnuleChangementRepas(true));
    SignaleRepasChange(nullptr);
    EXPECT_FLOAT_EQ(Grammes("Steak"), 120);
    EXPECT_EQ(Lu(kLundi).repas[1].entrees[0].grammes, 120);
}

TEST_F(JournalFenetreTest, AnotherCopysChangesShowWhenTheWindowComesBack) {
    PetitDejeunerEtDejeuner();
    {
        auto autre = AutreCopie();
        const TJourJournal lu = autre->Jour(kLundi);
        autre->AjouteEntree(lu.repas[1].id, "Riz", 150, {28, 2.7f, 0.3f, 1.4f, feculents});
        autre->FixePart(lu.repas[3].id, 15);
    }
    // This copy writes a change of its own meanwhile: the other's stay.
    ASSERT_TRUE(Mange("Steak", 100));
    ASSERT_TRUE(RendActive(Form1));
    ASSERT_TRUE(RendActive(FenetreJournee));
    ASSERT_TRUE(QTest::qWaitFor([] { return Grammes("Riz") == 150; }));
    EXPECT_FLOAT_EQ(Grammes("Steak"), 100);
    EXPECT_FLOAT_EQ(JourneeCourante().repas[3].part, 15);
}

TEST_F(JournalFenetreTest, AWriteThatFailsLeavesTheDayAsItWasAndSaysSo) {
    PetitDejeunerEtDejeuner();
    // The database refuses every write from now on, as a read-only disk would.
    JournalCourant()->Base().Execute("PRAGMA query_only = 1");
    QString message;
    SurProchainDialogue([&message](QWidget *d) {
        if (auto *boite = qobject_cast<QMessageBox *>(d))
            message = boite->text();
    });
    EXPECT_FALSE(FixePartDuJour(0, 40));
    EXPECT_FLOAT_EQ(JourneeCourante().repas[0].part, 25);
    ASSERT_TRUE(Mange("Steak", 300));
    // The meal back to what the journal holds.
    EXPECT_FLOAT_EQ(Grammes("Steak"), 120);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.contains(QString::fromStdString(CheminJournalParDefaut())));
    EXPECT_TRUE(message.contains(QStringLiteral("reste telle qu'elle était")));
    ArreteAttentes();
    EXPECT_EQ(Lu(kLundi).repas[1].entrees[0].grammes, 120);
}

// What is at the journal's path decides: kept aside and a new journal, or none for the run;
// either way the user is told where and why, and the Day window still works.
TEST_F(JournalFenetreTest, AJournalThatCannotBeReadIsSaidAndKeptAside) {
    const struct {
        const char *quoi;
        std::function<void(const QString &)> prepare;
        const char *raison;
        bool auJournal;
    } cas[] = {
        {"random bytes",
         [](const QString &chemin) { ASSERT_TRUE(EcritFichier(chemin, QByteArray(5000, '\x5A'))); },
         "ce n'est pas une base de données SQLite", true},
        {"a folder", [](const QString &chemin) { ASSERT_TRUE(QDir().mkpath(chemin)); },
         "ce n'est pas un fichier", true},
        {"a later version",
         [](const QString &chemin) {
             TOuvertureJournal o = OuvreJournal(chemin.toStdString());
             ASSERT_TRUE(o.journal);
             o.journal->Base().Execute("PRAGMA user_version = 99");
         },
         "version plus récente", false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        ReinitialiseJournal();
        ReinitialiseJournee();
        FixeAujourdhui(kLundi);
        const QString dossier =
            Chemin(QStringLiteral("donnees-%1").arg(QString::number(qHash(QLatin1String(c.quoi)))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dossier));
        ASSERT_TRUE(QDir().mkpath(dossier + QStringLiteral("/Nutrigon")));
        const QString chemin = dossier + QStringLiteral("/Nutrigon/journal.sqlite");
        c.prepare(chemin);
        QString message;
        SurProchainDialogue([&message](QWidget *d) {
            if (auto *boite = qobject_cast<QMessageBox *>(d))
                message = boite->text();
        });
        Ouvre();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
        EXPECT_TRUE(message.contains(chemin)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.raison))) << message.toStdString();
        EXPECT_EQ(JourneeAuJournal(), c.auJournal);
        if (c.auJournal) {
            EXPECT_TRUE(
                QFile::exists(chemin + QStringLiteral(".damaged-") + QString::fromLatin1(kLundi)));
        }
        // The day is worked either way.
        ASSERT_TRUE(FixeGrammesAnnulable("Pain", 50, true));
        EXPECT_FLOAT_EQ(Grammes("Pain"), 50);
        FenetreJournee->close();
    }
}

} // namespace

namespace {

TEST_F(JournalFenetreTest, YourFoodsComeFromTheJournalMealByMeal) {
    PetitDejeunerEtDejeuner();
    std::vector<std::string> tous;
    for (const TAlimentFrequent &a : VosAliments())
        tous.push_back(a.nom);
    std::sort(tous.begin(), tous.end());
    EXPECT_EQ(tous, (std::vector<std::string>{"Beurre", "Pain", "Steak"}));
    // The next morning: breakfast's foods only, for breakfast.
    QTest::mouseClick(FenetreJournee->JourSuivant, Qt::LeftButton);
    ASSERT_EQ(JourneeCourante().courant, 0u);
    std::vector<std::string> matin;
    for (const TAlimentFrequent &a : VosAlimentsDuRepasCourant())
        matin.push_back(a.nom);
    std::sort(matin.begin(), matin.end());
    EXPECT_EQ(matin, (std::vector<std::string>{"Beurre", "Pain"}));
}

} // namespace

namespace {

TEST_F(JournalFenetreTest, TheDaysWeightIsKeptByDate) {
    Ouvre();
    QDoubleSpinBox *poids = FenetreJournee->PoidsJour;
    ASSERT_TRUE(poids->isVisible());
    EXPECT_EQ(poids->text(), QStringLiteral("\u2014"));
    poids->setValue(72.4);
    auto pesees = AutreCopie()->Poids(kLundi, kLundi);
    ASSERT_EQ(pesees.size(), 1u);
    EXPECT_FLOAT_EQ(pesees.front().kg, 72.4f);
    // Another date has none; back, the weight is there.
    QTest::mouseClick(FenetreJournee->JourPrecedent, Qt::LeftButton);
    EXPECT_EQ(poids->value(), 0);
    QTest::mouseClick(FenetreJournee->JourSuivant, Qt::LeftButton);
    EXPECT_NEAR(poids->value(), 72.4, 1e-4);
    // Back to "—": no weight that day.
    poids->setValue(0);
    EXPECT_TRUE(AutreCopie()->Poids(kLundi, kLundi).empty());
}

} // namespace

namespace {

// `nutrigon FILE.jour`: the file's day offered at its date, then shown in the Day window.
TEST_F(JournalFenetreTest, ADayFileOnTheCommandLineIsPutAtItsDate) {
    const QString fichier = Chemin(QStringLiteral("jeudi.jour"));
    ASSERT_TRUE(EcritFichier(fichier, "Nutrigon journ\xC3\xA9"
                                      "e 2\ndate;2026-12-31\nenergie;2000\ncourant;0\n"
                                      "repas;100;1;Midi\nPain;80;50;10;2;2;3.5\n"));
    const TArguments arguments = AnalyseArguments({QStringLiteral("nutrigon"), fichier});
    ASSERT_EQ(arguments.journee, fichier);
    QString question;
    SurProchainDialogue([&question](QWidget *d) {
        question = d->objectName();
        d->findChild<QPushButton *>(QStringLiteral("DateOk"))->click();
    });
    OuvreDocumentsDemandes(arguments);
    EXPECT_EQ(question, QStringLiteral("ImporteJournee"));
    ASSERT_NE(FenetreJournee, nullptr);
    EXPECT_TRUE(FenetreJournee->isVisible());
    EXPECT_EQ(DateJourneeCourante(), "2026-12-31");
    EXPECT_EQ(Lu("2026-12-31").repas.at(0).entrees.at(0).grammes, 80);
    // Today was not touched.
    EXPECT_FALSE(Lu(kLundi).existe);
}

} // namespace

namespace {

// Copy to… by the keyboard alone: its mnemonic, a day further in the calendar, Enter.
TEST_F(JournalFenetreTest, CopyToByTheKeyboardAlone) {
    PetitDejeunerEtDejeuner();
    FenetreJournee->Choisit(0);
    ASSERT_TRUE(RendActive(FenetreJournee));
    SurProchainDialogue([](QWidget *d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("CopieVers"));
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(d->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Right); // the day after the one proposed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(FenetreJournee->windowHandle(), Qt::Key_P, Qt::AltModifier);
    // A button's mnemonic clicks it once its press has shown.
    EXPECT_TRUE(QTest::qWaitFor([] { return DateJourneeCourante() == "2027-01-06"; }));
    ArreteAttentes();
    EXPECT_EQ(Aliments(Lu("2027-01-06").repas.at(0)),
              (std::vector<std::pair<std::string, float>>{{"Beurre", 10}, {"Pain", 60}}));
}

} // namespace
