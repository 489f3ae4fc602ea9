// The nutrient vocabulary: its table, the record's energy kept to the bit in 32-bit float steps,
// and every floor-1 consumer following a change of the energy table and nothing else.
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "equilibrage/equilibrage.h"
#include "equilibrage/suggestion.h"
#include "journee/journee.h"
#include "model/aliment.h"
#include "model/nutriments.h"
#include "objectifs/objectifs.h"

namespace {

class NutrimentsTest : public ::testing::Test {
protected:
    void SetUp() override { TAliment::UnitesParDefaut(); }
    void TearDown() override { TAliment::UnitesParDefaut(); }
};

TEST_F(NutrimentsTest, FourNutrientsInOrderAndOneTableOfFactors) {
    ASSERT_EQ(kNutriments.size(), kNombreNutriments);
    for (std::size_t i = 0; i < kNombreNutriments; ++i)
        EXPECT_EQ(Indice(kNutriments[i]), i);
    EXPECT_EQ(KcalParGramme(TNutriment::glucides), 4.0f);
    EXPECT_EQ(KcalParGramme(TNutriment::protides), 4.0f);
    EXPECT_EQ(KcalParGramme(TNutriment::lipides), 9.0f);
    EXPECT_EQ(KcalParGramme(TNutriment::fibres), 0.0f); // declared, counting no energy
    EXPECT_EQ(KjParKcal(), 4.18);
    // Fibre grams, even damaged ones, change neither energy nor shares.
    EXPECT_EQ(EnergieKcal(Grammes(10.0, 5.0, 2.0, std::nan(""))), EnergieKcal(Grammes(10.0, 5.0, 2.0)));
    EXPECT_EQ(PartsEnergie(Grammes(10.0, 5.0, 2.0, 30.0))[Indice(TNutriment::fibres)], 0);
    // No energy: no shares.
    EXPECT_EQ(PartsEnergie(Grammes(0.0, 0.0, 0.0, 12.0)), TParNutriment<double>{});
}

// The described steps, as a 32-bit float machine takes them: each product and sum rounded to
// float, the kJ energy rounded to float, then 0.01 added in double.
double EnergieDecrite(float g, float p, float l, bool kj) {
    volatile float e = 4.0f * g;
    e = e + 4.0f * p;
    e = e + 9.0f * l;
    if (kj)
        e = static_cast<float>(static_cast<double>(e) * 4.18);
    return static_cast<double>(e) + 0.01;
}

TEST_F(NutrimentsTest, TheRecordsEnergyAndSharesKeepTheirFloatStepsToTheBit) {
    std::mt19937 hasard(28);
    std::uniform_real_distribution<float> grammes(0, 1000);
    for (int i = 0; i < 20000; ++i) {
        const TAliment a("x", grammes(hasard), grammes(hasard), grammes(hasard) / 7, 100,
                         feculents);
        for (const bool kj : {false, true}) {
            TAliment::UniteEnergie() = kj ? kUniteKJ : kUniteKcal;
            const double e = EnergieDecrite(a.Glucides(), a.Protides(), a.Lipides(), kj);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(a.ValeurEnergetique()),
                      std::bit_cast<std::uint64_t>(e))
                << a.Glucides() << ' ' << a.Protides() << ' ' << a.Lipides() << ' ' << kj;
            const float f = kj ? static_cast<float>(9 * 4.18) : 9.0f;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(a.PourcentageLipides()),
                      std::bit_cast<std::uint64_t>(100.0 * a.Lipides() * f / e));
        }
    }
}

// What each consumer of floor 1 reports for one meal: 50 g of carbohydrate, 20 g of protein,
// 10 g of fat in 200 g of food.
struct TVu {
    double aliment;     // TAliment, kcal (less its 0.01)
    double alimentKj;   // TAliment, kJ (less its 0.01)
    double partAliment; // TAliment, share of fat by energy
    double journee;     // the day's totals
    double partJournee;
    double objectifs;   // goals given as grams
    double partObjectifs;
    double equilibre; // the balance solver's description of the meal
    double partEquilibre;
    double partCible; // the solver's target shares, for the same proportions
};

TVu Vu() {
    TVu v;
    const TAliment repas("Repas", 50, 20, 10, 200, tous_les_groupes);
    TAliment::UniteEnergie() = kUniteKcal;
    v.aliment = repas.ValeurEnergetique() - 0.01;
    v.partAliment = repas.PourcentageLipides();
    TAliment::UniteEnergie() = kUniteKJ;
    v.alimentKj = repas.ValeurEnergetique() - 0.01;

    TTableau_aliments table;
    table["Plat"] = repas.Contenu();
    TJournee journee = JourneeParDefaut(francais);
    journee.repas[0].aliments = {{"Plat", 200}};
    const TBilanJournee bilan = BilanJournee(journee, table);
    v.journee = bilan.journee.energieKcal;
    v.partJournee = bilan.journee.partLipides;

    v.objectifs = EnergieDeGrammes(50, 20, 10);
    v.partObjectifs = PartsDeGrammes(50, 20, 10)->lipides;

    TAlimentAEquilibrer aliment;
    aliment.glucides = 0.25;
    aliment.protides = 0.1;
    aliment.lipides = 0.05;
    aliment.grammes = 200;
    aliment.verrouille = true;
    TCibleEquilibre cible{50, 20, 10, 500};
    const TResultatEquilibre r = Equilibre({aliment}, cible);
    v.equilibre = r.energieKcal;
    v.partEquilibre = r.partLipides;
    v.partCible = (*PartsCible(cible))[2] * 100;
    return v;
}

TEST_F(NutrimentsTest, EveryConsumerFollowsAChangeOfTheEnergyTableAlone) {
    const TVu avant = Vu();
    // The oracle is the vocabulary itself, and the worked figures below.
    const auto verifie = [](const TVu &v, double kcal, double part) {
        EXPECT_NEAR(v.aliment, kcal, 1e-4);
        EXPECT_NEAR(v.alimentKj, kcal * KjParKcal(), 1e-3);
        EXPECT_NEAR(v.journee, kcal, 1e-9);
        EXPECT_NEAR(v.objectifs, kcal, 1e-9);
        EXPECT_NEAR(v.equilibre, kcal, 1e-9);
        EXPECT_NEAR(v.partAliment, part, 1e-3); // its energy holds 0.01 more
        EXPECT_NEAR(v.partJournee, part, 1e-9);
        EXPECT_NEAR(v.partObjectifs, part, 1e-9);
        EXPECT_NEAR(v.partEquilibre, part, 1e-9);
        EXPECT_NEAR(v.partCible, part, 1e-9);
    };
    const auto grammes = Grammes(50.0, 20.0, 10.0);
    {
        SCOPED_TRACE("4, 4, 9 kcal/g");
        EXPECT_EQ(EnergieKcal(grammes), 370);
        verifie(avant, EnergieKcal(grammes), PartsEnergie(grammes)[Indice(TNutriment::lipides)]);
    }
    {
        SCOPED_TRACE("fat at 8.8 kcal/g, 4.184 kJ a kcal");
        const TFacteursEnergieImposes imposes({{4, 4, 8.8f, 0}, 4.184});
        EXPECT_NEAR(EnergieKcal(grammes), 368, 1e-5);
        EXPECT_NEAR(PartsEnergie(grammes)[Indice(TNutriment::lipides)], 100 * 88 / 368.0, 1e-5);
        verifie(Vu(), EnergieKcal(grammes), PartsEnergie(grammes)[Indice(TNutriment::lipides)]);
    }
    {
        SCOPED_TRACE("carbohydrate at 3.75 kcal/g");
        const TFacteursEnergieImposes imposes({{3.75f, 4, 9, 0}, 4.18});
        EXPECT_EQ(EnergieKcal(grammes), 357.5);
        verifie(Vu(), EnergieKcal(grammes), PartsEnergie(grammes)[Indice(TNutriment::lipides)]);
    }
    // The table is back once the seam is gone.
    const TVu apres = Vu();
    EXPECT_EQ(apres.aliment, avant.aliment);
    EXPECT_EQ(apres.alimentKj, avant.alimentKj);
    EXPECT_EQ(apres.equilibre, avant.equilibre);
}

TEST_F(NutrimentsTest, TheSolverAimsAtTheSharesOfTheTableInUse) {
    // 100 g of sugar and 100 g of oil, free, aimed at the reference's proportions: the shares it
    // reaches are the table's shares of the reference, whatever the table.
    const TCibleEquilibre cible{61.4, 20.4, 18.2, 1000};
    TAlimentAEquilibrer sucre, huile, poulet;
    sucre.glucides = 1;
    sucre.grammes = 100;
    huile.lipides = 1;
    huile.grammes = 30;
    poulet.protides = 0.27;
    poulet.lipides = 0.036;
    poulet.grammes = 150;
    const std::vector<TAlimentAEquilibrer> repas = {sucre, huile, poulet};
    for (const float lipides : {9.0f, 8.0f}) {
        const TFacteursEnergieImposes imposes({{4, 4, lipides, 0}, 4.18});
        const TResultatEquilibre r = Equilibre(repas, cible);
        ASSERT_TRUE(r.atteint) << lipides;
        const auto visees = PartsEnergie(Grammes(61.4, 20.4, 18.2));
        EXPECT_NEAR(r.partLipides, visees[Indice(TNutriment::lipides)], kToleranceParts);
        EXPECT_NEAR(r.energieKcal, 1000, 1000 * kToleranceEnergie / 100);
        // The grams it proposes bring that energy by the table in use.
        double g = 0, p = 0, l = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const TAlimentAEquilibrer &a = repas[i];
            g += a.glucides * r.grammes[i];
            p += a.protides * r.grammes[i];
            l += a.lipides * r.grammes[i];
        }
        EXPECT_NEAR(EnergieKcal(Grammes(g, p, l)), r.energieKcal, 1e-6);
    }
}

} // namespace
