// The day's CSV rows: every field of a small day, in both languages and units, and the CSV text
// they make read back by the program's own CSV reader.
#include <gtest/gtest.h>

#include "importation/csv.h"
#include "importation/export_csv.h"
#include "journee/export_journee.h"
#include "systeme/texte.h"

namespace {

using TLignes = std::vector<std::vector<std::string>>;

// Turns one small day into CSV rows and checks them at three levels: the full French table cell by
// cell, chosen English cells in kilojoules, and the text written by `TexteCsv` and read back by
// `LitCsv`. The tests share the same food table, day and reference balance, so the figures worked
// out for one serve the others. Row texts are in Windows-1252, while the reader returns UTF-8.
const TAliment_contenu kEquilibre{61.4f, 20.4f, 18.2f, 100, tous_les_groupes};

// Values are for 100 g, with energy at 4, 4 and 9 kcal per gram of carbohydrate, protein and fat:
// Pain gives 50 x 4 + 10 x 4 + 2 x 9 = 258 kcal.
TTableau_aliments Table() {
    TTableau_aliments table;
    table["Pain"] = {50, 10, 2, 100, feculents};
    table["Beurre"] = {0, 1, 80, 100, corps_gras};
    return table;
}

// Breakfast: Pain 100 g (258 kcal), Beurre 10 g (72.4 kcal), a food the table lacks; an empty
// dinner.
TJournee Jour() {
    TJournee journee;
    // With 1000 kcal, the shares of 40 and 60 % make targets of 400 and 600.
    journee.energieCible = 1000;
    journee.repas = {
        {"Petit-d\xE9jeuner", 40, {{"Pain", 100}, {"Beurre", 10}, {"Confiture", 20}}},
        {"D\xEEner", 60, {}},
    };
    return journee;
}

TEST(ExportJournee, RowsOfEachMealAndOfTheDayInFrench) {
    // The reference grams amount to 491 kcal, or about 50, 16.6 and 33.4 % of the energy.
    // Breakfast is 10.5 points over in carbohydrate and 6.2 under in fat, both named in the
    // verdict; protein, 4.4 under, is not.
    const TLignes lignes = LignesCsvJournee(Jour(), Table(), kEquilibre, francais, kUniteKcal, ',');
    // 330.4 kcal for a target of 400: G 60.5 %, P 12.2 %, L 27.2 %.
    const std::string verdict = "70 kcal en dessous, trop de glucides, trop peu de lipides";
    // Some literals are cut after `\xE9` because a hexadecimal escape would also swallow the "e"
    // that follows.
    const TLignes attendu = {
        {"Nom", "Grammes", "\xC9nergie (kcal)", "Glucides (g)", "Protides (g)", "Lipides (g)",
         "Glucides (% \xE9nergie)", "Protides (% \xE9nergie)", "Lipides (% \xE9nergie)",
         "Part de la journ\xE9"
         "e (%)",
         "Cible (kcal)", "Verdict"},
        {"Petit-d\xE9jeuner", "", "", "", "", "", "", "", "", "40", "400", ""},
        {"Pain", "100", "258", "50,0", "10,0", "2,0", "", "", "", "", "", ""},
        {"Beurre", "10", "72", "0,0", "0,1", "8,0", "", "", "", "", "", ""},
        {"Confiture", "20", "", "", "", "", "", "", "", "", "", "absent des aliments disponibles"},
        {"Total Petit-d\xE9jeuner", "110", "330", "50,0", "10,1", "10,0", "60,5", "12,2", "27,2",
         "", "", verdict},
        {"D\xEEner", "", "", "", "", "", "", "", "", "60", "600", ""},
        {"Total D\xEEner", "0", "0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "", "", "vide"},
        {"Journ\xE9"
         "e",
         "110", "330", "50,0", "10,1", "10,0", "60,5", "12,2", "27,2", "100", "1000",
         "670 kcal en dessous, trop de glucides, trop peu de lipides"},
    };
    EXPECT_EQ(lignes, attendu);
}

TEST(ExportJournee, EnglishHeadingsEnergiesInKilojoulesAndAPoint) {
    TJournee journee = Jour();
    // The target becomes 333.3 kcal, only 2.9 above the meal, so the verdict no longer mentions
    // energy. The shares now add up to 93.33, which the day's row shows as it is.
    journee.repas[0].part = 33.33f;
    const TLignes lignes = LignesCsvJournee(journee, Table(), kEquilibre, anglais, kUniteKJ, '.');
    // The heading, five rows for breakfast (title, three foods, total), two for the empty dinner,
    // and the day.
    ASSERT_EQ(lignes.size(), 9u);
    for (const auto &ligne : lignes)
        EXPECT_EQ(ligne.size(), std::size_t{nombre_colonnes_journee});
    EXPECT_EQ(lignes[0][colonne_nom], "Name");
    EXPECT_EQ(lignes[0][colonne_energie], "Energy (kJ)");
    EXPECT_EQ(lignes[0][colonne_part_lipides], "Fat (% energy)");
    EXPECT_EQ(lignes[0][colonne_cible], "Target (kJ)");
    EXPECT_EQ(lignes[1][colonne_part_journee], "33.33");
    // The figures follow from 4.18 kJ per kcal: 333.3 x 4.18 = 1393.2.
    EXPECT_EQ(lignes[1][colonne_cible], "1393");   // 333.3 kcal
    EXPECT_EQ(lignes[2][colonne_energie], "1078"); // 258 kcal
    EXPECT_EQ(lignes[3][colonne_protides], "0.1");
    EXPECT_EQ(lignes[4][colonne_verdict], "not among the available foods");
    EXPECT_EQ(lignes[5][colonne_nom], "Petit-d\xE9jeuner total");
    EXPECT_EQ(lignes[5][colonne_part_glucides], "60.5");
    // 330.4 kcal for 333.3: on target.
    EXPECT_EQ(lignes[5][colonne_verdict], "too much carbohydrate, too little fat");
    EXPECT_EQ(lignes[7][colonne_verdict], "empty");
    EXPECT_EQ(lignes[8][colonne_nom], "Day");
    EXPECT_EQ(lignes[8][colonne_part_journee], "93.33");
    EXPECT_EQ(lignes[8][colonne_cible], "4180");
    // 669.6 kcal are 2798.9 kJ.
    EXPECT_EQ(lignes[8][colonne_verdict], "2799 kJ below, too much carbohydrate, too little fat");
}

TEST(ExportJournee, CsvTextOfTheRowsReadsBackFieldForField) {
    const struct {
        langues langue;
        char decimal;
    } cas[] = {{francais, ','}, {anglais, '.'}};
    // The field separator depends on the decimal sign, and the reader has to find it from the text
    // alone.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.decimal);
        const TLignes lignes =
            LignesCsvJournee(Jour(), Table(), kEquilibre, c.langue, kUniteKcal, c.decimal);
        const std::string texte = TexteCsv(lignes, SeparateurChampsCsv(c.decimal));
        const TTexteCsv lu = LitCsv(texte);
        ASSERT_EQ(lu.erreur, TErreurCsv::aucune);
        EXPECT_EQ(lu.separateur, SeparateurChampsCsv(c.decimal));
        // Sizes are asserted before indexing, so a missing row or field stops the test instead of
        // reading past the end.
        ASSERT_EQ(lu.lignes.size(), lignes.size());
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            ASSERT_EQ(lu.lignes[i].size(), lignes[i].size()) << i;
            for (std::size_t k = 0; k < lignes[i].size(); ++k)
                EXPECT_EQ(lu.lignes[i][k], Cp1252VersUtf8(lignes[i][k])) << i << ", " << k;
        }
    }
    // A comma separates the fields when the decimals take a point: the verdict is quoted.
    const std::string texte =
        TexteCsv(LignesCsvJournee(Jour(), Table(), kEquilibre, anglais, kUniteKcal, '.'), ',');
    // The leading comma and quote pick out breakfast's 70 kcal, not the day's 670; the line end
    // shows the verdict closing its row.
    EXPECT_NE(texte.find(",\"70 kcal below, too much carbohydrate, too little fat\"\r\n"),
              std::string::npos)
        << texte;
}

} // namespace
