// Household portions: the CSV table read or refused whole, found by food name and language,
// grams said as a count of portions, and portions found by a typed name.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "portions/portions.h"

namespace {

// Feeds small CSV texts to TTablePortions and checks what it keeps or refuses, then tests the
// functions that work on a list of portions: counting grams in portions, wording the count and
// finding a portion by a typed name. CSV text is UTF-8 and starts with this heading, while lookups
// and results are in Windows-1252. The counting and finding tests build their lists directly, so
// they don't depend on the reader. The heading must stay defined before the sample table, which is
// built from it during static initialisation, in the order of the file.
const std::string kEntete =
    "nom_fr;nom_en;portion_fr;portion_fr_pluriel;portion_en;portion_en_pluriel;grammes\n";

// UTF-8, as the file holds it; three foods, one with an accented name.
const std::string kTable = kEntete +
                           "Pain blanc;White bread;tranche;tranches;slice;slices;28\n"
                           "Pain blanc;White bread;tranche fine;tranches fines;thin slice;"
                           "thin slices;20\n"
                           "Huile d'olive;Olive oil;c. \xC3\xA0 soupe;c. \xC3\xA0 soupe;"
                           "tbsp;tbsp;13.5\n"
                           "Huile d'olive;Olive oil;c. \xC3\xA0 caf\xC3\xA9;"
                           "c. \xC3\xA0 caf\xC3\xA9;tsp;tsp;4.5\n"
                           "Cr\xC3\xA8me fra\xC3\xAE"
                           "che;Heavy cream;c. \xC3\xA0 soupe;c. \xC3\xA0 soupe;tbsp;tbsp;15\n";

// Gives a test a table already read. A refusal is reported with its row but does not stop the
// test, which then goes on with whatever Lit left in the table.
TTablePortions Table(const std::string &texte = kTable) {
    TTablePortions table;
    int rang = 0;
    EXPECT_TRUE(table.Lit(texte, &rang)) << "row " << rang;
    return table;
}

std::string Noms(const std::vector<TPortion> &portions) {
    std::string noms;
    for (const TPortion &p : portions)
        noms += p.nom + "/" + p.nomPluriel + " " + std::to_string(p.grammes).substr(0, 4) + ";";
    return noms;
}

TEST(TablePortions, ChaqueLangueTrouveSesNomsDAliments) {
    const TTablePortions table = Table();
    struct Cas {
        const char *aliment; // Windows-1252
        langues langue;
        std::string attendu;
    };
    // Lookup is exact, unlike the search for a portion name: "pain blanc" in lower case or "Creme
    // fraiche" without its accents finds nothing. Portions come in the order of the rows.
    const Cas cas[] = {
        {"Pain blanc", francais, "tranche/tranches 28.0;tranche fine/tranches fines 20.0;"},
        {"White bread", anglais, "slice/slices 28.0;thin slice/thin slices 20.0;"},
        {"Huile d'olive", francais,
         "c. \xE0 soupe/c. \xE0 soupe 13.5;c. \xE0 caf\xE9/c. \xE0 caf\xE9 4.50;"},
        {"Cr\xE8me fra\xEE"
         "che",
         francais, "c. \xE0 soupe/c. \xE0 soupe 15.0;"},
        // Names of the other language, other spellings and other foods have none.
        {"White bread", francais, ""},
        {"Pain blanc", anglais, ""},
        {"pain blanc", francais, ""},
        {"Creme fraiche", francais, ""},
        {"Pain", francais, ""},
        {"", francais, ""},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Noms(table.Portions(c.aliment, c.langue)), c.attendu) << c.aliment;
    // Five rows but three foods: rows that repeat a food's names add portions to it.
    EXPECT_EQ(table.NombreAliments(francais), 3u);
    EXPECT_EQ(table.NombreAliments(anglais), 3u);
}

TEST(TablePortions, UnFichierFautifEstRefuseEntier) {
    // A correct row. Put right after the heading it is row 2, so a faulty row behind it is
    // expected at row 3.
    const std::string bonne = "Pain blanc;White bread;tranche;tranches;slice;slices;28\n";
    struct Cas {
        const char *titre;
        std::string texte;
        // Row expected to be reported, counted from 1 with the heading as row 1; 0 marks a text
        // that must be accepted.
        int rang;
    };
    // Portion names must be distinct within a food once folded, singulars and plurals together:
    // "Tranche" clashes with "tranche", "C a soupe" with "c. à soupe", and a singular "tranches"
    // with the plural of another portion. The heading alone is a valid table without foods,
    // whereas an empty text is refused at row 1.
    const Cas cas[] = {
        {"empty", "", 1},
        {"heading only", kEntete, 0},
        {"another heading", "nom;name;p;pp;q;qq;g\n" + bonne, 1},
        {"a heading missing a column",
         "nom_fr;nom_en;portion_fr;portion_fr_pluriel;portion_en;"
         "portion_en_pluriel\n" +
             bonne,
         1},
        {"six fields",
         kEntete + bonne +
             "Pain blanc;White bread;tranche fine;tranches fines;"
             "thin slice;20\n",
         3},
        {"eight fields", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;50;1\n", 2},
        {"decimal comma", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;50,5\n", 2},
        {"zero grams", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;0\n", 2},
        {"negative grams", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;-50\n", 2},
        {"not a number", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;cinquante\n", 2},
        {"infinite", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;inf\n", 2},
        {"not a number at all", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;nan\n", 2},
        {"grams then text", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;eggs;50 g\n", 2},
        {"no food name", kEntete + bonne + ";Egg;oeuf;oeufs;egg;eggs;50\n", 3},
        {"no English plural", kEntete + "Oeuf;Egg;oeuf;oeufs;egg;;50\n", 2},
        {"outside Windows-1252", kEntete + "Oeuf;Egg;oeuf \xC4\x80;oeufs;egg;eggs;50\n", 2},
        {"a name twice in a food",
         kEntete + bonne +
             "Pain blanc;White bread;Tranche;Tranches;"
             "large slice;large slices;30\n",
         3},
        {"a plural that is another's singular",
         kEntete + bonne +
             "Pain blanc;White bread;"
             "grande tranche;tranches;"
             "large slice;large slices;30\n",
         3},
        {"names that fold alike",
         kEntete + "Huile;Oil;c. \xC3\xA0 soupe;c. \xC3\xA0 soupe;tbsp;"
                   "tbsp;13.5\nHuile;Oil;C a soupe;C a soupe;big spoon;"
                   "big spoons;15\n",
         3},
    };
    for (const Cas &c : cas) {
        TTablePortions table = Table(); // a table already read is emptied by a refused one
        // Starts at a value no case expects, so a refusal that leaves the row unset is noticed.
        int rang = -1;
        const bool lu = table.Lit(c.texte, &rang);
        EXPECT_EQ(lu, c.rang == 0) << c.titre;
        // The row is compared for refusals only; nothing is asked of it after a success.
        if (!lu) {
            EXPECT_EQ(rang, c.rang) << c.titre;
        }
        // Holds for the accepted case too, as the heading alone brings no food. The table held
        // three foods before the call, so zero proves that they were dropped.
        EXPECT_EQ(table.NombreAliments(francais), 0u) << c.titre;
        EXPECT_EQ(table.NombreAliments(anglais), 0u) << c.titre;
        EXPECT_TRUE(table.Portions("Pain blanc", francais).empty()) << c.titre;
    }
}

TEST(TablePortions, UnMemeNomDePortionPourDeuxAlimentsOuDeuxLangues) {
    // The same portion names serve several foods, and a name may be alike in both languages.
    const TTablePortions table =
        Table(kEntete + "Yaourt;Yogurt;pot;pots;pot;pots;125\nCompote;Applesauce;pot;pots;pot;"
                        "pots;100\n");
    // The size is asserted first because the last check indexes the list.
    ASSERT_EQ(table.Portions("Yaourt", francais).size(), 1u);
    ASSERT_EQ(table.Portions("Applesauce", anglais).size(), 1u);
    EXPECT_EQ(table.Portions("Applesauce", anglais)[0].grammes, 100);
}

// The expected count is whole, from 1 to 100, and comes close enough to the grams; among the
// portions that fit, the one needing the fewest wins, and the first listed wins a tie. For 140 g,
// 5 slices of 28 g and 7 thin slices of 20 g both fit, so the answer is 5 slices.
TEST(CompteEnPortions, LePlusPetitNombreEntierDUnePortion) {
    const std::vector<TPortion> pain = {{"tranche", "tranches", 28},
                                        {"tranche fine", "tranches fines", 20}};
    const std::vector<TPortion> huile = {{"c. \xE0 soupe", "c. \xE0 soupe", 13.5},
                                         {"c. \xE0 caf\xE9", "c. \xE0 caf\xE9", 4.5}};
    const std::vector<TPortion> amandes = {{"pi\xE8"
                                            "ce",
                                            "pi\xE8"
                                            "ces",
                                            1.2}};
    const std::vector<TPortion> beurre = {{"noisette", "noisettes", 5},
                                          {"c. \xE0 soupe", "c. \xE0 soupe", 15}};
    const std::vector<TPortion> egales = {{"premier", "premiers", 10}, {"second", "seconds", 10}};
    // Neither value can be turned into a whole count, and a comparison with NaN is false, so such
    // grams need an answer of none rather than a conversion to an integer.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        // A null pointer stands for an empty list, replaced in the loop.
        const std::vector<TPortion> *portions;
        double grammes;
        const char *attendu; // "" for none
    };
    // Two tolerances apply together. For 56.2 g, 2 slices miss by 0.2 g, under the 0.28 g that 0.5
    // % allows; for 56.4 g they miss by 0.4 g and are refused. For 30.1 g of almonds at 1.2 g
    // each, 25 pieces miss by 0.1 g, within 0.5 % of the grams but over 5 % of a piece, 0.06 g, so
    // there is no answer. 2828 g would take 101 slices, one too many.
    const Cas cas[] = {
        {&pain, 28, "1 tranche"},
        {&pain, 56, "2 tranches"},
        // Within 0.5 % of the grams: the grams of 2 slices, rounded when shown.
        {&pain, 56.2, "2 tranches"},
        {&pain, 55.8, "2 tranches"},
        {&pain, 56.4, ""},
        // Only the thin slice fits; where both fit, the fewest portions.
        {&pain, 100, "5 tranches fines"},
        {&pain, 140, "5 tranches"},
        {&pain, 14, ""},
        {&pain, 42, ""},
        {&pain, 2800, "100 tranches"},
        {&pain, 2828, ""},
        {&pain, 0, ""},
        {&pain, -28, ""},
        {&pain, nan, ""},
        {&pain, inf, ""},
        {&pain, 1e300, ""},
        {&huile, 13.5, "1 c. \xE0 soupe"},
        {&huile, 27, "2 c. \xE0 soupe"},
        {&huile, 9, "2 c. \xE0 caf\xE9"},
        {&huile, 10, ""},
        // The fewest portions even when the larger is listed after.
        {&beurre, 15, "1 c. \xE0 soupe"},
        {&beurre, 30, "2 c. \xE0 soupe"},
        {&beurre, 20, "4 noisettes"},
        // Many small portions: also within 5 % of one portion, or any grams would do.
        {&amandes, 30,
         "25 pi\xE8"
         "ces"},
        {&amandes, 30.1, ""},
        {&egales, 30, "3 premiers"},
        {nullptr, 28, ""},
    };
    const std::vector<TPortion> aucune;
    for (const Cas &c : cas) {
        // Both branches are const vectors that outlive the call, so no temporary copy is made; the
        // result carries a pointer to a portion, which is read below.
        const auto compte = CompteEnPortions(c.portions ? *c.portions : aucune, c.grammes);
        EXPECT_EQ(compte ? TexteCompte(*compte) : "", c.attendu) << c.grammes;
        if (compte) {
            // Checks the count itself, not only its wording: the grams it stands for must lie
            // within 0.5 % of those asked.
            EXPECT_NEAR(compte->nombre * compte->portion->grammes, c.grammes, 0.005 * c.grammes);
        }
    }
}

TEST(TexteCompte, SingulierApresUnPlurielEnsuite) {
    const TPortion tranche{"tranche", "tranches", 28};
    // An abbreviation has the same singular and plural, so its wording doesn't change with the
    // count.
    const TPortion cuillere{"c. \xE0 soupe", "c. \xE0 soupe", 13.5};
    EXPECT_EQ(TexteCompte({1, &tranche}), "1 tranche");
    EXPECT_EQ(TexteCompte({2, &tranche}), "2 tranches");
    EXPECT_EQ(TexteCompte({12, &tranche}), "12 tranches");
    EXPECT_EQ(TexteCompte({3, &cuillere}), "3 c. \xE0 soupe");
    // A count without a portion gives an empty text; the pointer must not be followed.
    EXPECT_EQ(TexteCompte({2, nullptr}), "");
}

TEST(TrouvePortion, SingulierOuPlurielSansCasseNiAccentsNiPoints) {
    // The order matters, since the cases name a portion by its position. "verre" and "½ verre" are
    // both listed to show that the fraction sign is kept when names are folded: dropping it would
    // make the two alike.
    const std::vector<TPortion> portions = {{"tranche", "tranches", 28},
                                            {"tranche fine", "tranches fines", 20},
                                            {"c. \xE0 soupe", "c. \xE0 soupe", 13.5},
                                            {"pi\xE8"
                                             "ce moyenne",
                                             "pi\xE8"
                                             "ces moyennes",
                                             182},
                                            {"\xBD verre", "\xBD verres", 120},
                                            {"verre", "verres", 240}};
    struct Cas {
        const char *tape; // Windows-1252
        int attendu;      // position in `portions`, -1 for none
    };
    // The whole name must match once folded, so "tranch", "soupe" and "fine" find nothing. A point
    // acts as a space and spaces run together: "c.à.soupe" and "C. À SOUPE" both end as "c a
    // soupe". A text made only of points and spaces has nothing left to match.
    const Cas cas[] = {
        {"tranche", 0},
        {"tranches", 0},
        {"Tranches", 0},
        {" TRANCHE ", 0},
        {"tranche fine", 1},
        {"tranches  fines", 1},
        {"Tranches Fines", 1},
        {"c. \xE0 soupe", 2},
        {"c a soupe", 2},
        {"C. \xC0 SOUPE", 2},
        {"c.\xE0.soupe", 2},
        {"piece moyenne", 3},
        {"PI\xC8"
         "CES MOYENNES",
         3},
        {"tranch", -1},
        {"soupe", -1},
        {"fine", -1},
        {"cuill\xE8re \xE0 soupe", -1},
        {"", -1},
        {" . ", -1},
        // A mark that is not punctuation stays in the name.
        {"\xBD verre", 4},
        {"verre", 5},
    };
    for (const Cas &c : cas) {
        const TPortion *trouve = TrouvePortion(portions, c.tape);
        // The result points into the list, so subtracting the start of its data gives the
        // position; null must be ruled out first.
        EXPECT_EQ(trouve ? trouve - portions.data() : -1, c.attendu) << c.tape;
    }
    // The temporary list is gone after this statement, which does no harm as only null is
    // expected.
    EXPECT_EQ(TrouvePortion({}, "tranche"), nullptr);
}

} // namespace
