// The meal on the module objects: steps of + and −, and grams set from elsewhere, always with
// TotalRepas = ResteRepas + AlimentChoisi.
#include <gtest/gtest.h>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/repas_courant.h"

namespace {

class RepasCourantTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseEtatModule();
        TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
        TableauDisponibles["Beurre"] = {0.5f, 0.7f, 82, 100, corps_gras};
    }
    void TearDown() override { ReinitialiseEtatModule(); }

    // Chooses a food at 0 g as the main window does in modify mode.
    static void Choisit(const std::string &nom) {
        AlimentChoisi = TAliment(*TableauDisponibles.find(nom));
        AlimentChoisi.FixeQuantite(0);
        ResteRepas = TotalRepas - AlimentChoisi;
    }

    // 50 g of bread chosen and stepped into the meal, as the main window does.
    static void PainChoisi() {
        Choisit("Pain");
        PasIncrement = 50;
        AugmenteQuantite();
        TableauRepas["Pain"] = AlimentChoisi.Contenu();
    }

    // Quantities start at a thousandth of a gram, never at 0: compare to a hundredth.
    static constexpr float kPres = 0.01f;

    static void ExpectTotalCoherent() {
        const TAliment attendu = ResteRepas + AlimentChoisi;
        EXPECT_FLOAT_EQ(TotalRepas.Quantite(), attendu.Quantite());
        EXPECT_FLOAT_EQ(TotalRepas.Glucides(), attendu.Glucides());
        EXPECT_FLOAT_EQ(TotalRepas.Lipides(), attendu.Lipides());
    }
};

TEST_F(RepasCourantTest, StepsMoveTheSelectedFoodByTheStepAndTheTotalFollows) {
    Choisit("Pain");
    PasIncrement = 50;
    AugmenteQuantite();
    AugmenteQuantite();
    EXPECT_NEAR(AlimentChoisi.Quantite(), 100, kPres);
    EXPECT_NEAR(AlimentChoisi.Glucides(), 55, kPres);
    ExpectTotalCoherent();
    PasIncrement = 10;
    DiminueQuantite();
    EXPECT_NEAR(AlimentChoisi.Quantite(), 90, kPres);
    ExpectTotalCoherent();
    // Never below a thousandth of a gram.
    for (int i = 0; i < 20; ++i)
        DiminueQuantite();
    EXPECT_FLOAT_EQ(AlimentChoisi.Quantite(), 0.001f);
    ExpectTotalCoherent();
}

// Grams typed for the selected food, then a step: it goes on from the typed grams.
TEST_F(RepasCourantTest, AStepAfterTypedGramsGoesOnFromThem) {
    PainChoisi();
    ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, false));
    ASSERT_TRUE(FixeGrammesAnnulable("Pain", 30, false));
    PasIncrement = 5;
    AugmenteQuantite();
    // 35 g of bread (55/8.5/1.2 per 100 g) and the 10 g of butter.
    EXPECT_NEAR(AlimentChoisi.Quantite(), 35, kPres);
    EXPECT_NEAR(AlimentChoisi.Glucides(), 19.25f, kPres);
    EXPECT_NEAR(TotalRepas.Quantite(), 45, kPres);
    EXPECT_NEAR(TotalRepas.Lipides(), 0.42f + 8.2f, kPres);
    ExpectTotalCoherent();
}

TEST_F(RepasCourantTest, GramsSetForAnotherFoodMoveTheRestOfTheMeal) {
    PainChoisi();

    // Modify mode: the butter joins the rest of the meal, the bread stays selected.
    ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, false));
    EXPECT_FLOAT_EQ(TableauRepas.at("Beurre").quantite, 10);
    EXPECT_NEAR(ResteRepas.Lipides(), 8.2f, kPres);
    EXPECT_NEAR(TotalRepas.Quantite(), 60, kPres);
    ExpectTotalCoherent();

    // Choose mode, begun as Choisit begins it: the meal before the choice is the whole meal.
    TotalAvantChoix = TotalRepas;
    ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 0, true));
    EXPECT_FALSE(TableauRepas.contains("Beurre"));
    EXPECT_FLOAT_EQ(TotalAvantChoix.Quantite(), TotalRepas.Quantite());
    EXPECT_NEAR(TotalRepas.Quantite(), 50, kPres);

    // A food in neither table changes nothing.
    EXPECT_FALSE(FixeGrammesAnnulable("Inconnu au bataillon", 10, true));
    EXPECT_NEAR(TotalRepas.Quantite(), 50, kPres);
}

} // namespace
