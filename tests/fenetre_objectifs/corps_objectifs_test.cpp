// The body in the real goals dialog: the resting energy and the day's energy proposed, put into
// the energy field in the unit shown and applied with the rest; the body back at the next start
// and the weight typed noted as today's; what the formula does not cover said, nothing proposed;
// without a journal, the body lasts for the run.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <set>

#include "etat/journal_courant.h"
#include "etat/objectifs_courants.h"
#include "etat/rafraichissement.h"
#include "support/fenetres_fixture.h"

namespace {

struct TCorpsTape {
    bool homme;
    const char *age, *cm, *kg;
    int niveau; // 0 sedentary ... 2 moderately active ... 4 extra active
};
// A man of 30, 80 kg and 180 cm, moderately active (1.55).
constexpr TCorpsTape kHomme{true, "30", "180", "80", 2};

class CorpsObjectifsTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        Demarre(kUniteKcal);
    }
    static void Demarre(const std::string &unite) {
        FixeAujourdhui("2027-01-04");
        if (TAliment::UniteEnergie() != unite)
            Form1->EnergieEnExecute(Form1);
        ASSERT_EQ(TAliment::UniteEnergie(), unite);
        ASSERT_TRUE(QTest::qWaitFor([] { return JournalOuvert(); }));
    }
    void Redemarre() {
        RedemarreAvecLocale("fran\xE7"
                            "ais",
                            ',');
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        Demarre(kUniteKcal);
    }
    static void Objectifs(const std::function<void(QWidget *)> &geste) {
        SurDialogueDe("Objectifs", "DialogueObjectifs", geste);
    }
    static void Tape(QDoubleSpinBox *champ, const char *texte) {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
    // As a user gives a body: the sex clicked, the numbers typed, the level chosen by the arrows.
    static void Remplit(QWidget *d, const TCorpsTape &c) {
        QTest::mouseClick(Dans<QRadioButton>(d, c.homme ? "CorpsHomme" : "CorpsFemme"),
                          Qt::LeftButton);
        Tape(Dans<QDoubleSpinBox>(d, "CorpsAge"), c.age);
        Tape(Dans<QDoubleSpinBox>(d, "CorpsTaille"), c.cm);
        Tape(Dans<QDoubleSpinBox>(d, "CorpsPoids"), c.kg);
        auto *activite = Dans<QComboBox>(d, "CorpsActivite");
        activite->setFocus();
        QTest::keyClick(activite, Qt::Key_Home);
        for (int i = 0; i < c.niveau; ++i)
            QTest::keyClick(activite, Qt::Key_Down);
        ASSERT_EQ(activite->currentIndex(), c.niveau);
    }
    static QString Texte(QWidget *d, const char *nom) { return Dans<QLabel>(d, nom)->text(); }
    static double Energie(QWidget *d) { return Dans<QDoubleSpinBox>(d, "EnergieJour")->value(); }
};

// Mifflin–St Jeor for a man: 10 × 80 + 6.25 × 180 − 5 × 30 + 5 = 800 + 1125 − 150 + 5 = 1780 kcal
// at rest; moderately active, 1780 × 1.55 = 2759 kcal a day. Proposed only: the field takes it
// at the button, the goals at Appliquer. Then the program is started again: the body is there,
// and the weight typed is today's in the journal.
TEST_F(CorpsObjectifsTest, AManOfThirtyIsProposedHisDayAppliedAndKeptForTheNextStart) {
    Objectifs([&](QWidget *d) {
        auto *utiliser = Dans<QPushButton>(d, "UtiliserEnergie");
        EXPECT_FALSE(utiliser->isEnabled());
        Remplit(d, kHomme);
        EXPECT_EQ(Texte(d, "CorpsRepos"),
                  QStringLiteral("Énergie de repos (Mifflin–St Jeor) : 1780 kcal"));
        EXPECT_EQ(Texte(d, "CorpsProposee"),
                  QStringLiteral("Énergie de la journée proposée : 1780 × 1,55 = 2759 kcal"));
        EXPECT_EQ(Texte(d, "CorpsDescriptionActivite"),
                  QStringLiteral("Exercice modéré 3 à 5 jours par semaine"));
        EXPECT_DOUBLE_EQ(Energie(d), 2000);
        ASSERT_TRUE(utiliser->isEnabled());
        QTest::mouseClick(utiliser, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(Energie(d), 2759);
        EXPECT_TRUE(d->isVisible());
        EXPECT_FLOAT_EQ(EnergieJourCible(), 2000); // nothing applied yet
        EXPECT_FALSE(JournalCourant()->Corps().has_value());
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(EnergieJourCible(), 2759);
    EXPECT_FLOAT_EQ(JournalCourant()->ObjectifsAu("2027-01-04")->energieKcal, 2759);
    EXPECT_EQ(JournalCourant()->Poids("2027-01-04", "2027-01-04"),
              (std::vector<TPoidsJournal>{{"2027-01-04", 80}}));

    Redemarre();
    Objectifs([&](QWidget *d) {
        EXPECT_TRUE(Dans<QRadioButton>(d, "CorpsHomme")->isChecked());
        EXPECT_FALSE(Dans<QRadioButton>(d, "CorpsFemme")->isChecked());
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsAge")->value(), 30);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsTaille")->value(), 180);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsPoids")->value(), 80);
        EXPECT_EQ(Dans<QComboBox>(d, "CorpsActivite")->currentIndex(), 2);
        EXPECT_TRUE(Texte(d, "CorpsProposee").endsWith(QStringLiteral("= 2759 kcal")));
        EXPECT_DOUBLE_EQ(Energie(d), 2759);
    });
}

// In kJ (4.18 kJ a kcal): 1780 kcal is 7440.4 kJ at rest, shown 7440 kJ; 2759 kcal is
// 11532.62 kJ, proposed 11533 kJ, which the goals keep as 11533 / 4.18 = 2759.09 kcal.
TEST_F(CorpsObjectifsTest, InKilojoulesTheEnergyIsProposedAndUsedInKilojoules) {
    Demarre(kUniteKJ);
    Objectifs([&](QWidget *d) {
        Remplit(d, kHomme);
        EXPECT_TRUE(Texte(d, "CorpsRepos").endsWith(QStringLiteral(" : 7440 kJ")))
            << Texte(d, "CorpsRepos").toStdString();
        EXPECT_TRUE(Texte(d, "CorpsProposee").endsWith(QStringLiteral("7440 × 1,55 = 11533 kJ")))
            << Texte(d, "CorpsProposee").toStdString();
        QTest::mouseClick(Dans<QPushButton>(d, "UtiliserEnergie"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(Energie(d), 11533);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_NEAR(EnergieJourCible(), 11533 / 4.18, 1e-3);
}

// What the formula cannot take is said in words, and nothing is proposed: the energy field stays
// as it was. Each case changes one thing of the man above.
TEST_F(CorpsObjectifsTest, WhatTheFormulaDoesNotCoverIsSaidAndNothingIsProposed) {
    struct Cas {
        const char *champ, *texte, *dit;
    } const cas[] = {
        {"CorpsAge", "12", "un âge de 12 ans est hors de ce que la formule couvre (18 à 100 ans)"},
        {"CorpsAge", "101", "un âge de 101 ans est hors de ce que la formule couvre"},
        {"CorpsTaille", "250",
         "une taille de 250 cm est hors de ce que la formule couvre (120 à 230 cm)"},
        {"CorpsPoids", "25",
         "un poids de 25,0 kg est hors de ce que la formule couvre (30 à 300 kg)"},
        {"CorpsPoids", "0", "donnez votre poids"},
        {"CorpsAge", "0", "donnez votre âge"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " " + c.texte);
        Objectifs([&](QWidget *d) {
            Remplit(d, kHomme);
            ASSERT_TRUE(Dans<QPushButton>(d, "UtiliserEnergie")->isEnabled());
            Tape(Dans<QDoubleSpinBox>(d, c.champ), c.texte);
            EXPECT_EQ(Texte(d, "CorpsRepos"),
                      QStringLiteral("Énergie de repos (Mifflin–St Jeor) : \u2014"));
            const QString dit = Texte(d, "CorpsProposee");
            EXPECT_TRUE(dit.startsWith(QStringLiteral("Aucune énergie proposée : ")))
                << dit.toStdString();
            EXPECT_TRUE(dit.contains(QString::fromUtf8(c.dit))) << dit.toStdString();
            auto *utiliser = Dans<QPushButton>(d, "UtiliserEnergie");
            EXPECT_FALSE(utiliser->isEnabled());
            QTest::mouseClick(utiliser, Qt::LeftButton);
            EXPECT_DOUBLE_EQ(Energie(d), 2000);
        });
    }
    // Nothing given: every part missing said.
    Objectifs([&](QWidget *d) {
        EXPECT_EQ(Texte(d, "CorpsProposee"),
                  QStringLiteral("Aucune énergie proposée : choisissez femme ou homme ; donnez "
                                 "votre âge ; donnez votre taille ; donnez votre poids."));
    });
}

// In grams a day the day's energy is the grams': the proposal is shown, not usable.
TEST_F(CorpsObjectifsTest, InGramsADayTheProposalCannotBeUsed) {
    Objectifs([&](QWidget *d) {
        Remplit(d, kHomme);
        auto *utiliser = Dans<QPushButton>(d, "UtiliserEnergie");
        ASSERT_TRUE(utiliser->isEnabled());
        QTest::mouseClick(Dans<QRadioButton>(d, "EnGrammes"), Qt::LeftButton);
        EXPECT_FALSE(utiliser->isEnabled());
        EXPECT_FALSE(utiliser->toolTip().isEmpty());
        EXPECT_TRUE(Texte(d, "CorpsProposee").endsWith(QStringLiteral("= 2759 kcal")));
        QTest::mouseClick(Dans<QRadioButton>(d, "EnParts"), Qt::LeftButton);
        EXPECT_TRUE(utiliser->isEnabled());
    });
}

// The log's latest weight fills the field; applied unchanged it is not noted again, changed it
// is today's, the earlier weights left as they were.
TEST_F(CorpsObjectifsTest, TheWeightTypedIsNotedAsTodaysOnlyWhenItChanged) {
    JournalCourant()->FixePoids("2026-12-28", 81.5f);
    JournalCourant()->FixePoids("2027-01-01", 80.5f);
    const auto tous = [] { return JournalCourant()->Poids("2026-01-01", "2027-12-31"); };
    Objectifs([&](QWidget *d) {
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsPoids")->value(), 80.5);
        Remplit(d, {false, "41", "168", "80,5", 1});
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_EQ(tous(), (std::vector<TPoidsJournal>{{"2026-12-28", 81.5f}, {"2027-01-01", 80.5f}}));
    EXPECT_EQ(JournalCourant()->Corps(), (TCorpsJournal{TCorpsJournal::Femme, 41, 168, 1.375}));
    Objectifs([&](QWidget *d) {
        EXPECT_TRUE(Dans<QRadioButton>(d, "CorpsFemme")->isChecked());
        EXPECT_EQ(Dans<QComboBox>(d, "CorpsActivite")->currentIndex(), 1);
        Tape(Dans<QDoubleSpinBox>(d, "CorpsPoids"), "79,8");
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_EQ(tous(), (std::vector<TPoidsJournal>{
                          {"2026-12-28", 81.5f}, {"2027-01-01", 80.5f}, {"2027-01-04", 79.8f}}));
    // Cancelled, nothing is kept.
    Objectifs([&](QWidget *d) {
        Tape(Dans<QDoubleSpinBox>(d, "CorpsPoids"), "75");
        Tape(Dans<QDoubleSpinBox>(d, "CorpsAge"), "60");
        QTest::mouseClick(Dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    });
    EXPECT_EQ(tous().back(), (TPoidsJournal{"2027-01-04", 79.8f}));
    EXPECT_EQ(JournalCourant()->Corps()->ageAns, 41);
}

// Without a journal the body is the run's: back when the dialog opens again, gone at the next
// start.
TEST_F(CorpsObjectifsTest, WithoutAJournalTheBodyLastsForTheRun) {
    SansJournal();
    Objectifs([&](QWidget *d) {
        Remplit(d, kHomme);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    Objectifs([&](QWidget *d) {
        EXPECT_TRUE(Dans<QRadioButton>(d, "CorpsHomme")->isChecked());
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsAge")->value(), 30);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsPoids")->value(), 80);
        EXPECT_TRUE(Texte(d, "CorpsProposee").endsWith(QStringLiteral("= 2759 kcal")));
    });
    RedemarreAvecLocale("fran\xE7"
                        "ais",
                        ',');
    SansJournal();
    Objectifs([&](QWidget *d) {
        EXPECT_FALSE(Dans<QRadioButton>(d, "CorpsHomme")->isChecked());
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsAge")->value(), 0);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "CorpsPoids")->value(), 0);
    });
    EXPECT_FALSE(JournalOuvert());
}

// In English, the captions and the level's words; in both languages every mnemonic of the dialog
// is its own, and each of the body's takes the keys to its field.
TEST_F(CorpsObjectifsTest, CaptionsInBothLanguagesAndMnemonicsOfTheirOwn) {
    Objectifs([&](QWidget *d) { Remplit(d, kHomme); });
    for (langues langue : {francais, anglais}) {
        AppliqueLangue(Form1, langue);
        SCOPED_TRACE(langue == anglais ? "English" : "French");
        Objectifs([&](QWidget *d) {
            if (langue == anglais) {
                EXPECT_EQ(Dans<QGroupBox>(d, "VotreCorps")->title(), QStringLiteral("Your body"));
                Remplit(d, kHomme);
                EXPECT_EQ(Dans<QComboBox>(d, "CorpsActivite")->currentText(),
                          QStringLiteral("Moderately active"));
                EXPECT_EQ(Texte(d, "CorpsDescriptionActivite"),
                          QStringLiteral("Moderate exercise 3 to 5 days a week"));
                EXPECT_TRUE(Texte(d, "CorpsRepos")
                                .startsWith(QStringLiteral("Resting energy (Mifflin–St Jeor): ")));
                EXPECT_TRUE(Texte(d, "CorpsProposee")
                                .startsWith(QStringLiteral("The day's energy proposed: 1780 × ")));
                EXPECT_EQ(Dans<QPushButton>(d, "UtiliserEnergie")->text(),
                          QStringLiteral("&Use this energy"));
            }
            // Every mnemonic the dialog shows, once.
            std::multiset<QChar> lettres;
            const QRegularExpression mnemonique(QStringLiteral("&([^&])"));
            QStringList textes;
            for (auto *l : d->findChildren<QLabel *>())
                if (l->isVisibleTo(d))
                    textes << l->text();
            for (auto *b : d->findChildren<QAbstractButton *>())
                if (b->isVisibleTo(d))
                    textes << b->text();
            for (const QString &t : textes)
                for (const auto &m : mnemonique.globalMatch(t))
                    lettres.insert(m.captured(1).front().toLower());
            EXPECT_GE(lettres.size(), 12u);
            for (QChar c : lettres)
                EXPECT_EQ(lettres.count(c), 1u) << "&" << QString(c).toStdString();
            // Alt and the letter: the field its label names.
            const struct {
                const char *nom;
                Qt::Key francais, anglais;
            } touches[] = {{"CorpsAge", Qt::Key_E, Qt::Key_A},
                           {"CorpsTaille", Qt::Key_T, Qt::Key_H},
                           {"CorpsPoids", Qt::Key_O, Qt::Key_E},
                           {"CorpsActivite", Qt::Key_A, Qt::Key_V}};
            for (const auto &t : touches) {
                QTest::keyClick(d, langue == anglais ? t.anglais : t.francais, Qt::AltModifier);
                EXPECT_EQ(QApplication::focusWidget(), Dans<QWidget>(d, t.nom)) << t.nom;
            }
        });
    }
}

} // namespace
