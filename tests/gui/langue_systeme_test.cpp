// The language chosen from the user's real locale, and Qt's own texts in the interface language.
#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTest>

#include "plateforme/dialogue_fichier.h"
#include "plateforme/locale.h"
#include "support/fenetres_fixture.h"

namespace {

// One row of the table: the system locale to simulate, and the language and main window title that
// must follow from it.
struct CasLocale {
    const char *locale;
    langues attendue;
    const char *titre;
};

// Lets a failing case print its locale name instead of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const CasLocale &c) {
    return os << c.locale;
}

class LocaleSystemeTest : public FenetresTest, public ::testing::WithParamInterface<CasLocale> {
protected:
    // The simulated locale is process state, so it is withdrawn here even when the test has
    // failed.
    void TearDown() override {
        SimuleLocaleSysteme(std::nullopt);
        FenetresTest::TearDown();
    }
};

// The language's own name decides, not the locale's: French for every French-speaking country.
TEST_P(LocaleSystemeTest, TheLanguageOfTheLocaleChoosesTheInterface) {
    const CasLocale c = GetParam();
    // The fixture's windows already exist, so they are destroyed and made again. The locale must
    // be set before CreeFenetres, since the expectations are read straight after it.
    DetruitFenetres();
    ReinitialiseEtatModule();
    SimuleLocale(std::nullopt, ',');
    SimuleLocaleSysteme(std::string(c.locale));
    CreeFenetres();
    EXPECT_EQ(Traducteur::LangueCourante(), c.attendue);
    EXPECT_EQ(Form1->windowTitle(), QString::fromLatin1(c.titre));
}

// fr_CA and en_CA, then fr_CH and de_CH, share a country but not a result. German and "C" show
// that a language other than French gives English.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleSystemeTest,
                         ::testing::Values(CasLocale{"fr_FR", francais, "Nutrigon"},
                                           CasLocale{"fr_CA", francais, "Nutrigon"},
                                           CasLocale{"fr_CH", francais, "Nutrigon"},
                                           CasLocale{"fr_BE", francais, "Nutrigon"},
                                           CasLocale{"en_CA", anglais, "Mealgon"},
                                           CasLocale{"de_CH", anglais, "Mealgon"},
                                           CasLocale{"C", anglais, "Mealgon"}));

class TraductionsQtTest : public FenetresTest {
protected:
    // The buttons of the file error box shown by a save that fails.
    QString BoutonsDeLErreurDeFichier() {
        QStringList boutons;
        // Registered before the save, because the box opens during it. With no message box the
        // list stays empty and the comparison fails.
        SurProchainDialogue([&](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                for (QAbstractButton *b : boite->buttons())
                    boutons << b->text().remove(QLatin1Char('&'));
        });
        Form1->DialogueEnregistrer->FileName = Chemin(QStringLiteral("absent/f.ngon"));
        Form1->SauveSousExecute(Form1);
        ArreteAttentes();
        // The order of the buttons depends on the platform, so they are compared sorted.
        boutons.sort();
        return boutons.join(QLatin1Char(' '));
    }
};

TEST_F(TraductionsQtTest, TheFileErrorBoxSpeaksTheInterfaceLanguage) {
    const QString francais = QStringLiteral("Annuler OK");
    const QString anglais = QStringLiteral("Cancel OK");
    EXPECT_EQ(BoutonsDeLErreurDeFichier(), francais);
    // The second round shows that a language already left once can be put back.
    for (int tour = 0; tour < 2; ++tour) {
        Form1->Anglais->trigger();
        EXPECT_EQ(BoutonsDeLErreurDeFichier(), anglais) << tour;
        Form1->Francais->trigger();
        EXPECT_EQ(BoutonsDeLErreurDeFichier(), francais) << tour;
    }
    // An English user from the start.
    RedemarreAvecLocale("English", '.');
    EXPECT_EQ(BoutonsDeLErreurDeFichier(), anglais);
}

} // namespace
