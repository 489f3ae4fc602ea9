// The day's fibre: known or unknown food by food, summed into the meals and the day, judged
// against the day's target only when known for most of the day's energy, and in the CSV rows.
#include <gtest/gtest.h>

#include "journee/export_journee.h"
#include "journee/lignes_journee.h"

namespace {

const TAliment_contenu kEquilibre{61.4f, 20.4f, 18.2f, 100, tous_les_groupes};

TTableau_aliments Table() {
    TTableau_aliments table;
    table["Pain"] = {50, 10, 2, 100, feculents};   // 258 kcal
    table["Beurre"] = {0, 1, 80, 100, corps_gras}; // 724 kcal
    table["Pomme"] = {11, 0, 0, 100, crudites};    // 44 kcal
    return table;
}

// Pain 3 g in 100 g, Beurre none; Pomme unknown.
std::optional<float> Fibres(const std::string &nom) {
    if (nom == "Pain")
        return 3.0f;
    if (nom == "Beurre")
        return 0.0f;
    return std::nullopt;
}

TTotaux Jour(double kcal, double fibres, double kcalConnues, bool complete) {
    TTotaux t;
    t.grammes = 500;
    t.energieKcal = kcal;
    t.fibres = {fibres, kcalConnues, complete};
    return t;
}

TEST(FibresJournee, LittleFibreOnlyWhenKnownForMostOfTheEnergyAndUnderTheTarget) {
    const struct {
        TTotaux jour;
        double cible;
        bool peu;
    } cas[] = {
        {Jour(2000, 20, 2000, true), 25, true},
        {Jour(2000, 24.9, 2000, true), 25, true},
        {Jour(2000, 25, 2000, true), 25, false},
        {Jour(2000, 40, 2000, true), 25, false},
        // 90 % known: said for the whole day at the same rate, 22.2 g.
        {Jour(2000, 20, 1800, false), 25, true},
        // 23 g known, 25.6 g for the whole day: not little.
        {Jour(2000, 23, 1800, false), 25, false},
        // Less than 90 % known: nothing said, however little.
        {Jour(2000, 5, 1790, false), 25, false},
        {Jour(2000, 0, 0, false), 25, false},
        // No energy, or no target: nothing judged.
        {Jour(0, 0, 0, true), 25, false},
        {Jour(2000, 5, 2000, true), 0, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(PeuDeFibres(c.jour, c.cible), c.peu)
            << c.jour.fibres.grammes << " g, " << c.jour.fibres.kcalConnues << " kcal known";
}

TEST(FibresJournee, TheVerdictSaysItLast) {
    TVerdict verdict;
    verdict.peuDeFibres = true;
    EXPECT_EQ(TexteVerdict(verdict, francais, kUniteKcal, true), "peu de fibres");
    EXPECT_EQ(TexteVerdict(verdict, anglais, kUniteKcal, true), "little fibre");
    verdict.energieJuste = false;
    verdict.ecartKcal = -70;
    verdict.ecarts = {{TNutriment::glucides, 8}};
    EXPECT_EQ(TexteVerdict(verdict, francais, kUniteKcal),
              "70 kcal en dessous, trop de glucides, peu de fibres");
    verdict.vide = true;
    EXPECT_EQ(TexteVerdict(verdict, anglais, kUniteKcal), "empty");
}

// Breakfast: Pain 100 g and Beurre 10 g, fibre known; lunch: Pomme 100 g, fibre unknown.
TJournee JourneeFibres() {
    TJournee journee;
    journee.energieCible = 400;
    journee.repas = {{"Matin", 80, {{"Pain", 100}, {"Beurre", 10}}},
                     {"Midi", 20, {{"Pomme", 100}}}};
    return journee;
}

TEST(FibresJournee, TheDaysRowsCarryTheFibreAndOnlyTheDayIsJudged) {
    const auto lignes =
        LignesJournee(JourneeFibres(), Table(), kEquilibre, francais, kUniteKcal, Fibres, 25);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].totaux.fibres.Total(), 3.0);
    EXPECT_FALSE(lignes[1].totaux.fibres.Total());
    EXPECT_FALSE(lignes[2].totaux.fibres.Total());
    // 3 g for 330.4 of 374.4 kcal known (88 %): too little known to judge.
    EXPECT_EQ(lignes[2].verdict.find("fibres"), std::string::npos) << lignes[2].verdict;

    // Pomme known as 2 g: the whole day known, 5 g of a target of 25 g.
    const auto connues = [](const std::string &nom) {
        return nom == "Pomme" ? std::optional(2.0f) : Fibres(nom);
    };
    const auto jour =
        LignesJournee(JourneeFibres(), Table(), kEquilibre, anglais, kUniteKcal, connues, 25);
    EXPECT_EQ(jour[2].totaux.fibres.Total(), 5.0);
    EXPECT_TRUE(jour[2].verdict.ends_with(", little fibre")) << jour[2].verdict;
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(jour[i].verdict.find("fibre"), std::string::npos) << jour[i].verdict;
    // Without a target, nothing is said of fibre.
    EXPECT_EQ(LignesJournee(JourneeFibres(), Table(), kEquilibre, anglais, kUniteKcal, connues)[2]
                  .verdict.find("fibre"),
              std::string::npos);
}

TEST(FibresJournee, TheCsvRowsEndWithTheFibreEmptyWhereUnknown) {
    const auto lignes = LignesCsvJournee(JourneeFibres(), Table(), kEquilibre, francais, kUniteKcal,
                                         ',', Fibres, 25);
    for (const auto &ligne : lignes)
        ASSERT_EQ(ligne.size(), std::size_t{nombre_colonnes_journee} + 1);
    std::vector<std::pair<std::string, std::string>> fibres;
    for (const auto &ligne : lignes)
        fibres.emplace_back(ligne[colonne_nom], ligne[colonne_fibres]);
    const std::vector<std::pair<std::string, std::string>> attendu = {
        {"Nom", "Fibres (g)"},
        {"Matin", ""},
        {"Pain", "3,0"},
        {"Beurre", "0,0"},
        {"Total Matin", "3,0"},
        {"Midi", ""},
        {"Pomme", ""},
        {"Total Midi", ""},
        {"Journ\xE9"
         "e",
         ""},
    };
    EXPECT_EQ(fibres, attendu);
    EXPECT_EQ(
        LignesCsvJournee(JourneeFibres(), Table(), kEquilibre, anglais, kUniteKcal, '.', Fibres)[0]
            .back(),
        "Fibre (g)");
}

} // namespace
