// The finder over names its owner keeps side by side in one buffer answers as over its own copy.
#include <gtest/gtest.h>

#include "importation/importation.h"
#include "recherche/recherche.h"

namespace {

// The names keep the order of the table read, so a position in the list can serve as a food's
// index. A file that cannot be read gives an empty list instead of a failure, which the caller has
// to check.
std::vector<std::string> NomsCourants(const char *langue) {
    const auto table = LitFichierAliments(std::string(NUTRIGON_SOURCES "/data/aliments-courants-") +
                                          langue + ".ngon");
    std::vector<std::string> noms;
    if (table)
        for (const auto &entree : *table)
            noms.push_back(entree.first);
    return noms;
}

TEST(NomsAliments, KeepEachNameWholeInItsPlace) {
    // Empty names come first and between others, where a wrong boundary would shift the next name.
    // The literal is split after \xEE because the c that follows would be read as another hex
    // digit.
    const std::vector<std::string> liste = {"", "Pain", "", "Cr\xE8me fra\xEE" "che", "a b"};
    TNomsAliments noms;
    // 20 is the sum of the lengths: 0 + 4 + 0 + 13 + 3.
    noms.Reserve(liste.size(), 20);
    for (const std::string &nom : liste)
        noms.Ajoute(nom);
    ASSERT_EQ(noms.Taille(), liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i)
        EXPECT_EQ(noms[i], liste[i]) << i;
}

TEST(NomsAliments, TheFinderOverThemAnswersAsOverItsOwnCopy) {
    const char *const textes[] = {"pomme", "POMME", "pain b", "blanc pain", "creme", "beurre",
                                  "apple", "butter", "e", "oeuf", "pie", "x", "Pomme crue",
                                  "pomme crue", "Apple, raw", "the", "sauce tomate"};
    for (const char *langue : {"fr", "en"}) {
        const std::vector<std::string> liste = NomsCourants(langue);
        // Without this, two finders over empty lists would agree on every text and the test would
        // prove nothing.
        ASSERT_GT(liste.size(), 500u);
        TNomsAliments noms;
        for (const std::string &nom : liste)
            noms.Ajoute(nom);
        TChercheurAliments sur, copie;
        // The names are all added before this call, and noms outlives the finder built over it.
        sur.ConstruitSur(noms);
        copie.Construit(liste);
        EXPECT_EQ(sur.Taille(), liste.size());
        EXPECT_TRUE(sur.Noms().empty());
        for (const char *texte : textes) {
            EXPECT_EQ(sur.Cherche(texte, 100), copie.Cherche(texte, 100)) << langue << texte;
            EXPECT_EQ(sur.Nomme(texte), copie.Nomme(texte)) << langue << texte;
        }
        // Every name spells itself over the owner's names too.
        for (std::uint32_t i = 0; i < liste.size(); i += 37)
            EXPECT_EQ(sur.Nomme(liste[i]), copie.Nomme(liste[i])) << liste[i];
    }
}

} // namespace
