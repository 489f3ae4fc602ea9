// Fibre beside the food file: the common foods' table read whole or refused, the file shipped in
// data/ covering the common foods, and sums of fibre that never count an unknown fibre as 0.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "importation/csv.h"
#include "portions/fibres.h"
#include "systeme/texte.h"

namespace {

std::string Lit(const std::string &nom) {
    std::ifstream flux(std::string(NUTRIGON_SOURCES "/data/") + nom, std::ios::binary);
    EXPECT_TRUE(flux) << nom;
    return std::string(std::istreambuf_iterator<char>(flux), {});
}

const std::string kEntete = "nom_fr;nom_en;fibres\n";

TEST(TableFibres, ReadsEachFoodInBothLanguages) {
    TTableFibres table;
    ASSERT_TRUE(table.Lit(kEntete + "Pain blanc;White bread;2.7\n"
                                    "P\xC3\xA2t\xC3\xA9;Liver pate;0\n"));
    EXPECT_EQ(table.Fibres("Pain blanc", francais), 2.7f);
    EXPECT_EQ(table.Fibres("White bread", anglais), 2.7f);
    EXPECT_EQ(table.Fibres("P\xE2t\xE9", francais), 0.0f); // Windows-1252, as the food table
    // Known as 0 is not unknown; another language's name, or another food, is unknown.
    EXPECT_FALSE(table.Fibres("White bread", francais).has_value());
    EXPECT_FALSE(table.Fibres("Pain", francais).has_value());
    EXPECT_EQ(table.NombreAliments(anglais), 2u);
}

TEST(TableFibres, AFaultyRowRefusesTheWholeFile) {
    const struct {
        const char *texte;
        int rang;
    } cas[] = {
        {"nom_fr;nom_en;grammes\nA;B;1\n", 1},
        {"nom_fr;nom_en;fibres\nA;B;1\nC;D\n", 3},
        {"nom_fr;nom_en;fibres\nA;B;1;2\n", 2},
        {"nom_fr;nom_en;fibres\n;B;1\n", 2},
        {"nom_fr;nom_en;fibres\nA;B;2,7\n", 2},
        {"nom_fr;nom_en;fibres\nA;B;-1\n", 2},
        {"nom_fr;nom_en;fibres\nA;B;100.5\n", 2},
        {"nom_fr;nom_en;fibres\nA;B;\n", 2},
        {"nom_fr;nom_en;fibres\nA;B;nan\n", 2},
        {"nom_fr;nom_en;fibres\nA;B;1\nA;C;2\n", 3},
        {"nom_fr;nom_en;fibres\nA;\xE2\x82\xAC\xE2\x80\x94\xE2\x84\xA2\xE2\x88\x9A;1\n", 2},
    };
    for (const auto &c : cas) {
        TTableFibres table;
        ASSERT_TRUE(table.Lit(kEntete + "Z;Z;1\n"));
        int rang = 0;
        EXPECT_FALSE(table.Lit(c.texte, &rang)) << c.texte;
        EXPECT_EQ(rang, c.rang) << c.texte;
        EXPECT_EQ(table.NombreAliments(francais), 0u) << c.texte;
        EXPECT_FALSE(table.Fibres("Z", francais)) << c.texte;
    }
}

TEST(TableFibres, TheShippedFileGivesMostCommonFoodsTheirUsdaFibre) {
    TTableFibres table;
    int rang = 0;
    ASSERT_TRUE(table.Lit(Lit("fibres-courantes.csv"), &rang)) << "row " << rang;
    const TTexteCsv liste = LitCsv(Lit("aliments-courants.csv"));
    ASSERT_EQ(liste.erreur, TErreurCsv::aucune);
    std::size_t avec = 0;
    for (std::size_t i = 1; i < liste.lignes.size(); ++i) {
        const auto fr = table.Fibres(*Utf8VersCp1252(liste.lignes[i].at(1)), francais);
        const auto en = table.Fibres(*Utf8VersCp1252(liste.lignes[i].at(2)), anglais);
        EXPECT_EQ(fr, en) << liste.lignes[i][1];
        avec += fr.has_value();
    }
    // Every food of the file is a common food, and nearly all common foods are in it.
    EXPECT_EQ(table.NombreAliments(francais), avec);
    EXPECT_GT(avec * 100, (liste.lignes.size() - 1) * 95);
    // USDA SR24 18075 (whole-wheat bread) and 01145 (unsalted butter), nutrient 291.
    EXPECT_EQ(table.Fibres("Whole-wheat bread", anglais), 6.8f);
    EXPECT_EQ(table.Fibres("Unsalted butter", anglais), 0.0f);
}

TEST(SommeFibres, UnknownFibreIsNeverCountedAsNothing) {
    TSommeFibres vide;
    EXPECT_EQ(vide.Total(), 0.0); // no food: no fibre
    EXPECT_EQ(TexteFibres(vide, ','), "0,0");

    TSommeFibres repas;
    repas.Ajoute(2.7f, 50, 120); // 1.35 g
    repas.Ajoute(0.0f, 10, 72);
    repas.Ajoute(std::nullopt, 0, 0); // no grams: counts for nothing
    EXPECT_EQ(TexteFibres(repas, ','), "1,4");
    EXPECT_DOUBLE_EQ(repas.kcalConnues, 192);
    repas.Ajoute(std::nullopt, 30, 40);
    EXPECT_FALSE(repas.Total());
    EXPECT_EQ(TexteFibres(repas, '.'), "\x97");
    // The grams known stay known for whoever weighs how much is known.
    EXPECT_NEAR(repas.grammes, 1.35, 1e-6);
    EXPECT_DOUBLE_EQ(repas.kcalConnues, 192);

    TSommeFibres jour;
    jour.Ajoute(2.0f, 100, 100);
    jour.Ajoute(repas);
    EXPECT_FALSE(jour.complete);
    EXPECT_NEAR(jour.grammes, 3.35, 1e-6);
}

} // namespace
