// The refresh hub without any window: the order of the refreshers, nothing before start-up,
// windows that are gone left out, the meal's followers and the links that the shell sets.
#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "etat/rafraichissement.h"

namespace {

// Tests the hub where windows register a callback under a rank and an owner QObject, and where
// AppliqueLangue sets the language and then runs those callbacks. The journal notes the name and
// the language at each call, so one comparison proves both the order and that the language had
// already changed. Initialise, the links and the language are shared by the whole process, so
// SetUp opens the start-up gate and TearDown puts all three back.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        Initialise = true;
        Traducteur::LangueCourante() = francais;
    }
    void TearDown() override {
        // The last test's links capture its local variables by reference, so they must not stay
        // set once it has ended.
        LiensFenetres() = TLiensFenetres();
        Initialise = false;
        Traducteur::LangueCourante() = francais;
    }

    // A window that notes its name in `journal` at each refresh.
    std::unique_ptr<QObject> Fenetre(TOrdreRafraichissement ordre, const std::string &nom) {
        auto fenetre = std::make_unique<QObject>();
        // The QObject is the owner that bounds the registration's life. The callback uses the
        // fixture's journal, so the fixture must outlive the window.
        InscritRafraichisseur(ordre, fenetre.get(), [this, nom](QObject *) {
            journal.push_back(nom + (Traducteur::LangueCourante() == anglais ? ":en" : ":fr"));
        });
        return fenetre;
    }

    std::vector<std::string> journal;
};

TEST_F(HubTest, RefreshesInTheOrderOfTheWindowsWhateverTheOrderTheyRegisteredIn) {
    using enum TOrdreRafraichissement;
    const auto jour = Fenetre(Ajouts, "jour");
    const auto rapport = Fenetre(Rapport, "rapport");
    const auto repas = Fenetre(Ajouts, "repas");
    const auto principale = Fenetre(Principale, "principale");
    const auto editeur = Fenetre(Editeur, "editeur");

    AppliqueLangue(nullptr, anglais);
    // principale registered fourth but comes first by rank. jour and repas share the rank Ajouts
    // and keep their order of registration.
    EXPECT_EQ(journal, (std::vector<std::string>{"principale:en", "editeur:en", "rapport:en",
                                                 "jour:en", "repas:en"}));
    EXPECT_EQ(Traducteur::LangueCourante(), anglais);
}

TEST_F(HubTest, DoesNothingBeforeTheStartUpHasEnded) {
    const auto principale = Fenetre(TOrdreRafraichissement::Principale, "principale");
    // Lowered after the registration, so only the refresh is held back.
    Initialise = false;
    AppliqueLangue(nullptr, anglais);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Traducteur::LangueCourante(), francais); // the language is not set either
}

TEST_F(HubTest, AWindowThatIsGoneIsNoLongerRefreshedAndTheSenderIsPassedOn) {
    auto editeur = Fenetre(TOrdreRafraichissement::Editeur, "editeur");
    QObject principale;
    QObject *recu = nullptr;
    InscritRafraichisseur(TOrdreRafraichissement::Principale, &principale,
                          [&recu](QObject *Sender) { recu = Sender; });
    // Destroying the owner is enough; nothing is unregistered by hand.
    editeur.reset();

    QObject emetteur;
    // French is already current, yet the refresher must still run.
    AppliqueLangue(&emetteur, francais);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(recu, &emetteur);
}

TEST_F(HubTest, TheMealsFollowersRunWhileTheirWindowLives) {
    int vus = 0;
    auto suiveur = std::make_unique<QObject>();
    InscritSuiviDuRepas(suiveur.get(), [&vus] { ++vus; });
    RafraichitSuivisDuRepas();
    EXPECT_EQ(vus, 1);
    suiveur.reset();
    RafraichitSuivisDuRepas();
    EXPECT_EQ(vus, 1);
}

TEST_F(HubTest, LinksDoNothingUntilTheShellSetsThemThenRunWithTheirArguments) {
    // Unset: no call fails, and without a main window no step is under way.
    DemandeChoixAliment(nullptr);
    SignaleRepasChange(nullptr);
    SignaleTableEditee(nullptr, nullptr);
    SignaleRapportFerme(nullptr);
    EXPECT_TRUE(EnModeChoix());

    std::vector<std::string> appels;
    TTableau_aliments table;
    QObject emetteur;
    TLiensFenetres &liens = LiensFenetres();
    // A wrong argument is noted as "?", so the final comparison checks the arguments as well as
    // the order of the calls.
    liens.choixAliment = [&](QObject *s) { appels.push_back(s == &emetteur ? "choix" : "?"); };
    liens.repasChange = [&](QObject *s) { appels.push_back(s == &emetteur ? "repas" : "?"); };
    liens.tableEditee = [&](QObject *s, TTableau_aliments *t) {
        appels.push_back(s == &emetteur && t == &table ? "table" : "?");
    };
    liens.rapportFerme = [&](QObject *s) { appels.push_back(s == &emetteur ? "rapport" : "?"); };
    liens.modeChoix = [] { return false; };

    DemandeChoixAliment(&emetteur);
    SignaleRepasChange(&emetteur);
    SignaleTableEditee(&emetteur, &table);
    SignaleRapportFerme(&emetteur);
    EXPECT_EQ(appels, (std::vector<std::string>{"choix", "repas", "table", "rapport"}));
    EXPECT_FALSE(EnModeChoix());
}

} // namespace
