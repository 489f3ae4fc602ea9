// The day of meals: the default day, adding, removing, renaming meals and setting their shares,
// the totals against a food table, and the verdicts in words.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "journee/journee.h"

namespace {

const std::string kPetitDejeuner = "Petit-d\xE9jeuner";
const std::string kDejeuner = "D\xE9jeuner";
const std::string kDiner = "D\xEEner";

std::vector<std::string> Noms(const TJournee &journee) {
    std::vector<std::string> noms;
    for (const TRepasJour &repas : journee.repas)
        noms.push_back(repas.nom);
    return noms;
}

// ---- The day and its changes ----------------------------------------------------------------

TEST(Journee, DefaultDayHasFourEmptyMealsWhoseSharesMakeTheWholeDayInBothLanguages) {
    const struct {
        langues langue;
        std::vector<std::string> noms;
    } cas[] = {
        {francais, {kPetitDejeuner, kDejeuner, kDiner, "Collation"}},
        {anglais, {"Breakfast", "Lunch", "Dinner", "Snack"}},
    };
    for (const auto &c : cas) {
        const TJournee journee = JourneeParDefaut(c.langue);
        EXPECT_EQ(Noms(journee), c.noms);
        ASSERT_EQ(journee.repas.size(), 4u);
        EXPECT_EQ(journee.repas[0].part, 25);
        EXPECT_EQ(journee.repas[1].part, 35);
        EXPECT_EQ(journee.repas[2].part, 30);
        EXPECT_EQ(journee.repas[3].part, 10);
        for (const TRepasJour &repas : journee.repas)
            EXPECT_TRUE(repas.aliments.empty());
        EXPECT_EQ(journee.energieCible, 2000);
        EXPECT_EQ(journee.courant, 0u);
        EXPECT_TRUE(PartsCompletes(journee));
    }
}

TEST(Journee, AddedMealIsEmptyOfShareZeroWithTheFirstFreeNumberAndLeavesTheCurrentMeal) {
    TJournee journee = JourneeParDefaut(francais);
    journee.courant = 2;
    EXPECT_EQ(AjouteRepas(journee, francais), 4u);
    ASSERT_EQ(journee.repas.size(), 5u);
    EXPECT_EQ(journee.repas[4].nom, "Repas 5");
    EXPECT_EQ(journee.repas[4].part, 0);
    EXPECT_TRUE(journee.repas[4].aliments.empty());
    EXPECT_EQ(journee.courant, 2u);
    EXPECT_EQ(AjouteRepas(journee, anglais), 5u);
    EXPECT_EQ(journee.repas[5].nom, "Meal 6");

    // Numbers already taken are passed over.
    TJournee prise;
    prise.repas = {{"Repas 2", 100, {}}};
    AjouteRepas(prise, francais);
    AjouteRepas(prise, francais);
    EXPECT_EQ(Noms(prise), (std::vector<std::string>{"Repas 2", "Repas 3", "Repas 4"}));

    // A day left without meals (a file that did not read) gets a valid current meal back.
    TJournee vide;
    vide.repas.clear();
    EXPECT_EQ(AjouteRepas(vide, anglais), 0u);
    EXPECT_EQ(vide.courant, 0u);
}

TEST(Journee, RemovingMealsKeepsTheCurrentMealValidAndNeverRemovesTheLastOne) {
    const struct {
        std::size_t courant, retire;
        bool retireOk;
        std::size_t courantApres;
        std::vector<std::string> restent;
    } cas[] = {
        // Before the current meal: the current meal stays the same meal.
        {1, 0, true, 0, {kDejeuner, kDiner, "Collation"}},
        // After it: nothing moves.
        {1, 3, true, 1, {kPetitDejeuner, kDejeuner, kDiner}},
        // The current meal itself: the one that takes its place.
        {1, 1, true, 1, {kPetitDejeuner, kDiner, "Collation"}},
        // The current meal, the last one: the previous one.
        {3, 3, true, 2, {kPetitDejeuner, kDejeuner, kDiner}},
        // No such meal.
        {1, 4, false, 1, {kPetitDejeuner, kDejeuner, kDiner, "Collation"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << "courant " << c.courant << ", retire " << c.retire);
        TJournee journee = JourneeParDefaut(francais);
        journee.courant = c.courant;
        EXPECT_EQ(RetireRepas(journee, c.retire), c.retireOk);
        EXPECT_EQ(Noms(journee), c.restent);
        EXPECT_EQ(journee.courant, c.courantApres);
    }

    TJournee journee = JourneeParDefaut(anglais);
    while (journee.repas.size() > 1)
        ASSERT_TRUE(RetireRepas(journee, journee.repas.size() - 1));
    EXPECT_FALSE(RetireRepas(journee, 0));
    EXPECT_EQ(Noms(journee), std::vector<std::string>{"Breakfast"});
    EXPECT_EQ(journee.courant, 0u);
}

TEST(Journee, RenamingRefusesEmptyLongControlAndTakenNames) {
    const std::string quarante(40, 'a');
    const struct {
        std::size_t indice;
        std::string nom;
        std::optional<TRefusNom> refus;
    } cas[] = {
        {1, "Brunch", std::nullopt},
        {1, kDejeuner, std::nullopt},  // its own name
        {1, "d\xEEner", std::nullopt}, // names differ by their bytes, case and all
        {1, "Repas; du midi", std::nullopt},
        {1, quarante, std::nullopt},
        {1, quarante + "a", TRefusNom::trop_long},
        {1, "", TRefusNom::vide},
        {1, "Midi\tet demi", TRefusNom::controle},
        {1, "Midi\n", TRefusNom::controle},
        {1, "Midi\x7F", TRefusNom::controle},
        {1, "Midi\x81", TRefusNom::controle}, // undefined in Windows-1252: U+0081
        {1, kDiner, TRefusNom::pris},
        {3, kPetitDejeuner, TRefusNom::pris},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TJournee journee = JourneeParDefaut(francais);
        const std::string avant = journee.repas[c.indice].nom;
        EXPECT_EQ(RefusNomRepas(journee, c.indice, c.nom), c.refus);
        EXPECT_EQ(RenommeRepas(journee, c.indice, c.nom), !c.refus);
        EXPECT_EQ(journee.repas[c.indice].nom, c.refus ? avant : c.nom);
    }
    TJournee journee = JourneeParDefaut(francais);
    EXPECT_FALSE(RenommeRepas(journee, 4, "Brunch"));
    EXPECT_EQ(Noms(journee), Noms(JourneeParDefaut(francais)));
}

TEST(Journee, SharesAndTargetTakeOnlyFiniteValuesInTheirRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float part;
        bool pris;
    } parts[] = {{0, true},        {100, true},  {33.3f, true}, {-0.01f, false},
                 {100.01f, false}, {nan, false}, {inf, false},  {-inf, false}};
    for (const auto &c : parts) {
        SCOPED_TRACE(c.part);
        TJournee journee = JourneeParDefaut(francais);
        EXPECT_EQ(FixePart(journee, 2, c.part), c.pris);
        EXPECT_EQ(journee.repas[2].part, c.pris ? c.part : 30);
    }
    TJournee journee = JourneeParDefaut(francais);
    EXPECT_FALSE(FixePart(journee, 4, 10));

    const struct {
        float kcal;
        bool pris;
    } cibles[] = {{1500, true},   {100000, true},  {0.5f, true}, {0, false},
                  {-1800, false}, {100001, false}, {nan, false}, {inf, false}};
    for (const auto &c : cibles) {
        SCOPED_TRACE(c.kcal);
        TJournee jour = JourneeParDefaut(francais);
        EXPECT_EQ(FixeEnergieCible(jour, c.kcal), c.pris);
        EXPECT_EQ(jour.energieCible, c.pris ? c.kcal : 2000);
    }
}

TEST(Journee, SharesMakeTheWholeDayWithinAHundredthOfAPercent) {
    const struct {
        std::vector<float> parts;
        bool completes;
    } cas[] = {
        {{25, 35, 30, 10}, true},      {{33.33f, 33.33f, 33.34f}, true},
        {{25, 35, 30, 10.005f}, true}, {{25, 35, 30, 9.995f}, true},
        {{25, 35, 30, 10.02f}, false}, {{25, 35, 30, 9.98f}, false},
        {{25, 35, 30, 0}, false},      {{100}, true},
    };
    for (const auto &c : cas) {
        TJournee journee;
        for (const float part : c.parts)
            journee.repas.push_back({"R" + std::to_string(journee.repas.size()), part, {}});
        EXPECT_EQ(PartsCompletes(journee), c.completes) << SommeParts(journee);
    }
}

TEST(Journee, MealLinesGoToAndFromTheMealWindowsTable) {
    TTableau_aliments disponibles;
    disponibles["Pain"] = {50, 10, 2, 100, feculents};
    disponibles["Lait"] = {10, 6, 4, 200, laitages};
    const std::vector<TLigneRepas> lignes = {
        {"Pain", 56}, {"Lait", 300}, {"Confiture", 20}, {"Beurre", 0}};
    const TTableau_aliments repas = TableauDuRepas(lignes, disponibles);
    ASSERT_EQ(repas.size(), 2u);
    EXPECT_FLOAT_EQ(repas.at("Pain").glucides, 28);
    EXPECT_FLOAT_EQ(repas.at("Pain").quantite, 56);
    EXPECT_FLOAT_EQ(repas.at("Lait").protides, 9);
    EXPECT_EQ(repas.at("Lait").groupe, laitages);

    const std::vector<TLigneRepas> retour = LignesDuRepas(repas);
    ASSERT_EQ(retour.size(), 2u);
    EXPECT_EQ(retour[0].nom, "Lait");
    EXPECT_EQ(retour[0].grammes, 300);
    EXPECT_EQ(retour[1].nom, "Pain");
    EXPECT_EQ(retour[1].grammes, 56);
}

// ---- Totals ---------------------------------------------------------------------------------

TEST(BilanJournee, TotalsOfEachMealAndOfTheDayWithTheMissingFoodsReportedOnce) {
    TTableau_aliments table;
    table["Pain"] = {50, 10, 2, 100, feculents};
    table["Beurre"] = {0, 1, 80, 100, corps_gras};
    table["Lait"] = {10, 6, 4, 200, laitages}; // a record of 200 g
    TJournee journee;
    journee.energieCible = 1000;
    journee.repas = {
        {"Matin", 40, {{"Pain", 100}, {"Beurre", 10}, {"Confiture", 20}}},
        {"Soir", 60, {{"Miel", 5}, {"Lait", 300}, {"Pain", 50}, {"Confiture", 10}}},
        {"Collation", 0, {}},
    };
    const TBilanJournee bilan = BilanJournee(journee, table);

    EXPECT_EQ(bilan.manquants, (std::vector<std::string>{"Confiture", "Miel"}));
    ASSERT_EQ(bilan.repas.size(), 3u);
    const struct {
        const TTotaux &t;
        double grammes, g, p, l, energie, cible;
        double partG, partP, partL; // percent of the energy
    } attendus[] = {
        // Pain 100 g: 50, 10, 2; Beurre 10 g: 0, 0.1, 8. Missing foods weigh nothing.
        // 200 + 40.4 + 90 = 330.4 kcal.
        {bilan.repas[0], 110, 50, 10.1, 10, 330.4, 400, 60.5326877, 12.2276029, 27.2397094},
        // Lait 300 g: 15, 9, 6; Pain 50 g: 25, 5, 1. 160 + 56 + 63 = 279 kcal.
        {bilan.repas[1], 350, 40, 14, 7, 279, 600, 57.3476703, 20.0716846, 22.5806452},
        {bilan.repas[2], 0, 0, 0, 0, 0, 0, 0, 0, 0},
        // 360 + 96.4 + 153 = 609.4 kcal.
        {bilan.journee, 460, 90, 24.1, 17, 609.4, 1000, 59.0744995, 15.8188382, 25.1066623},
    };
    for (const auto &a : attendus) {
        SCOPED_TRACE(a.energie);
        EXPECT_NEAR(a.t.grammes, a.grammes, 1e-9);
        EXPECT_NEAR(a.t.glucides, a.g, 1e-9);
        EXPECT_NEAR(a.t.protides, a.p, 1e-9);
        EXPECT_NEAR(a.t.lipides, a.l, 1e-9);
        EXPECT_NEAR(a.t.energieKcal, a.energie, 1e-9);
        EXPECT_NEAR(a.t.cibleKcal, a.cible, 1e-9);
        EXPECT_NEAR(a.t.partGlucides, a.partG, 1e-7);
        EXPECT_NEAR(a.t.partProtides, a.partP, 1e-7);
        EXPECT_NEAR(a.t.partLipides, a.partL, 1e-7);
    }
    // 330.4 kcal: 200 of them carbohydrate.
    EXPECT_NEAR(bilan.repas[0].partGlucides, 60.5326876513, 1e-9);

    EXPECT_FALSE(TotauxLigne({"Confiture", 20}, table));
    const auto pain = TotauxLigne({"Pain", 30.5f}, table);
    ASSERT_TRUE(pain);
    EXPECT_NEAR(pain->protides, 3.05, 1e-6);
    EXPECT_EQ(pain->cibleKcal, 0);
}

// ---- Verdicts -------------------------------------------------------------------------------

// Foods of one nutrient each, so that grams of them are grams of G, P and L.
TTableau_aliments Purs() {
    TTableau_aliments table;
    table["Sucre"] = {100, 0, 0, 100, sucres};
    table["Blanc"] = {0, 100, 0, 100, aliments_protidiques};
    table["Huile"] = {0, 0, 100, 100, corps_gras};
    return table;
}

const TAliment_contenu kEquilibre{61.4f, 20.4f, 18.2f, 100, tous_les_groupes};

// The totals of one meal of g, p and l grams of G, P and L, of target `cible` kcal.
TTotaux Repas(float g, float p, float l, float cible) {
    TJournee journee;
    journee.energieCible = cible;
    journee.repas = {{"R", 100, {}}};
    const std::pair<const char *, float> nutriments[] = {{"Sucre", g}, {"Blanc", p}, {"Huile", l}};
    for (const auto &[nom, grammes] : nutriments)
        if (grammes > 0)
            journee.repas[0].aliments.push_back({nom, grammes});
    return BilanJournee(journee, Purs()).repas[0];
}

TEST(Verdict, MealsInWordsInBothLanguages) {
    // The reference's shares of energy: G 50.0 %, P 16.6 %, L 33.4 %; 61.4, 20.4, 18.2 g give
    // 491 kcal.
    const struct {
        TTotaux totaux;
        std::string fr, en;
    } cas[] = {
        {Repas(61.4f, 20.4f, 18.2f, 491), "\xE9quilibr\xE9", "balanced"},
        {Repas(61.4f, 20.4f, 18.2f, 371), "120 kcal au-dessus", "120 kcal above"},
        {Repas(61.4f, 20.4f, 18.2f, 571), "80 kcal en dessous", "80 kcal below"},
        // Within 25 kcal of a small target (5 % of 467 is 23.4), within 5 % of a large one.
        {Repas(61.4f, 20.4f, 18.2f, 467), "\xE9quilibr\xE9", "balanced"},
        {Repas(61.4f, 20.4f, 18.2f, 465), "26 kcal au-dessus", "26 kcal above"},
        {Repas(122.8f, 40.8f, 36.4f, 1030), "\xE9quilibr\xE9", "balanced"},
        {Repas(122.8f, 40.8f, 36.4f, 1040), "58 kcal en dessous", "58 kcal below"},
        // 900 kcal: G 54 %, P 11 %, L 35 % (P 5.6 points under).
        {Repas(121.5f, 24.75f, 35, 900), "trop peu de protides", "too little protein"},
        // G 53 %, P 12 %, L 35 %: P 4.6 points under, not enough to be named.
        {Repas(119.25f, 27, 35, 900), "\xE9quilibr\xE9", "balanced"},
        // G 46 %, P 14 %, L 40 %.
        {Repas(103.5f, 31.5f, 40, 900), "trop de lipides", "too much fat"},
        {Repas(103.5f, 31.5f, 40, 780), "120 kcal au-dessus, trop de lipides",
         "120 kcal above, too much fat"},
        // Sugar alone: G 50 points over, L 33.4 under, P 16.6 under; each named, farthest first.
        {Repas(20, 0, 0, 0),
         "80 kcal au-dessus, trop de glucides, trop peu de lipides, trop peu de protides",
         "80 kcal above, too much carbohydrate, too little fat, too little protein"},
        {Repas(5, 0, 0, 0), "trop de glucides, trop peu de lipides, trop peu de protides",
         "too much carbohydrate, too little fat, too little protein"},
        // Oil alone: L 66.6 over, G 50 under, P 16.6 under.
        {Repas(0, 0, 10, 500),
         "410 kcal en dessous, trop de lipides, trop peu de glucides, trop peu de protides",
         "410 kcal below, too much fat, too little carbohydrate, too little protein"},
        // 100 g of Emmental as a snack of 200 kcal: G 5.7 %, P 28.4 %, L 65.9 % of its 379 kcal,
        // protein 11.8 points over.
        {Repas(5.38f, 26.93f, 27.8f, 200),
         "179 kcal au-dessus, trop peu de glucides, trop de lipides, trop de protides",
         "179 kcal above, too little carbohydrate, too much fat, too much protein"},
        // Two off, the third within its 5 points: G 58 %, P 20 %, L 22 % (P 3.4 over, L 11.4
        // under).
        {Repas(130.5f, 45, 22, 900), "trop peu de lipides, trop de glucides",
         "too little fat, too much carbohydrate"},
        {Repas(0, 0, 0, 500), "vide", "empty"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.en);
        EXPECT_EQ(TexteVerdict(Juge(c.totaux, kEquilibre), francais, kUniteKcal), c.fr);
        EXPECT_EQ(TexteVerdict(Juge(c.totaux, kEquilibre), anglais, kUniteKcal), c.en);
    }
}

TEST(Verdict, EnergyGapsInKilojoulesAndTheDaysOwnWords) {
    const TTotaux dessus = Repas(61.4f, 20.4f, 18.2f, 371);
    // 120 kcal are 501.6 kJ.
    EXPECT_EQ(TexteVerdict(Juge(dessus, kEquilibre), francais, kUniteKJ), "502 kJ au-dessus");
    EXPECT_EQ(TexteVerdict(Juge(dessus, kEquilibre), anglais, kUniteKJ), "502 kJ above");
    const TVerdict verdict = Juge(dessus, kEquilibre);
    EXPECT_FALSE(verdict.vide);
    EXPECT_FALSE(verdict.energieJuste);
    EXPECT_NEAR(verdict.ecartKcal, 120, 1e-4);
    EXPECT_TRUE(verdict.ecarts.empty());

    const TTotaux juste = Repas(61.4f, 20.4f, 18.2f, 491);
    // The day's own agreement: "équilibrée".
    EXPECT_EQ(TexteVerdict(Juge(juste, kEquilibre), francais, kUniteKJ, true), "\xE9quilibr\xE9"
                                                                               "e");
    EXPECT_EQ(TexteVerdict(Juge(juste, kEquilibre), anglais, kUniteKJ, true), "balanced");
    EXPECT_EQ(TexteVerdict(Juge(Repas(0, 0, 0, 2000), kEquilibre), francais, kUniteKcal, true),
              "vide");

    // The reference's scale does not matter; a reference of no energy judges the energy only.
    const TTotaux sucre = Repas(20, 0, 0, 80);
    const TAliment_contenu double_{122.8f, 40.8f, 36.4f, 200, tous_les_groupes};
    EXPECT_EQ(TexteVerdict(Juge(sucre, double_), anglais, kUniteKcal),
              "too much carbohydrate, too little fat, too little protein");
    EXPECT_EQ(TexteVerdict(Juge(sucre, TAliment_contenu()), anglais, kUniteKcal), "balanced");
}

} // namespace
