// The portions kept in data/: every food a common food, most common foods covered, and grams a
// person would recognise for each kind of portion.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "importation/csv.h"
#include "portions/portions.h"
#include "systeme/texte.h"

namespace {

// Checks the portions table against the list of common foods, both read from the source tree. The
// fixture loads them afresh for each test: the table parses its own text, while the foods go
// through the CSV reader into a map from French to English names. The tests join the two by name,
// so spelling and encoding have to agree: names read through the CSV reader are converted to
// Windows-1252 before they are compared or looked up.
std::string Lit(const std::string &nom) {
    std::ifstream flux(std::string(NUTRIGON_SOURCES "/data/") + nom, std::ios::binary);
    // ASSERT cannot be used in a function that returns a value, so a file that does not open is
    // reported here and the caller goes on with an empty string.
    EXPECT_TRUE(flux) << nom;
    return std::string(std::istreambuf_iterator<char>(flux), {});
}

std::string Cp1252(const std::string &utf8) {
    // Names that cannot be converted all become "?", so in the map they would share one key and
    // the last would win.
    return Utf8VersCp1252(utf8).value_or("?");
}

class PortionsCourantes : public ::testing::Test {
protected:
    void SetUp() override {
        int rang = 0;
        ASSERT_TRUE(table.Lit(Lit("portions-courantes.csv"), &rang)) << "row " << rang;
        const TTexteCsv liste = LitCsv(Lit("aliments-courants.csv"));
        ASSERT_EQ(liste.erreur, TErreurCsv::aucune);
        // Row 0 is left out. A row with fewer than three columns makes at() throw, which fails the
        // test.
        for (std::size_t i = 1; i < liste.lignes.size(); ++i)
            aliments[Cp1252(liste.lignes[i].at(1))] = Cp1252(liste.lignes[i].at(2));
        // Counted after the map has merged repeated French names, so these are distinct foods.
        ASSERT_GT(aliments.size(), 400u);
    }

    TTablePortions table;
    std::map<std::string, std::string> aliments; // French name → English name, Windows-1252
};

// Reads the raw rows again because the check needs the two names that stand on one row, while the
// table is asked for one language at a time.
TEST_F(PortionsCourantes, ChaqueAlimentEstUnAlimentCourantDansLesDeuxLangues) {
    const TTexteCsv csv = LitCsv(Lit("portions-courantes.csv"));
    ASSERT_EQ(csv.erreur, TErreurCsv::aucune);
    for (std::size_t i = 1; i < csv.lignes.size(); ++i) {
        const auto &ligne = csv.lignes[i];
        const auto trouve = aliments.find(Cp1252(ligne[0]));
        ASSERT_NE(trouve, aliments.end()) << ligne[0];
        EXPECT_EQ(trouve->second, Cp1252(ligne[1])) << ligne[0];
    }
    EXPECT_EQ(table.NombreAliments(francais), table.NombreAliments(anglais));
}

TEST_F(PortionsCourantes, LaPlupartDesAlimentsCourantsOntUnaATroisPortions) {
    std::size_t avec = 0;
    for (const auto &[francaisNom, anglaisNom] : aliments) {
        const auto &fr = table.Portions(francaisNom, francais);
        const auto &en = table.Portions(anglaisNom, anglais);
        // Fatal, because the loop below indexes the English portions with the French count.
        ASSERT_EQ(fr.size(), en.size()) << francaisNom;
        EXPECT_LE(fr.size(), 3u) << francaisNom;
        for (std::size_t i = 0; i < fr.size(); ++i) {
            EXPECT_EQ(fr[i].grammes, en[i].grammes) << francaisNom;
            EXPECT_GE(fr[i].grammes, 1) << francaisNom << " " << fr[i].nom;
            EXPECT_LE(fr[i].grammes, 1000) << francaisNom << " " << fr[i].nom;
        }
        avec += !fr.empty();
    }
    // At least eight foods in ten, in whole numbers: of 450 foods, 360 pass (3600 against 3600)
    // and 359 do not.
    EXPECT_GE(avec * 10, aliments.size() * 8) << avec << " of " << aliments.size();
}

// Each kind of portion weighs what it weighs in a kitchen, whatever the food.
TEST_F(PortionsCourantes, LesGrammesDeChaqueSorteDePortionSontPlausibles) {
    // Lowest and highest grams, both allowed. A portion whose name is not listed here is skipped.
    const std::map<std::string, std::pair<double, double>> bornes = {
        {"c. \xE0 caf\xE9", {1, 8}}, {"c. \xE0 soupe", {1.5, 25}}, {"verre", {100, 300}},
        {"tasse", {5, 350}},         {"bol", {150, 350}},          {"tranche", {2, 300}},
        {"noisette", {3, 10}},       {"pot", {90, 150}},           {"oeuf", {5, 70}},
        {"gousse", {2, 10}},         {"canette", {250, 500}},
    };
    // Only names found in the bounds go in, so equal sizes at the end mean each bound met a
    // portion; a misspelt key would otherwise check nothing and pass.
    std::set<std::string> vues;
    // French names are enough here: the test above compares the English grams with them one by
    // one.
    for (const auto &[nom, anglaisNom] : aliments) {
        const auto &portions = table.Portions(nom, francais);
        const TPortion *soupe = TrouvePortion(portions, "c. \xE0 soupe");
        const TPortion *cafe = TrouvePortion(portions, "c. \xE0 caf\xE9");
        // A tablespoon is three teaspoons.
        if (soupe && cafe) {
            // From 2.5 to 3.5: a 13.5 g tablespoon with a 4.5 g teaspoon gives 3.
            EXPECT_NEAR(soupe->grammes / cafe->grammes, 3, 0.5) << nom;
        }
        for (const TPortion &p : portions) {
            const auto borne = bornes.find(p.nom);
            if (borne == bornes.end())
                continue;
            vues.insert(p.nom);
            EXPECT_GE(p.grammes, borne->second.first) << nom << " " << p.nom;
            EXPECT_LE(p.grammes, borne->second.second) << nom << " " << p.nom;
        }
    }
    EXPECT_EQ(vues.size(), bornes.size());
}

// The everyday examples, and the measures whose USDA amount is not one portion ("2 tbsp",
// "0.5 cup", "10 grapes", half a chicken breast).
TEST_F(PortionsCourantes, LesExemplesDeTousLesJours) {
    struct Cas {
        const char *aliment, *portion; // Windows-1252
        langues langue;
        double grammes;
    };
    // Some literals are split after \xE8 because a hex escape takes in every hex digit that
    // follows, and the "c" and "e" of "ce" are hex digits.
    const Cas cas[] = {
        {"Pain blanc", "tranche", francais, 28},
        {"White bread", "slice", anglais, 28},
        {"Beurre doux", "noisette", francais, 5},
        {"Huile d'olive", "c. \xE0 soupe", francais, 13.5},
        {"Lait entier", "verre", francais, 244},
        {"Oeuf", "oeuf", francais, 50},
        {"Pomme crue",
         "pi\xE8"
         "ce moyenne",
         francais, 182},
        {"Apple, raw", "medium", anglais, 182},
        {"Yaourt aux fruits", "pot", francais, 125},
        {"Beurre de cacahu\xE8te", "c. \xE0 soupe", francais, 16},
        {"Tofu ferme", "tasse", francais, 252},
        {"Raisin",
         "pi\xE8"
         "ce",
         francais, 4.9},
        {"Blanc de poulet",
         "pi\xE8"
         "ce",
         francais, 86},
    };
    for (const Cas &c : cas) {
        const TPortion *p = TrouvePortion(table.Portions(c.aliment, c.langue), c.portion);
        ASSERT_NE(p, nullptr) << c.aliment << " " << c.portion;
        // Equal to within a few rounding steps, which suits figures such as 4.9 that have no exact
        // binary form.
        EXPECT_DOUBLE_EQ(p->grammes, c.grammes) << c.aliment;
    }
    // Honey by the spoon, as its USDA record (19296) measures it.
    const TPortion *miel = TrouvePortion(table.Portions("Miel", francais), "c. \xE0 soupe");
    ASSERT_NE(miel, nullptr);
    EXPECT_DOUBLE_EQ(miel->grammes, 21);
}

} // namespace
