/*
 * Checks the table of foods keyed by name: its order, its totals by group, the insertion of the
 * reference food, the names of the groups, and the agreement of its ways of adding entries with a
 * std::map. The units and the current language are shared by the whole program, so the fixture
 * resets the units before each test and puts French back after it. The group tests derive from
 * that fixture for the same reason. Several tests change the language midway, and there the order
 * of the calls is what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "langues/traducteur.h"
#include "model/groupes.h"
#include "model/tableau.h"

namespace {

class TableauTest : public ::testing::Test {
protected:
    void SetUp() override { TAliment::UnitesParDefaut(); }
    // Needed because a test may end in English, while others expect "Equilibre" without choosing a
    // language first.
    void TearDown() override { Traducteur::LangueCourante() = francais; }
    const TAliment reference{"Equilibre", 61.4f, 20.4f, 18.2f, 100, laitages};
};

TEST_F(TableauTest, KeysOrderedByUnsignedBytes) {
    TTableau_aliments t;
    // Put in out of order. Capitals come before small letters, "Pain" before the longer name it
    // begins, and 0xE9 last: compared as a signed char it would be negative and come first.
    for (const char *nom : {"Zeste", "abricot", "Pain complet", "\xE9pinard", "poire", "Pain"})
        t[nom] = TAliment_contenu();
    std::vector<std::string> ordre;
    for (const auto &[nom, c] : t)
        ordre.push_back(nom);
    EXPECT_EQ(ordre, (std::vector<std::string>{"Pain", "Pain complet", "Zeste", "abricot", "poire",
                                               "\xE9pinard"}));
}

TEST_F(TableauTest, TotalGroupeSumsOneGroupOrAll) {
    TTableau_aliments t;
    t["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    t["Riz"] = {77, 7, 0.6f, 50, feculents};
    t["Lait"] = {4.8f, 3.2f, 3.6f, 200, laitages};
    t["Sans groupe"] = {1, 1, 1, 10, tous_les_groupes};

    // Plain sums, not weighted by the quantities: 55 + 77 = 132 of carbohydrate and 100 + 50 = 150
    // g. The result keeps the default name and the group "all", even when one group was asked for.
    const TAliment f = TotalGroupe(t, feculents);
    EXPECT_FLOAT_EQ(f.Glucides(), 132);
    EXPECT_FLOAT_EQ(f.Protides(), 15.5f);
    EXPECT_FLOAT_EQ(f.Lipides(), 1.8f);
    EXPECT_FLOAT_EQ(f.Quantite(), 150);
    EXPECT_EQ(f.Nom(), "Inconnu");
    EXPECT_EQ(f.Groupe(), tous_les_groupes);

    const TAliment tout = TotalGroupe(t, tous_les_groupes);
    EXPECT_FLOAT_EQ(tout.Quantite(), 360); // the group-7 entry counts only here
    // A group without foods gives zeros, not an error.
    EXPECT_FLOAT_EQ(TotalGroupe(t, sucres).Quantite(), 0);

    const TAliment vide = TotalGroupe(TTableau_aliments(), tous_les_groupes);
    EXPECT_EQ(vide.Nom(), "Inconnu");
    // Without any food the energy is still 0.01, the constant that ValeurEnergetique adds.
    EXPECT_NEAR(vide.ValeurEnergetique(), 0.01, 1e-9);
}

TEST_F(TableauTest, InsereEquilibreUnderTheNameOfEachLanguage) {
    TTableau_aliments t;
    TAliment affiche;
    // affiche is an output: it receives the food as the table holds it, under the name of the
    // current language.
    InsereEquilibre(t, affiche, reference);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(affiche.Nom(), "Equilibre");
    EXPECT_FLOAT_EQ(t.at("Equilibre").glucides, 61.4f);
    EXPECT_EQ(t.at("Equilibre").groupe, laitages);

    Traducteur::LangueCourante() = anglais;
    // The name is now "Balance", a new key: the French entry stays and the table holds both.
    InsereEquilibre(t, affiche, reference);
    EXPECT_EQ(affiche.Nom(), "Balance");
    EXPECT_EQ(t.size(), 2u);
    EXPECT_TRUE(t.count("Equilibre") && t.count("Balance"));

    Traducteur::LangueCourante() = francais;
    // "Equilibre" is already there, so nothing is added. The reference is then counted twice in
    // its group, once under each name: 61.4 + 61.4.
    InsereEquilibre(t, affiche, reference);
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(affiche.Nom(), "Equilibre");
    EXPECT_FLOAT_EQ(TotalGroupe(t, laitages).Glucides(), 2 * 61.4f);
}

TEST_F(TableauTest, InsereEquilibreTakesTheTableValuesOfThatName) {
    TTableau_aliments t;
    t["Equilibre"] = {50, 25, 25, 100, sucres};
    TAliment affiche;
    // An entry already under that name wins: affiche takes its 50 and its group, and neither the
    // table nor the reference is changed.
    InsereEquilibre(t, affiche, reference);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_FLOAT_EQ(affiche.Glucides(), 50);
    EXPECT_EQ(affiche.Groupe(), sucres);
    EXPECT_FLOAT_EQ(reference.Glucides(), 61.4f);
}

struct CasGroupe {
    langues langue;
    // An int and not the enumeration, so that 8 and 255, beyond the last group, can be tried:
    // their name is empty.
    int groupe;
    const char *nom;
};

class GroupesTest : public TableauTest, public ::testing::WithParamInterface<CasGroupe> {};

TEST_P(GroupesTest, NamesInTheLanguageCurrentAtConstruction) {
    Traducteur::LangueCourante() = GetParam().langue;
    Tgroupes groupes;
    // The language is switched between construction and reading, so a name looked up only when
    // asked for would come out in the wrong language.
    Traducteur::LangueCourante() = GetParam().langue == francais ? anglais : francais;
    EXPECT_EQ(groupes.NomDuGroupe(static_cast<groupe_d_aliment>(GetParam().groupe)),
              GetParam().nom);
}

INSTANTIATE_TEST_SUITE_P(Noms, GroupesTest,
                         ::testing::Values(CasGroupe{francais, 0, "aliments protidiques"},
                                           CasGroupe{francais, 5, "cuidit\xE9s"},
                                           CasGroupe{francais, 7, "Tous les groupes"},
                                           CasGroupe{anglais, 3, "fat"},
                                           CasGroupe{anglais, 2, "Grain, bread & cereals"},
                                           CasGroupe{anglais, 7, "All groups"},
                                           CasGroupe{francais, 8, ""},
                                           CasGroupe{anglais, 255, ""}));

// Single insertions, bulk insertions and bulk appends, in or out of order, make the same table as
// a std::map fed the same entries one by one: order kept, the entry already there or met first
// wins, removals and renames (erase then insert) keep the order.
TEST_F(TableauTest, AsAnOrderedMapWhateverTheWayIn) {
    // The numbers are stored as glucides and tell which of two entries with the same name was
    // kept. Pain, abricot and \xE9pinard come twice, so the ten entries make seven foods, with 1,
    // 2 and 4 kept for those three.
    const std::vector<std::pair<std::string, float>> entrees = {
        {"Pain", 1}, {"abricot", 2}, {"Pain", 3}, {"\xE9pinard", 4}, {"Zeste", 5},
        {"", 6},     {"Pain complet", 7}, {"abricot", 8}, {"A", 9}, {"\xE9pinard", 10}};
    // The expected result: std::map::emplace leaves an existing key alone, and std::string
    // compares its bytes as unsigned, the order wanted of the table.
    const auto attendu = [&](std::size_t depuis, const std::map<std::string, float> &avant) {
        std::map<std::string, float> m = avant;
        for (std::size_t i = depuis; i < entrees.size(); ++i)
            m.emplace(entrees[i].first, entrees[i].second);
        return std::vector<std::pair<std::string, float>>(m.begin(), m.end());
    };
    const auto contenu = [](const TTableau_aliments &t) {
        std::vector<std::pair<std::string, float>> v;
        for (const auto &[nom, c] : t)
            v.emplace_back(nom, c.glucides);
        return v;
    };
    // From an empty table to one where the third entry, a second Pain, has already been ignored.
    for (std::size_t deja = 0; deja <= 3; ++deja) {
        SCOPED_TRACE(deja);
        // The first `deja` entries are in the table beforehand, put there one by one.
        TTableau_aliments un, bloc, suite;
        std::map<std::string, float> avant;
        for (std::size_t i = 0; i < deja; ++i) {
            avant.emplace(entrees[i].first, entrees[i].second);
            for (TTableau_aliments *t : {&un, &bloc, &suite})
                t->emplace(entrees[i].first, TAliment_contenu(entrees[i].second, 0, 0, 100, tous_les_groupes));
        }
        TTableau_aliments source;
        // Taken before the appends, this marks where they begin. It can be less than deja: with
        // three entries beforehand it is 2.
        const std::size_t debut = suite.size();
        for (std::size_t i = deja; i < entrees.size(); ++i) {
            const TAliment_contenu c(entrees[i].second, 0, 0, 100, tous_les_groupes);
            un.emplace(entrees[i].first, c);
            suite.AjouteALaSuite(entrees[i].first, c);
            // source is itself sorted and without duplicates, so the range insertion below meets
            // only the names that bloc already holds: with deja at 1, source brings Pain at 3 and
            // bloc must keep 1.
            source.emplace(entrees[i].first, c);
        }
        // Must follow the last append and come before suite is read: order and duplicates are
        // checked only after it.
        suite.RangeAjouts(debut);
        bloc.insert(source.begin(), source.end());
        const auto a = attendu(deja, avant);
        EXPECT_EQ(contenu(un), a);
        EXPECT_EQ(contenu(suite), a);
        EXPECT_EQ(contenu(bloc), a);
    }
    // Pain is listed twice: the first, with 0 of carbohydrate, is kept over the second, with 1.
    TTableau_aliments t = {{"Pain", {}}, {"Riz", {}}, {"Lait", {}}, {"Pain", {1, 0, 0, 0, tous_les_groupes}}};
    EXPECT_EQ(t.size(), 3u);
    EXPECT_EQ(t.at("Pain").glucides, 0);
    // Removals by name and by iterator alternate with insertions at the front and at the end, so
    // each search works on a table that has just changed.
    t.erase("Lait");
    t.insert({"Avoine", {}});
    t.erase(t.find("Riz"));
    t.insert({"Semoule", {}});
    std::vector<std::string> noms;
    for (const auto &[nom, c] : t)
        noms.push_back(nom);
    EXPECT_EQ(noms, (std::vector<std::string>{"Avoine", "Pain", "Semoule"}));
    EXPECT_THROW(t.at("Riz"), std::out_of_range);
}

} // namespace
