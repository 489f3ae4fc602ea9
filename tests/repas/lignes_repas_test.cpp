// The meal table's rows as the meal window shows them: each food's name with its count of
// portions when its grams make a whole number of one, then the total row.
#include <gtest/gtest.h>

#include "repas/etat_repas.h"

namespace {

TEST(LignesRepas, NamesSayTheirPortionsAndTheTotalComesLast) {
    TAliment::UnitesParDefaut();
    TTableau_aliments repas;
    repas["Pain"] = {55, 8.5f, 1.2f, 60, feculents};       // two slices of 30 g
    repas["Beurre"] = {0.05f, 0.07f, 8.2f, 7, corps_gras}; // no whole count of 10 g
    repas["Pomme"] = {12, 0.3f, 0.3f, 150, crudites};      // no portions
    const std::vector<TPortion> tranche{{"tranche", "tranches", 30}};
    const std::vector<TPortion> noisette{{"noisette", "noisettes", 10}};
    const std::vector<TPortion> aucune;
    const TPortionsDe portions = [&](const std::string &nom) -> const std::vector<TPortion> & {
        return nom == "Pain" ? tranche : nom == "Beurre" ? noisette : aucune;
    };
    const TAliment total = TotalGroupe(repas, tous_les_groupes);
    const auto lignes = LignesTable(repas, total, "Total", ',', portions);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].libelle, "Beurre");
    EXPECT_EQ(lignes[1].libelle, "Pain (2 tranches)");
    EXPECT_EQ(lignes[1].nom, "Pain"); // the key stays the food's name
    EXPECT_EQ(lignes[2].libelle, "Pomme");
    EXPECT_EQ(lignes[3].libelle, "Total");
    EXPECT_EQ(lignes[3].grammes, "217");
    for (std::size_t i = 0; i < lignes.size(); ++i)
        EXPECT_EQ(lignes[i].total, i == 3) << i;
    // Without portions, names as they are.
    EXPECT_EQ(LignesTable(repas, total, "Total", ',')[1].libelle, "Pain");
}

} // namespace
