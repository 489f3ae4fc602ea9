// The goals' arithmetic: shares of energy to the reference food of 100 g and back, grams a day,
// and the presets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "objectifs/objectifs.h"

namespace {

TEST(Objectifs, TheReferencePresetGivesBackTheBuiltInReference) {
    const TPreReglage &reference = PreReglages().front();
    EXPECT_NEAR(reference.parts.glucides, 50.02, 0.01);
    EXPECT_NEAR(reference.parts.protides, 16.62, 0.01);
    EXPECT_NEAR(reference.parts.lipides, 33.36, 0.01);
    const auto food = ReferencePourParts(reference.parts);
    ASSERT_TRUE(food);
    EXPECT_NEAR(food->glucides, 61.4, 1e-4);
    EXPECT_NEAR(food->protides, 20.4, 1e-4);
    EXPECT_NEAR(food->lipides, 18.2, 1e-4);
    EXPECT_EQ(food->quantite, 100);
    EXPECT_EQ(food->groupe, 1);
}

TEST(Objectifs, SharesBecomeA100GramFoodWithTheseSharesOfEnergy) {
    const TPartsEnergie cas[] = {{40, 25, 35}, {45, 25, 30},       {100, 0, 0},
                                 {0, 0, 100},  {33.3, 33.3, 33.4}, {55, 15, 30}};
    for (const TPartsEnergie &p : cas) {
        SCOPED_TRACE(testing::Message() << p.glucides << "/" << p.protides << "/" << p.lipides);
        ASSERT_TRUE(PartsValides(p));
        const auto food = ReferencePourParts(p);
        ASSERT_TRUE(food);
        EXPECT_NEAR(food->glucides + food->protides + food->lipides, 100, 1e-3);
        const auto retour = PartsDe(*food);
        ASSERT_TRUE(retour);
        EXPECT_NEAR(retour->glucides, p.glucides, 1e-4);
        EXPECT_NEAR(retour->protides, p.protides, 1e-4);
        EXPECT_NEAR(retour->lipides, p.lipides, 1e-4);
        // The food's shares are the same goals; a tenth of a point moved are others.
        EXPECT_TRUE(MemesParts(*retour, p));
        EXPECT_FALSE(MemesParts(*retour, {p.glucides + 0.1, p.protides - 0.1, p.lipides}));
    }
}

TEST(Objectifs, SharesThatDoNotMakeAHundredOrAreNoNumbersAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TPartsEnergie cas[] = {{50, 20, 29},  {50, 20, 31}, {-10, 60, 50},
                                 {nan, 50, 50}, {inf, 0, 0},  {120, -10, -10}};
    for (const TPartsEnergie &p : cas) {
        SCOPED_TRACE(testing::Message() << p.glucides << "/" << p.protides << "/" << p.lipides);
        EXPECT_FALSE(PartsValides(p));
        EXPECT_FALSE(ReferencePourParts(p));
    }
    // One decimal typed in each of three fields may leave the sum a little off.
    EXPECT_TRUE(PartsValides({33.33, 33.33, 33.33}));
}

TEST(Objectifs, GramsADayGiveTheirSharesAndEnergyAndBack) {
    // 250 g, 90 g, 70 g: 1000 + 360 + 630 = 1990 kcal.
    EXPECT_DOUBLE_EQ(EnergieDeGrammes(250, 90, 70), 1990);
    const auto p = PartsDeGrammes(250, 90, 70);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->glucides, 100 * 1000 / 1990.0, 1e-9);
    EXPECT_NEAR(p->lipides, 100 * 630 / 1990.0, 1e-9);
    double g = 0, pr = 0, l = 0;
    GrammesPourParts(*p, 1990, g, pr, l);
    EXPECT_NEAR(g, 250, 1e-9);
    EXPECT_NEAR(pr, 90, 1e-9);
    EXPECT_NEAR(l, 70, 1e-9);
    EXPECT_FALSE(PartsDeGrammes(0, 0, 0));
    EXPECT_FALSE(PartsDeGrammes(-1, 50, 50));
    EXPECT_FALSE(PartsDeGrammes(std::numeric_limits<double>::infinity(), 1, 1));
}

TEST(Objectifs, EveryPresetIsValidAndNamedInBothLanguages) {
    ASSERT_GE(PreReglages().size(), 3u);
    for (const TPreReglage &r : PreReglages()) {
        EXPECT_TRUE(PartsValides(r.parts)) << r.anglais;
        EXPECT_STRNE(r.francais, r.anglais);
    }
}

// Shares shown to one decimal still make 100, so that the goals' own display can be applied:
// 250/90/70 g a day are 50.25/18.09/31.66 %, which plain rounding makes 100.1 %.
TEST(Objectifs, SharesRoundedToTenthsStillMakeAHundred) {
    const auto grammes = PartsDeGrammes(250, 90, 70);
    ASSERT_TRUE(grammes);
    const struct {
        TPartsEnergie parts, attendu;
    } cas[] = {
        {*grammes, {50.2, 18.1, 31.7}},
        {PreReglages().front().parts, {50.0, 16.6, 33.4}},
        {{40, 25, 35}, {40, 25, 35}},
        {{100.0 / 3, 100.0 / 3, 100.0 / 3}, {33.4, 33.3, 33.3}}, // a tie: G first
        {{10.04, 10.04, 79.92}, {10.1, 10.0, 79.9}},
        {{0.04, 0.04, 99.92}, {0.1, 0.0, 99.9}},
        {{100, 0, 0}, {100, 0, 0}},
        // Shares that do not make 100 are just rounded.
        {{60.04, 20.06, 23.44}, {60.0, 20.1, 23.4}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.parts.glucides << "/" << c.parts.protides << "/"
                                        << c.parts.lipides);
        const TPartsEnergie r = PartsArrondies(c.parts);
        EXPECT_NEAR(r.glucides, c.attendu.glucides, 1e-9);
        EXPECT_NEAR(r.protides, c.attendu.protides, 1e-9);
        EXPECT_NEAR(r.lipides, c.attendu.lipides, 1e-9);
        if (PartsValides(c.parts)) {
            EXPECT_NEAR(r.Somme(), 100, 1e-9);
            EXPECT_TRUE(PartsValides(r));
        }
    }
}

} // namespace
