// "Your foods" of the run: each list asked of its source once until a change is signalled, the
// current meal's by its name while the user works by the day, and a new version for each new list.
#include <gtest/gtest.h>

#include <stdexcept>

#include "etat/etat_module.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/vos_aliments.h"
#include "journee/format_journee.h"

namespace {

using TListe = std::vector<TAlimentFrequent>;

class VosAlimentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseEtatModule();
        FixeSourceVosAliments([this] {
            ++demandesTous;
            return TListe{{"Pain complet", 5 + changes}, {"Riz", 2}};
        });
        FixeSourceVosAlimentsDuRepas([this](const std::string &nom) {
            demandesRepas.push_back(nom);
            if (nom == "Matin")
                return TListe{{"Pain complet", 4}, {"Beurre", 3}};
            return TListe{{"Riz", 2}};
        });
    }
    void TearDown() override { ReinitialiseEtatModule(); }

    // A day of two meals, the first current, the user working by the day.
    static void JourneeActiveDeDeuxRepas() {
        const TLectureJournee lue = LitJournee("Nutrigon journ\xC3\xA9"
                                               "e 1\nenergie;2000\ncourant;0\n"
                                               "repas;50;0;Matin\nrepas;50;0;Soir\n");
        ASSERT_EQ(lue.erreur, TErreurJournee::Aucune);
        // The run's own day, as without a journal.
        SansJournal();
        RemplaceJournee(lue.journee);
        ActiveJournee();
    }

    int demandesTous = 0;
    int changes = 0; // what the all-meals source adds to its first count
    std::vector<std::string> demandesRepas;
};

TEST_F(VosAlimentsTest, EachListIsAskedOnceAGeneration) {
    const std::uint64_t generation = GenerationVosAliments();
    EXPECT_EQ(VosAliments(), (TListe{{"Pain complet", 5}, {"Riz", 2}}));
    EXPECT_EQ(VosAliments(), (TListe{{"Pain complet", 5}, {"Riz", 2}}));
    EXPECT_EQ(VosAlimentsDuRepas("Matin"), (TListe{{"Pain complet", 4}, {"Beurre", 3}}));
    EXPECT_EQ(VosAlimentsDuRepas("Soir"), (TListe{{"Riz", 2}}));
    EXPECT_EQ(VosAlimentsDuRepas("Matin").size(), 2u);
    const TFoisAliments avant = FoisVosAliments();
    EXPECT_EQ(FoisVosAliments().version, avant.version);
    ASSERT_NE(avant.aliments, nullptr);
    EXPECT_EQ(*avant.aliments, VosAliments());
    EXPECT_EQ(demandesTous, 1);
    EXPECT_EQ(demandesRepas, (std::vector<std::string>{"Matin", "Soir"}));

    // A change: the next use asks again and gets the new list, under a new version.
    changes = 1;
    SignaleVosAlimentsChanges();
    EXPECT_EQ(GenerationVosAliments(), generation + 1);
    EXPECT_EQ(demandesTous, 1); // not before it is used
    EXPECT_EQ(VosAliments().front().fois, 6);
    EXPECT_NE(FoisVosAliments().version, avant.version);
    EXPECT_EQ(VosAlimentsDuRepas("Matin").size(), 2u);
    EXPECT_EQ(demandesTous, 2);
    EXPECT_EQ(demandesRepas, (std::vector<std::string>{"Matin", "Soir", "Matin"}));
}

// While the day is not worked on there is no meal name: the list of all meals. Then the current
// meal's name chooses the list, and another meal made current another list and version.
TEST_F(VosAlimentsTest, TheCurrentMealsListByItsName) {
    EXPECT_EQ(NomDuRepasCourant(), std::nullopt);
    EXPECT_EQ(VosAlimentsDuRepasCourant(), VosAliments());
    EXPECT_EQ(FoisVosAlimentsDuRepasCourant().version, FoisVosAliments().version);
    EXPECT_TRUE(demandesRepas.empty());

    JourneeActiveDeDeuxRepas();
    EXPECT_EQ(NomDuRepasCourant(), std::optional<std::string>("Matin"));
    EXPECT_EQ(VosAlimentsDuRepasCourant(), (TListe{{"Pain complet", 4}, {"Beurre", 3}}));
    const std::uint64_t matin = FoisVosAlimentsDuRepasCourant().version;
    ASSERT_TRUE(ChoisitRepasDuJour(1));
    EXPECT_EQ(NomDuRepasCourant(), std::optional<std::string>("Soir"));
    EXPECT_EQ(VosAlimentsDuRepasCourant(), (TListe{{"Riz", 2}}));
    const std::uint64_t soir = FoisVosAlimentsDuRepasCourant().version;
    EXPECT_NE(soir, matin);
    EXPECT_NE(soir, FoisVosAliments().version);
    // Back to the first meal: its list as kept, asked once.
    ASSERT_TRUE(ChoisitRepasDuJour(0));
    EXPECT_EQ(FoisVosAlimentsDuRepasCourant().version, matin);
    EXPECT_EQ(demandesRepas, (std::vector<std::string>{"Matin", "Soir"}));
}

// No source, a source that fails, and a reset: nothing taken, and versions that never repeat.
TEST_F(VosAlimentsTest, NothingWithoutASourceOrWhenItFails) {
    const std::uint64_t avant = FoisVosAliments().version;
    FixeSourceVosAliments([]() -> TListe { throw std::runtime_error("journal absent"); });
    EXPECT_TRUE(VosAliments().empty());
    EXPECT_NE(FoisVosAliments().version, avant);

    ReinitialiseVosAliments();
    EXPECT_EQ(GenerationVosAliments(), 0u);
    EXPECT_TRUE(VosAliments().empty());
    EXPECT_TRUE(VosAlimentsDuRepas("Matin").empty());
    EXPECT_GT(FoisVosAliments().version, avant);
    EXPECT_EQ(demandesTous, 1);
    EXPECT_TRUE(demandesRepas.empty());
}

} // namespace
