/*
 * Pins down the arithmetic of one food: its energy, the shares of its nutrients, rescaling to a
 * new quantity, and sums and differences. The energy unit and the percentage base are static
 * settings of TAliment, changed through references, so one assignment alters the results of foods
 * that already exist. The fixture therefore restores the defaults around each test, and the
 * parameterised suites derive from it to get the same reset. Expected values carry a 0.01 that is
 * part of both energy and mass, which keeps the shares adding up to slightly under 100.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "model/aliment.h"

namespace {

class AlimentTest : public ::testing::Test {
protected:
    void SetUp() override { TAliment::UnitesParDefaut(); }
    void TearDown() override { TAliment::UnitesParDefaut(); }
    static TAliment Equilibre() {
        return TAliment("Equilibre", 61.4f, 20.4f, 18.2f, 100, laitages);
    }
};

TEST_F(AlimentTest, DefaultFoodIsUnknownAndEmpty) {
    TAliment a;
    EXPECT_EQ(a.Nom(), "Inconnu");
    EXPECT_EQ(a.Glucides(), 0.0f);
    EXPECT_EQ(a.Protides(), 0.0f);
    EXPECT_EQ(a.Lipides(), 0.0f);
    EXPECT_EQ(a.Quantite(), 0.0f);
    EXPECT_EQ(a.Groupe(), tous_les_groupes);
    // The 0.01 in the divisor makes an empty food's shares exactly 0; 0 / 0 would give NaN and
    // fail these comparisons.
    for (const char *base : {"masse", "\xE9nergie"}) {
        TAliment::BasePourcentage() = base;
        EXPECT_NEAR(a.ValeurEnergetique(), 0.01, 1e-9);
        EXPECT_FLOAT_EQ(a.Masse(), 0.01f);
        EXPECT_EQ(a.PourcentageGlucides(), 0.0);
        EXPECT_EQ(a.PourcentageProtides(), 0.0);
        EXPECT_EQ(a.PourcentageLipides(), 0.0);
    }
    TAliment_contenu c;
    EXPECT_EQ(c.groupe, tous_les_groupes);
    // Four floats take 16 bytes; the group and any padding must fit in the other four.
    static_assert(sizeof(TAliment_contenu) == 20);
}

TEST_F(AlimentTest, BalancedReferenceEnergyInBothUnits) {
    const TAliment e = Equilibre();
    TAliment::UniteEnergie() = "kcal";
    EXPECT_NEAR(e.ValeurEnergetique(), 491.01, 1e-4);
    TAliment::UniteEnergie() = "kJ";
    // 4 x 61.4 + 4 x 20.4 + 9 x 18.2 = 491.0 kcal, and x 4.18 gives 2052.38 kJ. The product is
    // rounded to float before 0.01 is added in double; without that cast the difference would
    // exceed what EXPECT_DOUBLE_EQ accepts.
    const double attendu = static_cast<double>(static_cast<float>(491.0 * 4.18)) + 0.01;
    EXPECT_DOUBLE_EQ(e.ValeurEnergetique(), attendu);
    EXPECT_NEAR(e.ValeurEnergetique(), 2052.39, 1e-3);
    // Any text other than "kJ" means kcal.
    TAliment::UniteEnergie() = "KJ";
    EXPECT_NEAR(e.ValeurEnergetique(), 491.01, 1e-4);
}

struct CasPourcentage {
    const char *base;
    const char *unite;
    double g, p, l;
};

class PourcentageTest : public AlimentTest, public ::testing::WithParamInterface<CasPourcentage> {};

// By energy, glucides give 245.6 / 491.01 = 50.02 %; by mass, 61.4 / 100.01 = 61.39 %. The kJ row
// by energy expects the kcal shares because 4.18 scales both sides of the division.
TEST_P(PourcentageTest, BalancedReferenceSharesToTheHundredth) {
    const CasPourcentage c = GetParam();
    TAliment::BasePourcentage() = c.base;
    TAliment::UniteEnergie() = c.unite;
    const TAliment e = Equilibre();
    EXPECT_NEAR(e.PourcentageGlucides(), c.g, 0.005);
    EXPECT_NEAR(e.PourcentageProtides(), c.p, 0.005);
    EXPECT_NEAR(e.PourcentageLipides(), c.l, 0.005);
    EXPECT_LT(e.PourcentageGlucides() + e.PourcentageProtides() + e.PourcentageLipides(), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Bases, PourcentageTest,
                         ::testing::Values(CasPourcentage{"\xE9nergie", "kcal", 50.02, 16.62,
                                                          33.36},
                                           CasPourcentage{"\xE9nergie", "kJ", 50.02, 16.62, 33.36},
                                           CasPourcentage{"masse", "kJ", 61.39, 20.40, 18.20},
                                           // anything but "masse" is by energy
                                           CasPourcentage{"Masse", "kcal", 50.02, 16.62, 33.36}));

struct CasQuantite {
    float depart; // quantity before
    float cible;  // argument of FixeQuantite
    float quantite;
    float facteur; // on G, P and L
};

class FixeQuantiteTest : public AlimentTest, public ::testing::WithParamInterface<CasQuantite> {};

// The factor is the new quantity over the old, each raised to at least 0.001 first. From 100 to
// 250 it is 2.5, so 55 becomes 137.5; from 0 or -3 to 50 it is 50 / 0.001 = 50000. A NaN target
// must land on the floor too, which a bare x < 0.001 test would miss.
TEST_P(FixeQuantiteTest, RescalesAndFloorsAtOneMilligram) {
    const CasQuantite c = GetParam();
    TAliment a("Pain", 55, 8.5f, 1.2f, c.depart, feculents);
    a.FixeQuantite(c.cible);
    EXPECT_FLOAT_EQ(a.Quantite(), c.quantite);
    EXPECT_FLOAT_EQ(a.Glucides(), 55 * c.facteur);
    EXPECT_FLOAT_EQ(a.Protides(), 8.5f * c.facteur);
    EXPECT_FLOAT_EQ(a.Lipides(), 1.2f * c.facteur);
    EXPECT_EQ(a.Groupe(), feculents);
    EXPECT_EQ(a.Nom(), "Pain");
}

INSTANTIATE_TEST_SUITE_P(Cas, FixeQuantiteTest,
                         ::testing::Values(CasQuantite{100, 0, 0.001f, 0.001f / 100},
                                           CasQuantite{100, -5, 0.001f, 0.001f / 100},
                                           CasQuantite{100, 0.001f, 0.001f, 0.001f / 100},
                                           CasQuantite{100, 250, 250, 2.5f},
                                           CasQuantite{0, 50, 50, 50 / 0.001f},
                                           CasQuantite{-3, 50, 50, 50 / 0.001f},
                                           CasQuantite{100, NAN, 0.001f, 0.001f / 100}));

TEST_F(AlimentTest, FixeQuantiteOnDefaultFoodOnlySetsQuantity) {
    TAliment a;
    a.FixeQuantite(50);
    EXPECT_EQ(a.Quantite(), 50.0f);
    EXPECT_EQ(a.Glucides(), 0.0f);
    EXPECT_EQ(a.Lipides(), 0.0f);
}

// A target of 0 leaves 0.001, so the proportions survive and the food can grow again: 10.001,
// 20.001, 30.001. Glucides end at 55 x 30.001 / 100 = 16.50.
TEST_F(AlimentTest, StepsOfTenFromTheFloorReachThirtyPointZeroZeroOne) {
    TAliment a("Pain", 55, 8.5f, 1.2f, 100, feculents);
    a.FixeQuantite(0);
    for (int i = 0; i < 3; ++i)
        a.FixeQuantite(a.Quantite() + 10);
    EXPECT_NEAR(a.Quantite(), 30.001f, 1e-5);
    EXPECT_NEAR(a.Glucides(), 55 * 30.001 / 100, 1e-4);
}

TEST_F(AlimentTest, SumAndDifferenceTakeRightHandNameAndGroup) {
    const TAliment a("A", 10, 20, 30, 100, sucres);
    const TAliment b("B", 1, 2, 3, 4, laitages);
    const TAliment s = a + b;
    EXPECT_EQ(s.Nom(), "B");
    EXPECT_EQ(s.Groupe(), laitages);
    EXPECT_FLOAT_EQ(s.Glucides(), 11);
    EXPECT_FLOAT_EQ(s.Protides(), 22);
    EXPECT_FLOAT_EQ(s.Lipides(), 33);
    EXPECT_FLOAT_EQ(s.Quantite(), 104);

    const TAliment d = b - a; // may go negative, nothing clamps
    EXPECT_EQ(d.Nom(), "A");
    EXPECT_FLOAT_EQ(d.Glucides(), -9);
    EXPECT_FLOAT_EQ(d.Quantite(), -96);

    const TAliment zero = a - a;
    EXPECT_EQ(zero.Nom(), "A");
    EXPECT_EQ(zero.Groupe(), sucres);
    EXPECT_EQ(zero.Glucides(), 0.0f);
    EXPECT_EQ(zero.Quantite(), 0.0f);

    // 30 - 3 + 3 restores the lipides, yet the result is labelled B: undoing an operation gives
    // back the numbers, not the name or group.
    const TAliment retour = (a - b) + b;
    EXPECT_EQ(retour.Nom(), "B");
    EXPECT_EQ(retour.Groupe(), laitages);
    EXPECT_FLOAT_EQ(retour.Lipides(), 30);
}

TEST_F(AlimentTest, UnitesParDefautResetsBothSettings) {
    TAliment::UniteEnergie() = "kcal";
    TAliment::BasePourcentage() = "masse";
    TAliment::UnitesParDefaut();
    EXPECT_EQ(TAliment::UniteEnergie(), "kJ");
    EXPECT_EQ(TAliment::BasePourcentage(), "\xE9nergie");
}

} // namespace
