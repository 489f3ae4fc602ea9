// The day's rows that the Day window and the day's exports both show: a row a meal, the current
// one marked, then the day's total; the CSV's totals are theirs.
#include <gtest/gtest.h>

#include "journee/export_journee.h"
#include "journee/lignes_journee.h"

namespace {

const TAliment_contenu kEquilibre{61.4f, 20.4f, 18.2f, 100, tous_les_groupes};

// Breakfast: Pain 100 g (258 kcal) and Beurre 10 g (72.4 kcal), shares 40 + 50 %, dinner current.
TJournee Jour() {
    TJournee journee;
    journee.energieCible = 1000;
    journee.repas = {
        {"Petit-d\xE9jeuner", 40, {{"Pain", 100}, {"Beurre", 10}}},
        {"D\xEEner", 50, {}},
    };
    journee.courant = 1;
    return journee;
}

TTableau_aliments Table() {
    TTableau_aliments table;
    table["Pain"] = {50, 10, 2, 100, feculents};
    table["Beurre"] = {0, 1, 80, 100, corps_gras};
    return table;
}

TEST(LignesJournee, AMealARowThenTheDayWithTheSumOfTheShares) {
    const auto lignes = LignesJournee(Jour(), Table(), kEquilibre, anglais, kUniteKcal);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].nom, "Petit-d\xE9jeuner");
    EXPECT_DOUBLE_EQ(lignes[0].part, 40);
    EXPECT_NEAR(lignes[0].totaux.energieKcal, 330.4, 1e-3);
    EXPECT_DOUBLE_EQ(lignes[0].totaux.cibleKcal, 400);
    EXPECT_EQ(lignes[0].verdict, "70 kcal below, too much carbohydrate, too little fat");
    EXPECT_FALSE(lignes[0].courant);
    EXPECT_TRUE(lignes[1].courant);
    EXPECT_EQ(lignes[1].verdict, "empty");
    EXPECT_EQ(lignes[2].nom, "Day");
    EXPECT_TRUE(lignes[2].journee);
    EXPECT_FALSE(lignes[2].courant);
    EXPECT_DOUBLE_EQ(lignes[2].part, 90);
    EXPECT_DOUBLE_EQ(lignes[2].totaux.cibleKcal, 1000);
    EXPECT_EQ(lignes[2].verdict, "670 kcal below, too much carbohydrate, too little fat");
}

TEST(LignesJournee, TheCsvTotalsAreTheRows) {
    const auto lignes = LignesJournee(Jour(), Table(), kEquilibre, francais, kUniteKJ);
    const auto csv = LignesCsvJournee(Jour(), Table(), kEquilibre, francais, kUniteKJ, ',');
    // Headings, breakfast's heading, its two foods and total, dinner's heading and total, the day.
    ASSERT_EQ(csv.size(), 8u);
    for (const auto &[rang, ligne] : {std::pair{4, 0}, std::pair{6, 1}, std::pair{7, 2}})
        EXPECT_EQ(csv[rang][colonne_verdict], lignes[ligne].verdict) << rang;
    EXPECT_EQ(csv[1][colonne_cible], "1672"); // 400 kcal in kJ
    EXPECT_EQ(csv[7][colonne_part_journee], "90");
    EXPECT_EQ(csv[7][colonne_nom], lignes[2].nom);
}

} // namespace
