/*
 * Checks the food table, which maps a name to its contents, and the functions that work on it:
 * totals by group, insertion of the balanced reference, and the names of the groups. The current
 * language is shared by the whole program and decides both the reference's key and the group
 * names. The fixture puts French back after each test, and tests that begin with French names
 * count on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "langues/traducteur.h"
#include "model/groupes.h"
#include "model/tableau.h"

namespace {

class TableauTest : public ::testing::Test {
protected:
    void SetUp() override { TAliment::UnitesParDefaut(); }
    void TearDown() override { Traducteur::LangueCourante() = francais; }
    const TAliment reference{"Equilibre", 61.4f, 20.4f, 18.2f, 100, laitages};
};

// Bytes compare as unsigned: P is 0x50, Z 0x5A, a 0x61, p 0x70, and 0xE9 comes last. Compared as
// signed chars, 0xE9 would be negative and sort first. A prefix goes before the longer name.
TEST_F(TableauTest, KeysOrderedByUnsignedBytes) {
    TTableau_aliments t;
    for (const char *nom : {"Zeste", "abricot", "Pain complet", "\xE9pinard", "poire", "Pain"})
        t[nom] = TAliment_contenu();
    std::vector<std::string> ordre;
    for (const auto &[nom, c] : t)
        ordre.push_back(nom);
    EXPECT_EQ(ordre, (std::vector<std::string>{"Pain", "Pain complet", "Zeste", "abricot", "poire",
                                               "\xE9pinard"}));
}

// For feculents, 55 + 77 = 132 and 100 + 50 = 150. The total keeps the default name and group,
// even for a single group, although adding two foods with + would take the label of the right-hand
// one.
TEST_F(TableauTest, TotalGroupeSumsOneGroupOrAll) {
    TTableau_aliments t;
    t["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    t["Riz"] = {77, 7, 0.6f, 50, feculents};
    t["Lait"] = {4.8f, 3.2f, 3.6f, 200, laitages};
    t["Sans groupe"] = {1, 1, 1, 10, tous_les_groupes};

    const TAliment f = TotalGroupe(t, feculents);
    EXPECT_FLOAT_EQ(f.Glucides(), 132);
    EXPECT_FLOAT_EQ(f.Protides(), 15.5f);
    EXPECT_FLOAT_EQ(f.Lipides(), 1.8f);
    EXPECT_FLOAT_EQ(f.Quantite(), 150);
    EXPECT_EQ(f.Nom(), "Inconnu");
    EXPECT_EQ(f.Groupe(), tous_les_groupes);

    const TAliment tout = TotalGroupe(t, tous_les_groupes);
    EXPECT_FLOAT_EQ(tout.Quantite(), 360); // the group-7 entry counts only here
    EXPECT_FLOAT_EQ(TotalGroupe(t, sucres).Quantite(), 0);

    const TAliment vide = TotalGroupe(TTableau_aliments(), tous_les_groupes);
    EXPECT_EQ(vide.Nom(), "Inconnu");
    EXPECT_NEAR(vide.ValeurEnergetique(), 0.01, 1e-9);
}

// The key is the reference's name in the current language, and a missing key is added without
// removing the other language's entry. Back in French the key is found, so the size stays 2, but
// the group total now counts both entries: 2 x 61.4 = 122.8.
TEST_F(TableauTest, InsereEquilibreUnderTheNameOfEachLanguage) {
    TTableau_aliments t;
    TAliment affiche;
    InsereEquilibre(t, affiche, reference);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(affiche.Nom(), "Equilibre");
    EXPECT_FLOAT_EQ(t.at("Equilibre").glucides, 61.4f);
    EXPECT_EQ(t.at("Equilibre").groupe, laitages);

    Traducteur::LangueCourante() = anglais;
    InsereEquilibre(t, affiche, reference);
    EXPECT_EQ(affiche.Nom(), "Balance");
    EXPECT_EQ(t.size(), 2u);
    EXPECT_TRUE(t.count("Equilibre") && t.count("Balance"));

    Traducteur::LangueCourante() = francais;
    InsereEquilibre(t, affiche, reference);
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(affiche.Nom(), "Equilibre");
    EXPECT_FLOAT_EQ(TotalGroupe(t, laitages).Glucides(), 2 * 61.4f);
}

// An entry already under that name wins over the reference: it is shown as it stands and not
// overwritten.
TEST_F(TableauTest, InsereEquilibreTakesTheTableValuesOfThatName) {
    TTableau_aliments t;
    t["Equilibre"] = {50, 25, 25, 100, sucres};
    TAliment affiche;
    InsereEquilibre(t, affiche, reference);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_FLOAT_EQ(affiche.Glucides(), 50);
    EXPECT_EQ(affiche.Groupe(), sucres);
    EXPECT_FLOAT_EQ(reference.Glucides(), 61.4f);
}

struct CasGroupe {
    langues langue;
    int groupe;
    const char *nom;
};

class GroupesTest : public TableauTest, public ::testing::WithParamInterface<CasGroupe> {};

TEST_P(GroupesTest, NamesInTheLanguageCurrentAtConstruction) {
    Traducteur::LangueCourante() = GetParam().langue;
    Tgroupes groupes;
    // Switched to the other language after construction, so names looked up at call time would
    // fail the comparison.
    Traducteur::LangueCourante() = GetParam().langue == francais ? anglais : francais;
    EXPECT_EQ(groupes.NomDuGroupe(static_cast<groupe_d_aliment>(GetParam().groupe)),
              GetParam().nom);
}

// The group is held as an int so that values past the last group, 8 and 255, can be tried; they
// give an empty name.
INSTANTIATE_TEST_SUITE_P(Noms, GroupesTest,
                         ::testing::Values(CasGroupe{francais, 0, "aliments protidiques"},
                                           CasGroupe{francais, 5, "cuidit\xE9s"},
                                           CasGroupe{francais, 7, "Tous les groupes"},
                                           CasGroupe{anglais, 3, "fat"},
                                           CasGroupe{anglais, 2, "Grain, bread & cereals"},
                                           CasGroupe{anglais, 7, "All groups"},
                                           CasGroupe{francais, 8, ""},
                                           CasGroupe{anglais, 255, ""}));

} // namespace
