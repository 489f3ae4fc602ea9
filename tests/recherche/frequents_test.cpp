// The foods the user took lately come first within each class of match, the most often first;
// the counts follow the names when the finder is built again, and none leave the ranking as it was.
#include <gtest/gtest.h>

#include "recherche/recherche.h"

namespace {

// Windows-1252, in the food table's order.
const std::vector<std::string> kNoms = {
    "Beurre",         "Beurre doux",  "Beurre sal\xE9",      "Compote de pommes", "Pain au lait",
    "Pain blanc",     "Pain complet", "Pain \xE0 hamburger", "Pomme crue",        "Pomme cuite",
    "Pomme de terre", "Pommeau",      "Tarte aux pommes",
};

std::vector<std::string> Trouves(TChercheurAliments &chercheur, std::string_view texte,
                                 std::size_t maximum = 100) {
    std::vector<std::string> resultat;
    for (const std::uint32_t i : chercheur.Cherche(texte, maximum))
        resultat.push_back(chercheur.Noms().at(i));
    return resultat;
}

using TFrequents = std::vector<TAlimentFrequent>;
using TNoms = std::vector<std::string>;

TEST(ChercheurFrequents, TheFoodsTakenComeFirstWithinTheirClass) {
    struct Cas {
        const char *quoi;
        TFrequents frequents;
        const char *texte;
        TNoms attendus;
    };
    const Cas cas[] = {
        {"the most often first",
         {{"Pain blanc", 2}, {"Pain complet", 5}},
         "pain",
         {"Pain complet", "Pain blanc", "Pain au lait", "Pain \xE0 hamburger"}},
        {"taken as often: plain food, start, length, order as before",
         {{"Pain \xE0 hamburger", 3}, {"Pain au lait", 3}},
         "pain",
         {"Pain au lait", "Pain \xE0 hamburger", "Pain blanc", "Pain complet"}},
        // The user's own habit is the better guess than the rule of the food before its dishes.
        {"an eaten dish before a plain food never taken",
         {{"Tarte aux pommes", 4}},
         "pomme",
         {"Tarte aux pommes", "Pomme crue", "Pomme cuite", "Pomme de terre", "Compote de pommes",
          "Pommeau"}},
        {"never over a better class: a word that only starts with the text",
         {{"Pommeau", 10}},
         "pomme",
         {"Pomme crue", "Pomme cuite", "Pomme de terre", "Tarte aux pommes", "Compote de pommes",
          "Pommeau"}},
        {"never over the name itself",
         {{"Beurre sal\xE9", 9}, {"Beurre doux", 1}},
         "beurre",
         {"Beurre", "Beurre sal\xE9", "Beurre doux"}},
        {"never over a better class: a name that merely holds the words",
         {{"Pain \xE0 hamburger", 2}},
         "pain b",
         {"Pain blanc", "Pain \xE0 hamburger"}},
        {"names the list lacks and counts of 0 change nothing",
         {{"Caviar", 7}, {"Pain complet", 0}, {"pain blanc", 4}},
         "pain",
         {"Pain blanc", "Pain au lait", "Pain complet", "Pain \xE0 hamburger"}},
        {"a name given twice counts at its highest",
         {{"Pain au lait", 1}, {"Pain blanc", 2}, {"Pain au lait", 3}},
         "pain",
         {"Pain au lait", "Pain blanc", "Pain complet", "Pain \xE0 hamburger"}},
        {"counts above the most tie",
         {{"Pain complet", 5000}, {"Pain blanc", 4095}},
         "pain",
         {"Pain blanc", "Pain complet", "Pain au lait", "Pain \xE0 hamburger"}},
    };
    for (const Cas &c : cas) {
        TChercheurAliments chercheur;
        chercheur.Construit(kNoms);
        chercheur.FixeFois(c.frequents);
        EXPECT_EQ(Trouves(chercheur, c.texte), c.attendus) << c.quoi;
    }
}

// The best answers up to the maximum are the eaten ones when they rank first, also when a text
// narrows the last one.
TEST(ChercheurFrequents, TheMaximumKeepsTheEatenFoodsRankedFirst) {
    TChercheurAliments chercheur;
    chercheur.Construit(kNoms);
    chercheur.FixeFois({{"Pain \xE0 hamburger", 1}});
    EXPECT_EQ(Trouves(chercheur, "pa", 2), (TNoms{"Pain \xE0 hamburger", "Pain blanc"}));
    EXPECT_EQ(Trouves(chercheur, "pain", 1), TNoms{"Pain \xE0 hamburger"});
    EXPECT_EQ(chercheur.Fois(7), 1u);
    EXPECT_EQ(chercheur.Fois(5), 0u);
    EXPECT_EQ(chercheur.Fois(1000), 0u);
}

// With no counts, or with every count gone again, each text ranks exactly as a finder never given
// any.
TEST(ChercheurFrequents, NoCountsRankAsBefore) {
    const char *const textes[] = {"pain", "pomme", "beurre", "e", "p", "pain b", "pommes", "x"};
    TChercheurAliments jamais;
    jamais.Construit(kNoms);
    TChercheurAliments vide, efface;
    vide.Construit(kNoms);
    vide.FixeFois({});
    efface.Construit(kNoms);
    efface.FixeFois({{"Pain complet", 3}, {"Pommeau", 2}});
    ASSERT_NE(efface.Cherche("pain", 100), jamais.Cherche("pain", 100));
    efface.FixeFois({});
    for (const char *texte : textes) {
        const std::vector<std::uint32_t> attendu = jamais.Cherche(texte, 100);
        EXPECT_EQ(vide.Cherche(texte, 100), attendu) << texte;
        EXPECT_EQ(efface.Cherche(texte, 100), attendu) << texte;
    }
}

// The counts follow the names into the next list, built over a copy or over names kept aside.
TEST(ChercheurFrequents, ANewListFindsTheNamesAgain) {
    TChercheurAliments chercheur;
    chercheur.Construit(kNoms);
    chercheur.FixeFois({{"Pain complet", 5}, {"Pain blanc", 2}});
    chercheur.Construit({"Pain complet", "Pain au lait", "Baguette", "Pain blanc"});
    EXPECT_EQ(Trouves(chercheur, "pain"), (TNoms{"Pain complet", "Pain blanc", "Pain au lait"}));
    EXPECT_EQ(chercheur.Fois(0), 5u);
    EXPECT_EQ(chercheur.Fois(3), 2u);

    TNomsAliments noms;
    for (const char *nom : {"Pain blanc", "Pain de mie", "Pain complet"})
        noms.Ajoute(nom);
    chercheur.ConstruitSur(noms);
    const std::vector<std::uint32_t> attendu = {2, 0, 1};
    EXPECT_EQ(chercheur.Cherche("pain", 10), attendu);
}

// A list followed by its version is taken again only when the version changes.
TEST(ChercheurFrequents, FollowsAListByItsVersion) {
    TChercheurAliments chercheur;
    chercheur.Construit(kNoms);
    TFrequents liste = {{"Pain complet", 1}};
    chercheur.SuitFois({1, &liste});
    EXPECT_EQ(Trouves(chercheur, "pain", 1), TNoms{"Pain complet"});
    // The same version: the list is not read again.
    liste = {{"Pain au lait", 1}};
    chercheur.SuitFois({1, &liste});
    EXPECT_EQ(Trouves(chercheur, "pain", 1), TNoms{"Pain complet"});
    chercheur.SuitFois({2, &liste});
    EXPECT_EQ(Trouves(chercheur, "pain", 1), TNoms{"Pain au lait"});
    // Version 0, no list: nothing taken.
    chercheur.SuitFois({});
    EXPECT_EQ(Trouves(chercheur, "pain", 1), TNoms{"Pain blanc"});
    // A list given directly is followed by the next version whatever it is.
    chercheur.FixeFois({{"Pain \xE0 hamburger", 1}});
    chercheur.SuitFois({});
    EXPECT_EQ(Trouves(chercheur, "pain", 1), TNoms{"Pain blanc"});
}

} // namespace
