// The report's rows and the texts made of them: the screen line, the printed page and the CSV
// fields all come from the same rows.
#include <gtest/gtest.h>

#include "langues/traducteur.h"
#include "repas/lignes_bilan.h"

namespace {

class LignesBilanTest : public ::testing::Test {
protected:
    void SetUp() override {
        Traducteur::LangueCourante() = francais;
        TAliment::UniteEnergie() = kUniteKcal;
        TAliment::BasePourcentage() = kBaseMasse;
    }
    void TearDown() override {
        Traducteur::LangueCourante() = francais;
        TAliment::UniteEnergie() = kUniteKJ;
        TAliment::BasePourcentage() = kBaseEnergie;
    }
    // 50/25/25 g in 100 g: shares of the mass 50, 25, 25 %, 525 kcal; a food under a tenth of a
    // gram that still counts in the totals; a name a damaged file gave a tab.
    static TTableau_aliments Table() {
        TTableau_aliments t;
        t["Pain"] = {50, 25, 25, 100, feculents};
        t["Sel"] = {0, 0, 0, 0.1f, feculents};
        t["Be\turre"] = {0.5f, 0.7f, 82, 10, corps_gras};
        return t;
    }
};

TEST_F(LignesBilanTest, TheRowsOfAGroupGiveItsScreenLinesAndTotals) {
    const TRangsBilan lignes = LignesBilan(Table(), feculents);
    EXPECT_EQ(TexteEnteteBilan(lignes.entete, 1), "nom\tGlu\tPro\tLip\tQt\xE9");
    EXPECT_EQ(TexteEnteteBilan(lignes.entete, 3), "nom\t\t\tGlu\tPro\tLip\tQt\xE9");
    ASSERT_EQ(lignes.aliments.size(), 1u); // the 0.1 g food is not listed
    EXPECT_EQ(TexteLigneBilan(lignes.aliments[0], ','), "Pain\t050,0\t025,0\t025,0\t100,0");
    // It counts in the totals all the same.
    EXPECT_EQ(TexteLigneBilan(lignes.masses, ',', false), "050,0\t025,0\t025,0\t100,1 gr");
    EXPECT_EQ(TexteLigneBilan(lignes.pourcentages, '.', false), "50.0\t25.0\t25.0\t525.0 kcal");
    EXPECT_EQ(lignes.titre, "Bilan repas pour le groupe f\xE9"
                            "culents");
}

TEST_F(LignesBilanTest, ThePrintedPageAndTheCsvHoldTheSameRows) {
    const TRangsBilan lignes = LignesBilan(Table(), tous_les_groupes);
    EXPECT_EQ(TexteImprimeBilan(lignes, ','),
              "\nnom\tGlu\tPro\tLip\tQt\xE9\n"
              "Be?urre\t000,5\t000,7\t082,0\t010,0\n"
              "Pain\t050,0\t025,0\t025,0\t100,0\n"
              "\nBilan repas pour le groupe Tous les groupes\n\n"
              "masse\t050,5\t025,7\t107,0\t110,1 gr\n"
              "Pourcentage de masse\t27,6\t14,0\t58,4\t1267,8 kcal");
    const auto champs = ChampsCsvBilan(lignes, ',');
    const std::vector<std::vector<std::string>> attendus = {
        {"nom", "Glu", "Pro", "Lip", "Qt\xE9"},
        {"Be\turre", "0,5", "0,7", "82,0", "10,0"}, // the CSV quotes the name as it is
        {"Pain", "50,0", "25,0", "25,0", "100,0"},
        {"masse", "50,5", "25,7", "107,0", "110,1", "gr"},
        {"Pourcentage de masse", "27,6", "14,0", "58,4", "1267,8", "kcal"},
    };
    EXPECT_EQ(champs, attendus);
}

TEST_F(LignesBilanTest, EnglishCaptionsAndTheEnergyBasis) {
    Traducteur::LangueCourante() = anglais;
    TAliment::BasePourcentage() = kBaseEnergie;
    const TRangsBilan lignes = LignesBilan(Table(), feculents);
    EXPECT_EQ(TexteEnteteBilan(lignes.entete, 1), "name\tCar\tPro\tFat\tQty");
    EXPECT_EQ(lignes.pourcentages.libelle, "percent of energy");
    EXPECT_EQ(lignes.titre, "Meal balance for the group Grain, bread & cereals");
    EXPECT_EQ(lignes.masses.libelle, "weight");
    // Shares of energy: 200, 100 and 225 kcal of 525.
    EXPECT_EQ(TexteLigneBilan(lignes.pourcentages, '.', false), "38.1\t19.0\t42.9\t525.0 kcal");
}

TEST_F(LignesBilanTest, RowsAreTheSameOnlyWhenWrittenTheSame) {
    TTableau_aliments t = Table();
    const auto avant = LignesAlimentsBilan(t, tous_les_groupes);
    EXPECT_EQ(LignesAlimentsBilan(t, tous_les_groupes), avant);
    t["Pain"].lipides = 25.01f;
    EXPECT_NE(LignesAlimentsBilan(t, tous_les_groupes), avant);
    TRangBilan zero{TGenreRangBilan::aliment, "Eau", {0, 0, 0, 100}, {}};
    TRangBilan moinsZero = zero;
    moinsZero.valeurs[0] = -0.0;
    EXPECT_NE(zero, moinsZero);
}

} // namespace
