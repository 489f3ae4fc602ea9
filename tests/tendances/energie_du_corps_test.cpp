// The Mifflin–St Jeor resting energy against values worked by hand, and the activity levels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tendances/energie_du_corps.h"

namespace {

TEST(EnergieDuCorpsTest, TheRestingEnergyOfWorkedBodies) {
    const struct {
        TCorps corps;
        double kcal;
    } cas[] = {
        // A man of 30, 80 kg, 180 cm: 800 + 1,125 - 150 + 5 = 1,780.
        {{TSexe::Homme, 30, 80, 180}, 1780},
        // A woman of 25, 60 kg, 165 cm: 600 + 1,031.25 - 125 - 161 = 1,345.25.
        {{TSexe::Femme, 25, 60, 165}, 1345.25},
        // A woman of 35, 68 kg, 165 cm: 680 + 1,031.25 - 175 - 161 = 1,375.25.
        {{TSexe::Femme, 35, 68, 165}, 1375.25},
        // A man of 50, 100 kg, 175 cm: 1,000 + 1,093.75 - 250 + 5 = 1,848.75.
        {{TSexe::Homme, 50, 100, 175}, 1848.75},
        // A woman of 70, 55 kg, 155 cm: 550 + 968.75 - 350 - 161 = 1,007.75.
        {{TSexe::Femme, 70, 55, 155}, 1007.75},
    };
    for (const auto &c : cas) {
        const auto kcal = EnergieDeRepos(c.corps);
        ASSERT_TRUE(kcal) << c.kcal;
        EXPECT_DOUBLE_EQ(*kcal, c.kcal);
    }
    // The same body a man and a woman: 166 kcal apart.
    TCorps corps{TSexe::Homme, 40, 70, 170};
    const double homme = *EnergieDeRepos(corps);
    corps.sexe = TSexe::Femme;
    EXPECT_DOUBLE_EQ(homme - *EnergieDeRepos(corps), 166);
}

TEST(EnergieDuCorpsTest, BodiesOutsideWhatTheEquationIsForGiveNothing) {
    const TCorps dehors[] = {
        {TSexe::Homme, 17, 70, 170},           {TSexe::Homme, 101, 70, 170},
        {TSexe::Femme, 30, 29, 170},           {TSexe::Femme, 30, 301, 170},
        {TSexe::Femme, 30, 70, 119},           {TSexe::Femme, 30, 70, 231},
        {TSexe::Femme, std::nan(""), 70, 170}, {TSexe::Femme, 30, INFINITY, 170},
    };
    for (const TCorps &c : dehors) {
        EXPECT_FALSE(EnergieDeRepos(c)) << c.ageAns << " " << c.kg << " " << c.cm;
        EXPECT_FALSE(EnergieDuJourDuCorps(c, 0));
    }
    EXPECT_TRUE(EnergieDeRepos({TSexe::Femme, 18, 30, 120}));
    EXPECT_TRUE(EnergieDeRepos({TSexe::Homme, 100, 300, 230}));
}

TEST(EnergieDuCorpsTest, EachLevelOfActivityMultipliesTheRestingEnergy) {
    const double facteurs[] = {1.2, 1.375, 1.55, 1.725, 1.9};
    // The man of 30, 80 kg, 180 cm (1,780 kcal at rest) at each level.
    const double jours[] = {2136, 2447.5, 2759, 3070.5, 3382};
    const TCorps homme{TSexe::Homme, 30, 80, 180};
    std::set<std::string> noms;
    for (std::size_t n = 0; n < kNombreNiveauxActivite; ++n) {
        EXPECT_DOUBLE_EQ(NiveauxActivite()[n].facteur, facteurs[n]);
        EXPECT_NEAR(*EnergieDuJourDuCorps(homme, n), jours[n], 1e-9);
        for (langues l : {francais, anglais}) {
            EXPECT_FALSE(DescriptionNiveauActivite(n, l).empty());
            noms.insert(NomNiveauActivite(n, l));
        }
    }
    EXPECT_EQ(noms.size(), 2 * kNombreNiveauxActivite);
    EXPECT_EQ(NomNiveauActivite(2, francais), "Mod\xE9r\xE9ment actif");
    EXPECT_EQ(NomNiveauActivite(2, anglais), "Moderately active");
    EXPECT_EQ(DescriptionNiveauActivite(0, francais), "Peu ou pas d'exercice, un travail assis");
    EXPECT_FALSE(EnergieDuJourDuCorps(homme, kNombreNiveauxActivite));
    EXPECT_EQ(NomNiveauActivite(kNombreNiveauxActivite, anglais), "");
}

} // namespace
