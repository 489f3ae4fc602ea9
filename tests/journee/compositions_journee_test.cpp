// A day's foods with their own composition: counted and brought to the meal table whatever the
// table holds, the table's taken only for a food of none, and given back as they came after the
// records' rounding.
#include <gtest/gtest.h>

#include "journee/journee.h"

namespace {

const TCompositionJournal kCaviar{4, 25, 18, 0.5f, aliments_protidiques};

TTableau_aliments Table() {
    TTableau_aliments table;
    table["Pain"] = {49, 9, 3.2f, 100, feculents};
    table["Beurre"] = {1, 1, 160, 200, corps_gras}; // a record of 200 g
    return table;
}

TEST(CompositionsJournee, AFoodsOwnCompositionCountsWhateverTheTable) {
    TJournee journee;
    journee.repas = {{"Matin",
                      100,
                      {{"Caviar", 20, kCaviar},
                       {"Pain", 50, TCompositionJournal{50, 10, 2, {}, feculents}},
                       {"Beurre", 10},
                       {"Truffe", 5}}}};
    const TBilanJournee bilan = BilanJournee(journee, Table());
    // The caviar the table lacks and the bread at the file's values; the butter the table's.
    EXPECT_NEAR(bilan.journee.glucides, 0.2 * 4 + 0.5 * 50 + 0.05 * 1, 1e-5);
    EXPECT_NEAR(bilan.journee.lipides, 0.2 * 18 + 0.5 * 2 + 0.05 * 160, 1e-5);
    EXPECT_NEAR(bilan.journee.grammes, 80, 1e-9); // the truffle, of none, counts for nothing
    EXPECT_EQ(bilan.manquants, std::vector<std::string>{"Truffe"});

    const TTableau_aliments repas = TableauDuRepas(journee.repas[0].aliments, Table());
    ASSERT_EQ(repas.size(), 3u);
    EXPECT_FLOAT_EQ(repas.at("Caviar").quantite, 20);
    EXPECT_FLOAT_EQ(repas.at("Caviar").protides, 5);
    EXPECT_EQ(repas.at("Caviar").groupe, aliments_protidiques);
    EXPECT_FLOAT_EQ(repas.at("Pain").glucides, 25);
    EXPECT_FLOAT_EQ(repas.at("Beurre").lipides, 8);

    // Only the foods of none take the table's, for 100 g.
    CompleteCompositions(journee, Table(), [](const std::string &) { return 0.25f; });
    const auto &lignes = journee.repas[0].aliments;
    EXPECT_EQ(lignes[0].pour100g, kCaviar);
    EXPECT_EQ(lignes[1].pour100g->glucides, 50);
    EXPECT_EQ(lignes[2].pour100g, (TCompositionJournal{0.5f, 0.5f, 80, 0.25f, corps_gras}));
    EXPECT_FALSE(lignes[3].pour100g);
}

TEST(CompositionsJournee, ARecordGivesBackTheCompositionItCameFrom) {
    const TTableau_aliments table = TableauDuRepas({{"Caviar", 20, kCaviar}}, {});
    TAliment caviar("Caviar", table.at("Caviar"));
    const TCompositionJournal table100{4, 25, 18, {}, aliments_protidiques};
    // After the rounding of many steps of + and −, the same composition, to the bit.
    for (int pas = 0; pas < 40; ++pas)
        caviar.FixeQuantite(caviar.Quantite() + (pas % 2 ? -7.3f : 11.1f));
    EXPECT_EQ(CompositionDuRecord(caviar.Contenu(), {kCaviar, table100}), kCaviar);
    EXPECT_EQ(CompositionDuRecord(caviar.Contenu(), {std::nullopt, table100}), table100);
    // Another food under that name, or another group: the record's own.
    const TCompositionJournal autre{4, 26, 18, {}, aliments_protidiques};
    const TCompositionJournal groupe{4, 25, 18, {}, laitages};
    const TCompositionJournal propre = CompositionDuRecord(caviar.Contenu(), {autre, groupe});
    EXPECT_FALSE(propre.fibres);
    EXPECT_EQ(propre.groupe, aliments_protidiques);
    EXPECT_NEAR(propre.protides, 25, 1e-3);
    EXPECT_NE(propre.protides, 26);
}

} // namespace
