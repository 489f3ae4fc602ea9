/*
 * Checks the translator between French and English texts. Traduit takes a French key, and
 * TraduitLibelle takes a caption in either language; both answer in the current language, which is
 * one setting shared by the whole class and read at each call. The tests change it freely, so the
 * fixture returns it to French afterwards. A text that is not a key behaves differently by
 * language: French hands it back, English gives an empty string.
 */
#include <gtest/gtest.h>

#include "langues/traducteur.h"

namespace {

class TraducteurTest : public ::testing::Test {
protected:
    void TearDown() override { Traducteur::LangueCourante() = francais; }
    static void Langue(langues l) { Traducteur::LangueCourante() = l; }
};

// Adding a row with a new key to the built-in table changes this count, so the number has to move
// with the table.
TEST_F(TraducteurTest, TableHasFiftyEightDistinctKeys) {
    EXPECT_EQ(Traducteur().NombreDeCles(), 58u);
}

// French texts are themselves the keys, so nothing needs to be found: unknown and empty texts pass
// through as well.
TEST_F(TraducteurTest, FrenchReturnsAnyTextUnchanged) {
    Langue(francais);
    const Traducteur t;
    for (const char *texte :
         {"Modifie", "modifie", "kcal", "", "n'importe quoi", "Pourcentage de "})
        EXPECT_EQ(t.Traduit(texte), texte);
}

struct Cas {
    const char *fr;
    const char *en;
};

class TraduitAnglaisTest : public TraducteurTest, public ::testing::WithParamInterface<Cas> {};

// Keys match exactly, including case and spaces: "Pourcentage de " with its final space gives
// "percent of ", and without it gives nothing. A caller that passes a text outside the table gets
// an empty string to handle, not the original.
TEST_P(TraduitAnglaisTest, EnglishTextOrEmpty) {
    Langue(anglais);
    EXPECT_EQ(Traducteur().Traduit(GetParam().fr), GetParam().en);
}

// A hex escape swallows every hex digit after it, so \xE9 before the c of "culents" must end its
// literal; the compiler joins the adjacent pieces.
INSTANTIATE_TEST_SUITE_P(
    Table, TraduitAnglaisTest,
    ::testing::Values(Cas{"Modifie", "Change"}, Cas{"Nutrigon", "Mealgon"},
                      Cas{"Nutrigon.hlp", "Mealgon.hlp"}, Cas{"Pourcentage de ", "percent of "},
                      Cas{" contient ", "  of  "}, Cas{"cuidit\xE9s", "vegetables"},
                      Cas{"f\xE9"
                          "culents",
                          "Grain, bread & cereals"},
                      Cas{"\xE9nergie", "energy"}, Cas{"Qt\xE9", "Qty"},
                      Cas{"Impossible! existe d\xE9j\xE0!", "Try again! already present"},
                      Cas{" La valeur \xE9nerg\xE9tique totale du repas en cours",
                          " to a new calorific value"},
                      Cas{"Valeur de l'incr\xE9ment", "Increment step"},
                      Cas{"R\xE9"
                          "capitulation",
                          "Recap form"},
                      Cas{"Defaut", "Default"},
                      // not keys: empty, never the key
                      Cas{"modifie", ""}, Cas{"Pourcentage de", ""}, Cas{"kcal", ""},
                      Cas{"Energie", ""}, Cas{"", ""}));

struct CasLibelle {
    const char *libelle;
    langues langue;
    const char *attendu;
};

class TraduitLibelleTest : public TraducteurTest,
                           public ::testing::WithParamInterface<CasLibelle> {};

// The caption may already be translated, as when a menu changes language more than once: "&Files"
// gives "&Fichier" in French and stays as it is in English. "&English" and "&Fran\xE7ais" read the
// same in both, and an empty caption stays empty.
TEST_P(TraduitLibelleTest, CaptionInEitherLanguageComesOutInTheCurrentOne) {
    Langue(GetParam().langue);
    EXPECT_EQ(Traducteur().TraduitLibelle(GetParam().libelle), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Libelles, TraduitLibelleTest,
                         ::testing::Values(CasLibelle{"&Files", francais, "&Fichier"},
                                           CasLibelle{"&Files", anglais, "&Files"},
                                           CasLibelle{"&Fichier", anglais, "&Files"},
                                           CasLibelle{"&Fichier", francais, "&Fichier"},
                                           CasLibelle{"&About Nutrigon", francais, "&A propos"},
                                           CasLibelle{"&Param\xE8tres", anglais, "&Parameters"},
                                           CasLibelle{"&English", francais, "&English"},
                                           CasLibelle{"&English", anglais, "&English"},
                                           CasLibelle{"&Fran\xE7"
                                                      "ais",
                                                      francais,
                                                      "&Fran\xE7"
                                                      "ais"},
                                           CasLibelle{"&Fran\xE7"
                                                      "ais",
                                                      anglais,
                                                      "&Fran\xE7"
                                                      "ais"},
                                           CasLibelle{"&EnergieEn", anglais, "&EnergieEn"},
                                           CasLibelle{"", francais, ""},
                                           CasLibelle{"", anglais, ""}));

TEST_F(TraducteurTest, FirstRowOfAKeyWins) {
    Langue(anglais);
    Traducteur t;
    // A second row for an existing key is accepted but does not replace the first, so this call
    // cannot be used to correct a translation.
    t.AjouteTraduction("Modifie", "Modify");
    EXPECT_EQ(t.Traduit("Modifie"), "Change");
    t.AjouteTraduction("Nouveau", "New");
    EXPECT_EQ(t.Traduit("Nouveau"), "New");
}

// Both translators exist before the language changes, yet both follow it, even the const one.
// Tgroupes differs: it keeps the names of the language in force when it was built.
TEST_F(TraducteurTest, CurrentLanguageIsSharedByAllTranslators) {
    const Traducteur a;
    Traducteur b;
    Langue(francais);
    EXPECT_EQ(a.Traduit("Purge"), "Purge");
    Traducteur::LangueCourante() = anglais; // through the class-wide accessor
    EXPECT_EQ(a.Traduit("Purge"), "Clear");
    EXPECT_EQ(b.Traduit("Purge"), "Clear");
}

} // namespace
