// The meal window's add field read as people type: a food as the finder ranks it, and grams or
// portions before or after it, in French and English.
#include <gtest/gtest.h>

#include <map>

#include "repas/phrase_repas.h"

namespace {

class PhraseRepasTest : public ::testing::Test {
protected:
    void SetUp() override {
        chercheur.Construit(noms);
        portions["Pain blanc"] = {{"tranche", "tranches", 28},
                                  {"tranche fine", "tranches fines", 20}};
        portions["Huile d'olive"] = {{"c. \xE0 soupe", "c. \xE0 soupe", 13.5},
                                     {"c. \xE0 caf\xE9", "c. \xE0 caf\xE9", 4.5}};
        portions["Pomme"] = {{"pi\xE8"
                              "ce moyenne",
                              "pi\xE8"
                              "ces moyennes",
                              180}};
        portions["Huile de tournesol"] = {{"c. \xE0 soupe", "c. \xE0 soupe", 13.6}};
        portions["Pain complet"] = {{"tranche", "tranches", 35}};
        portions["White bread"] = {{"slice", "slices", 28}};
        portions["Apple, raw"] = {{"medium", "medium", 182}, {"small", "small", 149}};
        portions["Applesauce"] = {{"cup", "cups", 244}};
        portions["Olive oil"] = {{"tbsp", "tbsp", 13.5}, {"tsp", "tsp", 4.5}};
    }
    TPhraseRepas Comprend(const std::string &texte, char separateur = ',') {
        return ComprendPhraseRepas(
            texte, chercheur,
            [this](std::uint32_t i) -> const std::vector<TPortion> & {
                static const std::vector<TPortion> aucune;
                const auto p = portions.find(noms[i]);
                return p == portions.end() ? aucune : p->second;
            },
            separateur);
    }
    std::string Nom(std::uint32_t i) const { return noms[i]; }

    // In the table's order, as the food table keeps them.
    const std::vector<std::string> noms = {"Apple juice",   "Apple, raw",          "Applesauce",
                                           "Beurre",        "Beurre all\xE9g\xE9", "Butter",
                                           "Huile d'olive", "Huile de tournesol",  "Lait",
                                           "Lait 2",        "Olive oil",           "Pain blanc",
                                           "Pain complet",  "Pain \xE0 hamburger", "Pomme",
                                           "White beans",   "White bread"};
    // Foods left out, such as "Beurre", have no portions: typed alone they count as 100 g.
    std::map<std::string, std::vector<TPortion>> portions;
    TChercheurAliments chercheur;
};

TEST_F(PhraseRepasTest, AFoodAndItsQuantityInGramsOrPortions) {
    const char *const kPieceMoyenne = "pi\xE8"
                                      "ce moyenne";
    const struct {
        const char *texte;
        const char *nom;
        double grammes;
        const char *portion; // counted portion, "" for grams
        double nombre;
    } cas[] = {
        // A name alone: one portion when the food has some, else 100 g.
        {"Beurre", "Beurre", 100, "", 0},
        {"  beurre ", "Beurre", 100, "", 0},
        {"pain b", "Pain blanc", 28, "tranche", 1}, // alone to start so, "hamburger" holds a b
        {"Pomme", "Pomme", 180, kPieceMoyenne, 1},
        {"blanc pain", "Pain blanc", 28, "tranche", 1},
        // Grams after or before, glued or not, with a comma or a point.
        {"Beurre 10", "Beurre", 10, "", 0},
        {"Butter 10", "Butter", 10, "", 0},
        {"beurre 2,5", "Beurre", 2.5, "", 0},
        {"beurre 2.5", "Beurre", 2.5, "", 0},
        {"Pomme   150", "Pomme", 150, "", 0},
        {"100 g pain blanc", "Pain blanc", 100, "", 0},
        {"100g pain blanc", "Pain blanc", 100, "", 0},
        {"pain blanc 100g", "Pain blanc", 100, "", 0},
        {"pain blanc 100 g", "Pain blanc", 100, "", 0},
        {"blanc pain 50 g", "Pain blanc", 50, "", 0},
        {"100 pain blanc", "Pain blanc", 100, "", 0},
        // Portions, before or after, singular or plural, fractions.
        {"2 tranches pain blanc", "Pain blanc", 56, "tranche", 2},
        {"pain blanc 2 tranches", "Pain blanc", 56, "tranche", 2},
        {"1 tranche fine pain blanc", "Pain blanc", 20, "tranche fine", 1},
        {"1 c. \xE0 soupe huile d'olive", "Huile d'olive", 13.5, "c. \xE0 soupe", 1},
        {"huile d'olive 1 c. a soupe", "Huile d'olive", 13.5, "c. \xE0 soupe", 1},
        {"\xBD c. \xE0 caf\xE9 huile d'olive", "Huile d'olive", 2.25, "c. \xE0 caf\xE9", 0.5},
        {"1/2 c. \xE0 caf\xE9 huile d'olive", "Huile d'olive", 2.25, "c. \xE0 caf\xE9", 0.5},
        {"1 tbsp olive oil", "Olive oil", 13.5, "tbsp", 1},
        {"olive oil 2 tsp", "Olive oil", 9, "tsp", 2},
        {"2 slices white bread", "White bread", 56, "slice", 2},
        // A portion tells which of the foods the words name comes by it.
        {"1 medium apple", "Apple, raw", 182, "medium", 1},
        {"apple 2 small", "Apple, raw", 298, "small", 2},
        {"1 cup apple", "Applesauce", 244, "cup", 1},
        {"1,5 tranche pain blanc", "Pain blanc", 42, "tranche", 1.5},
        // A fraction with no unit is that share of what the name alone adds: of the food's first
        // portion, or of 100 g; with "g" it is grams, and a whole number alone stays grams.
        {"\xBD pomme", "Pomme", 90, kPieceMoyenne, 0.5},
        {"1/2 pomme", "Pomme", 90, kPieceMoyenne, 0.5},
        {"pomme \xBD", "Pomme", 90, kPieceMoyenne, 0.5},
        {"pomme 1/2", "Pomme", 90, kPieceMoyenne, 0.5},
        {"1\xBD pomme", "Pomme", 270, kPieceMoyenne, 1.5},
        {"\xBC pain blanc", "Pain blanc", 7, "tranche", 0.25},
        {"\xBE white bread", "White bread", 21, "slice", 0.75},
        {"3/4 white bread", "White bread", 21, "slice", 0.75},
        {"\xBD beurre", "Beurre", 50, "", 0}, // no portions: half of 100 g
        {"beurre 1/2", "Beurre", 50, "", 0},
        {"\xBD g beurre", "Beurre", 0.5, "", 0},
        {"\xBDg beurre", "Beurre", 0.5, "", 0},
        {"beurre \xBD g", "Beurre", 0.5, "", 0},
        {"beurre \xBDg", "Beurre", 0.5, "", 0},
        {"2 pomme", "Pomme", 2, "", 0},
        {"pomme 2", "Pomme", 2, "", 0},
        // A whole name that ends with a number is that food.
        {"Lait 2", "Lait 2", 100, "", 0},
        {"Lait 2 250", "Lait 2", 250, "", 0},
        {"lait 250", "Lait", 250, "", 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        const TPhraseRepas p = Comprend(c.texte);
        ASSERT_EQ(p.etat, TPhraseRepas::Comprise);
        EXPECT_EQ(Nom(p.position), c.nom);
        EXPECT_NEAR(p.grammes, c.grammes, 1e-9);
        EXPECT_EQ(p.portion ? p.portion->nom : std::string(), c.portion);
        EXPECT_NEAR(p.nombre, c.nombre, 1e-9);
    }
}

TEST_F(PhraseRepasTest, WhatIsNotUnderstoodSaysWhy) {
    const struct {
        const char *texte;
        TPhraseRepas::Etat etat;
        std::vector<const char *> suggestions; // best first
        const char *texteAliment;
    } cas[] = {
        {"", TPhraseRepas::Vide, {}, ""},
        {"   ", TPhraseRepas::Vide, {}, ""},
        {"White b", TPhraseRepas::Ambigue, {"White beans", "White bread"}, "White b"},
        {"Pain",
         TPhraseRepas::Ambigue,
         {"Pain blanc", "Pain complet", "Pain \xE0 hamburger"},
         "Pain"},
        {"Pain 20",
         TPhraseRepas::Ambigue,
         {"Pain blanc", "Pain complet", "Pain \xE0 hamburger"},
         "Pain"},
        {"2 tranches pain",
         TPhraseRepas::Ambigue,
         {"Pain blanc", "Pain complet", "Pain \xE0 hamburger"},
         "pain"},
        {"1 c. \xE0 soupe huile",
         TPhraseRepas::Ambigue,
         {"Huile d'olive", "Huile de tournesol"},
         "huile"},
        // "apple" whole in "Apple juice", only the start of "Applesauce".
        {"apple", TPhraseRepas::Ambigue, {"Apple, raw", "Apple juice", "Applesauce"}, "apple"},
        {"Caviar 10", TPhraseRepas::Inconnue, {}, ""},
        {"Beurre dix", TPhraseRepas::Inconnue, {}, ""},
        {"10", TPhraseRepas::Inconnue, {}, ""},
        {"pain blanc 2 bols", TPhraseRepas::Quantite, {}, ""},
        {"Beurre -3", TPhraseRepas::Inconnue, {}, ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        const TPhraseRepas p = Comprend(c.texte);
        EXPECT_EQ(p.etat, c.etat);
        std::vector<std::string> suggestions;
        for (std::uint32_t i : p.suggestions)
            suggestions.push_back(Nom(i));
        EXPECT_EQ(suggestions,
                  std::vector<std::string>(c.suggestions.begin(), c.suggestions.end()));
        if (c.etat == TPhraseRepas::Ambigue) {
            EXPECT_EQ(p.texteAliment, c.texteAliment);
        }
    }
}

// A point is a decimal point in either locale. Where the locale's is a point, a comma is a
// decimal comma too, unless it parts groups of three digits as English writes thousands.
TEST_F(PhraseRepasTest, NumbersTakeAPointAndACommaThatCannotGroupThousands) {
    const struct {
        char separateur;
        const char *texte;
        double grammes; // -1: not understood
    } cas[] = {
        {',', "Beurre 2,5", 2.5},          {',', "Beurre 2.5", 2.5},
        {',', "Beurre 1,000", 1},          {',', "Beurre 1.000", 1},
        {',', "Beurre 1.000,5", -1},       {'.', "Beurre 2.5", 2.5},
        {'.', "White bread 12,5", 12.5},   {'.', "12,5 g white bread", 12.5},
        {'.', "white bread 12,5g", 12.5},  {'.', "Butter 0,125", 0.125},
        {'.', "Butter 1,5", 1.5},          {'.', "Butter 1,50", 1.5},
        {'.', "Butter 1234,5", 1234.5},    {'.', "Butter 1,000", 1000},
        {'.', "Butter 12,500.5", 12500.5}, {'.', "Butter 1,000 g", 1000},
        {'.', "1,000 g butter", 1000},     {'.', "Butter 1,2,3", -1},
        {'.', "Butter 1,00,000", -1},      {'.', "Butter 1.000,5", -1},
        {'.', "Butter 1,5.5", -1},         {'.', "Butter ,5", 0.5},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " / " + c.separateur);
        const TPhraseRepas p = Comprend(c.texte, c.separateur);
        if (c.grammes < 0) {
            EXPECT_NE(p.etat, TPhraseRepas::Comprise);
            continue;
        }
        ASSERT_EQ(p.etat, TPhraseRepas::Comprise);
        EXPECT_NEAR(p.grammes, c.grammes, 1e-4);
        EXPECT_EQ(p.portion, nullptr);
    }
}

} // namespace
