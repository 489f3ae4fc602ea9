// A period's days against their goals: the dates of each length, each day's totals, the
// averages over the days logged, and the days closest to and furthest from the goals.
#include <gtest/gtest.h>

#include <cmath>

#include "tendances/bilan_periode.h"
#include "tendances/jours.h"

namespace {

const TPartsEnergie kDefaut{55, 15, 30};

TEST(PeriodeTest, EachLengthEndsAtItsDate) {
    const std::pair<TPeriode, std::pair<const char *, int>> cas[] = {
        {PeriodeFinissantLe(TDureePeriode::Semaine, "2024-01-10"), {"2024-01-04", 7}},
        {PeriodeFinissantLe(TDureePeriode::Mois, "2024-01-10"), {"2023-12-12", 30}},
        {PeriodeFinissantLe(TDureePeriode::Trimestre, "2024-01-10"), {"2023-10-13", 90}},
        {PeriodeFinissantLe(TDureePeriode::Annee, "2024-01-10"), {"2023-01-11", 365}},
        {PeriodeFinissantLe(TDureePeriode::Annee, "2024-12-31"), {"2024-01-01", 366}},
        // The 29th of February a year before is the 28th.
        {PeriodeFinissantLe(TDureePeriode::Annee, "2025-02-28"), {"2024-02-29", 366}},
        {PeriodeFinissantLe(TDureePeriode::Annee, "2024-02-29"), {"2023-03-01", 366}},
        {PeriodeFinissantLe(TDureePeriode::Dates, "2024-01-10"), {"2024-01-10", 1}},
        {PeriodeFinissantLe(TDureePeriode::Semaine, "0001-01-03"), {"0001-01-01", 3}},
    };
    for (const auto &[periode, attendu] : cas) {
        SCOPED_TRACE(periode.fin);
        EXPECT_EQ(periode.debut, attendu.first);
        EXPECT_EQ(NombreDeJours(periode), attendu.second);
    }
    const auto entre = PeriodeEntre("2024-03-10", "2024-03-01");
    ASSERT_TRUE(entre);
    EXPECT_EQ(entre->debut, "2024-03-01");
    EXPECT_EQ(entre->fin, "2024-03-10");
    EXPECT_EQ(entre->duree, TDureePeriode::Dates);
    EXPECT_FALSE(PeriodeEntre("2024-03-10", "2024-02-30"));
    EXPECT_FALSE(PeriodeEntre("2000-01-01", "2020-01-01"));
}

// A week of days around 2,130 kcal whose mean grams are 244.5 g G, 90 g P and 88 g L
// (978 + 360 + 792 = 2,130 kcal: 45.9 %, 16.9 %, 37.2 %), against 1,990 kcal at 50/20/30.
TPeriodeJournal Semaine() {
    TPeriodeJournal j;
    j.objectifs = {{"2024-01-01", 1990, 50, 20, 30, false}};
    const float g[] = {240, 249, 244.5f, 230, 259, 244.5f, 244.5f};
    const float p[] = {100, 80, 90, 95, 85, 90, 90};
    const float l[] = {80, 96, 88, 90, 86, 88, 88};
    for (int i = 0; i < 7; ++i)
        j.jours.push_back(JourDe("2024-01-" + std::string(i < 6 ? "0" : "") + std::to_string(4 + i),
                                 1990, g[i], p[i], l[i]));
    return j;
}

TEST(BilanPeriodeTest, TheMeansAreOverTheDaysLoggedAndTheSharesOfTheMeanGrams) {
    const TBilanPeriode b =
        BilanPeriode(PeriodeFinissantLe(TDureePeriode::Semaine, "2024-01-10"), Semaine(), kDefaut);
    ASSERT_EQ(b.jours.size(), 7u);
    EXPECT_EQ(b.joursNotes, 7);
    EXPECT_NEAR(b.moyenne.glucides, 244.5, 1e-9);
    EXPECT_NEAR(b.moyenne.protides, 90, 1e-9);
    EXPECT_NEAR(b.moyenne.lipides, 88, 1e-9);
    EXPECT_NEAR(b.moyenne.energieKcal, 2130, 1e-9);
    EXPECT_NEAR(b.moyenne.partGlucides, 100.0 * 978 / 2130, 1e-9);
    EXPECT_NEAR(b.moyenne.partProtides, 100.0 * 360 / 2130, 1e-9);
    EXPECT_NEAR(b.moyenne.partLipides, 100.0 * 792 / 2130, 1e-9);
    EXPECT_NEAR(b.moyenne.cibleKcal, 1990, 1e-9);
    EXPECT_NEAR(b.ecartEnergie, 100.0 * 140 / 1990, 1e-9);
    EXPECT_DOUBLE_EQ(b.objectifs.glucides, 50);
    // The first day: 240 g, 100 g, 80 g, 960 + 400 + 720 = 2,080 kcal.
    EXPECT_EQ(b.jours[0].date, "2024-01-04");
    EXPECT_NEAR(b.jours[0].totaux.energieKcal, 2080, 1e-9);
    EXPECT_NEAR(b.jours[0].totaux.grammes, 420, 1e-9);
    EXPECT_FALSE(b.fibres); // the oil's fibre is unknown
    EXPECT_FALSE(b.moyenne.fibres.Total());
}

TEST(BilanPeriodeTest, DaysNotLoggedCountForNothingButKeepTheirTarget) {
    TPeriodeJournal j;
    j.objectifs = {{"2024-01-06", 2200, 50, 20, 30, false}};
    j.jours = {JourDe("2024-01-04", 2000, 250, 100, 600.0f / 9), JourVide("2024-01-05", 1500),
               JourDe("2024-01-06", 2400, 200, 50, 50), JourDe("2023-12-01", 2000, 900, 0, 0),
               JourDe("2024-01-20", 2000, 900, 0, 0)};
    const TBilanPeriode b =
        BilanPeriode(PeriodeFinissantLe(TDureePeriode::Semaine, "2024-01-10"), j, kDefaut);
    ASSERT_EQ(b.jours.size(), 7u);
    EXPECT_EQ(b.joursNotes, 2);
    EXPECT_TRUE(b.jours[0].note);
    EXPECT_FALSE(b.jours[1].note);
    EXPECT_EQ(b.jours[1].totaux.energieKcal, 0);
    EXPECT_EQ(b.jours[1].totaux.cibleKcal, 1500);
    EXPECT_EQ(b.jours[3].totaux.cibleKcal, 2200); // the goals' energy
    EXPECT_FALSE(b.jours[3].note);
    EXPECT_EQ(b.jours[6].date, "2024-01-10");
    // The days before the first goals take the shares given.
    EXPECT_DOUBLE_EQ(b.jours[0].objectifs.glucides, 55);
    EXPECT_DOUBLE_EQ(b.jours[2].objectifs.glucides, 50);
    EXPECT_DOUBLE_EQ(b.objectifs.glucides, 52.5);
    // Means of the two days: 225 g, 75 g, 58.33 g; 2,000 kcal and 1,450 (800 + 200 + 450):
    // 1,725 against the mean of their own targets, 2,200: 475 kcal, 21.59 % below.
    EXPECT_NEAR(b.moyenne.glucides, 225, 1e-4);
    EXPECT_NEAR(b.moyenne.energieKcal, 1725, 1e-3);
    EXPECT_NEAR(b.moyenne.cibleKcal, 2200, 1e-9);
    EXPECT_NEAR(b.ecartEnergie, -21.5909, 1e-4);
}

TEST(BilanPeriodeTest, NoDayLoggedLeavesTheMeansAtNothing) {
    TPeriodeJournal j;
    j.jours = {JourVide("2024-01-05", 1500)};
    const TBilanPeriode b =
        BilanPeriode(PeriodeFinissantLe(TDureePeriode::Semaine, "2024-01-10"), j, kDefaut);
    EXPECT_EQ(b.joursNotes, 0);
    EXPECT_EQ(b.moyenne.energieKcal, 0);
    EXPECT_EQ(b.ecartEnergie, 0);
    EXPECT_FALSE(b.plusProche);
    EXPECT_FALSE(b.plusLoin);
    EXPECT_EQ(b.jours[0].totaux.cibleKcal, kEnergieJournalParDefaut);
}

TEST(BilanPeriodeTest, FibreIsAveragedOverTheDaysItIsKnown) {
    TPeriodeJournal j;
    j.jours = {JourDe("2024-01-04", 2000, 250, 100, 60, 20.0f),
               JourDe("2024-01-05", 2000, 250, 100, 60, 31.0f),
               JourDe("2024-01-06", 2000, 250, 100, 60)};
    TBilanPeriode b = BilanPeriode(*PeriodeEntre("2024-01-04", "2024-01-06"), j, kDefaut);
    ASSERT_TRUE(b.fibres);
    EXPECT_NEAR(*b.fibres, 25.5, 1e-5);
    EXPECT_EQ(b.joursFibresConnues, 2);
    EXPECT_FALSE(b.moyenne.fibres.Total());
    j.jours.pop_back();
    b = BilanPeriode(*PeriodeEntre("2024-01-04", "2024-01-05"), j, kDefaut);
    ASSERT_TRUE(b.moyenne.fibres.Total());
    EXPECT_NEAR(*b.moyenne.fibres.Total(), 25.5, 1e-5);
    // A food's fibre unknown to the day is found by its name when a source is given.
    TJourJournal sans = JourDe("2024-01-04", 2000, 250, 100, 60);
    const TFibresDe fibres = [](const std::string &nom) -> std::optional<float> {
        if (nom == "Huile")
            return 1.0f;
        return std::nullopt;
    };
    EXPECT_FALSE(TotauxDuJour(sans).fibres.Total());
    ASSERT_TRUE(TotauxDuJour(sans, fibres).fibres.Total());
    EXPECT_NEAR(*TotauxDuJour(sans, fibres).fibres.Total(), 0.6, 1e-6);
}

// On 1,800 kcal at 50/20/30: A on the goals (225 g, 90 g, 60 g), B 10 % over in the same
// shares (247.5 g, 99 g, 66 g), C on the energy at 53/17/30 (238.5 g, 76.5 g, 60 g: 3 points over
// and 3 under, √18 = 4.24).
TEST(BilanPeriodeTest, TheClosestAndFurthestDaysByTheirDistanceToTheGoals) {
    const TPartsEnergie buts{50, 20, 30};
    TTotaux t;
    t.cibleKcal = 1800;
    t.energieKcal = 1980;
    t.partGlucides = 50, t.partProtides = 20, t.partLipides = 30;
    EXPECT_NEAR(DistanceAuxObjectifs(t, buts), 10, 1e-9);
    t.energieKcal = 1800;
    t.partGlucides = 53, t.partProtides = 17;
    EXPECT_NEAR(DistanceAuxObjectifs(t, buts), std::sqrt(18.0), 1e-9);
    t.cibleKcal = 0; // shares alone
    EXPECT_NEAR(DistanceAuxObjectifs(t, buts), std::sqrt(18.0), 1e-9);

    TPeriodeJournal j;
    j.objectifs = {{"2024-01-01", 1800, 50, 20, 30, false}};
    j.jours = {JourDe("2024-01-04", 1800, 238.5f, 76.5f, 60),
               JourDe("2024-01-06", 1800, 225, 90, 60), JourDe("2024-01-07", 1800, 247.5f, 99, 66),
               JourDe("2024-01-08", 1800, 225, 90, 60)};
    const TBilanPeriode b =
        BilanPeriode(PeriodeFinissantLe(TDureePeriode::Semaine, "2024-01-10"), j, kDefaut);
    EXPECT_NEAR(b.jours[0].distance, std::sqrt(18.0), 1e-6);
    EXPECT_NEAR(b.jours[2].distance, 0, 1e-6);
    EXPECT_NEAR(b.jours[3].distance, 10, 1e-6);
    ASSERT_TRUE(b.plusProche && b.plusLoin);
    EXPECT_EQ(b.jours[*b.plusProche].date, "2024-01-06"); // the earlier of two on the goals
    EXPECT_EQ(b.jours[*b.plusLoin].date, "2024-01-07");
}

TEST(BilanPeriodeTest, ALoggedDayHoldsAFoodEvenOfNoEnergy) {
    TJourJournal jour = JourVide("2024-01-04", 2000);
    EXPECT_FALSE(JourNote(jour));
    jour.repas[0].entrees.push_back({1, "Eau", 250, {0, 0, 0, 0.0f, tous_les_groupes}});
    EXPECT_TRUE(JourNote(jour));
    const TTotaux t = TotauxDuJour(jour);
    EXPECT_EQ(t.grammes, 250);
    EXPECT_EQ(t.energieKcal, 0);
    EXPECT_EQ(t.partGlucides, 0);
    EXPECT_EQ(t.cibleKcal, 2000);
}

} // namespace
