// The day of the run and the meal state: the current meal is held once, so the day read at any
// moment has the meal's foods as they are, with no step to bring them in.
#include <gtest/gtest.h>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/journee_courante.h"
#include "journee/format_journee.h"

namespace {

class JourneeCouranteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseEtatModule();
        TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
        TableauDisponibles["Beurre"] = {0.5f, 0.7f, 82, 100, corps_gras};
        TableauDisponibles["Riz"] = {28, 2.7f, 0.3f, 100, feculents};
        // Breakfast of bread and caviar (which the table lacks), dinner of rice.
        const TLectureJournee lue = LitJournee("Nutrigon journ\xC3\xA9"
                                               "e 1\nenergie;2000\ncourant;0\n"
                                               "repas;50;2;Matin\nPain;60\nCaviar;20\n"
                                               "repas;50;1;Soir\nRiz;200\n");
        ASSERT_EQ(lue.erreur, TErreurJournee::Aucune);
        RemplaceJournee(lue.journee);
    }
    void TearDown() override { ReinitialiseEtatModule(); }

    static std::vector<std::pair<std::string, float>> Aliments(std::size_t repas) {
        std::vector<std::pair<std::string, float>> aliments;
        const TJournee journee = JourneeCourante();
        for (const TLigneRepas &l : journee.repas.at(repas).aliments)
            aliments.emplace_back(l.nom, l.grammes);
        return aliments;
    }
};

using TLignes = std::vector<std::pair<std::string, float>>;

TEST_F(JourneeCouranteTest, EveryChangeOfTheMealIsInTheDayAtOnce) {
    EXPECT_EQ(Aliments(0), (TLignes{{"Pain", 60}, {"Caviar", 20}}));
    ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, true));
    EXPECT_EQ(Aliments(0), (TLignes{{"Beurre", 10}, {"Pain", 60}, {"Caviar", 20}}));
    // With the table's composition, as exact as the table holds it.
    EXPECT_NE(TexteJournee().find("\nBeurre;10;0.5;0.7;82;3;\n"), std::string::npos);
    ASSERT_TRUE(FixeGrammesAnnulable("Pain", 0, true));
    EXPECT_EQ(Aliments(0), (TLignes{{"Beurre", 10}, {"Caviar", 20}}));
    ASSERT_TRUE(AnnuleChangementRepas(true));
    EXPECT_EQ(Aliments(0), (TLignes{{"Beurre", 10}, {"Pain", 60}, {"Caviar", 20}}));

    // Another meal current: the first keeps its foods, the second's are the meal state's.
    ASSERT_TRUE(ChoisitRepasDuJour(1));
    EXPECT_EQ(Aliments(0), (TLignes{{"Beurre", 10}, {"Pain", 60}, {"Caviar", 20}}));
    ASSERT_TRUE(FixeGrammesAnnulable("Riz", 150, true));
    EXPECT_EQ(Aliments(1), (TLignes{{"Riz", 150}}));
    // Removing the current meal gives the meal state the one taking its place.
    ASSERT_TRUE(RetireRepasDuJour(1));
    EXPECT_FLOAT_EQ(TableauRepas.at("Pain").quantite, 60);
    EXPECT_EQ(Aliments(0), (TLignes{{"Beurre", 10}, {"Pain", 60}, {"Caviar", 20}}));
}

} // namespace
