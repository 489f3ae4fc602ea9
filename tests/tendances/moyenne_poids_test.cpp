// The weight log's 7-day moving average, its gaps, and the line saying it in words.
#include <gtest/gtest.h>

#include <algorithm>

#include "tendances/moyenne_poids.h"

namespace {

struct Point {
    const char *date;
    double kg;
    int pesees;
    bool entier;
};

// Weights on the 1st (80), 2nd (81), 4th (79) and 9th (78) of January.
const std::vector<TPoidsJournal> kPesees = {
    {"2024-01-01", 80}, {"2024-01-02", 81}, {"2024-01-04", 79}, {"2024-01-09", 78}};

TEST(MoyennePoidsTest, EachDateAveragesTheWeightsOfItsSevenDays) {
    const Point attendus[] = {
        {"2024-01-01", 80, 1, false},   {"2024-01-02", 80.5, 2, false},
        {"2024-01-03", 80.5, 2, false}, {"2024-01-04", 80, 3, false},
        {"2024-01-06", 80, 3, false},   {"2024-01-07", 80, 3, true}, // the 1st to the 7th
        {"2024-01-08", 80, 2, true},                                 // the 1st left out
        {"2024-01-09", 78.5, 2, true},  {"2024-01-10", 78.5, 2, true},
        {"2024-01-11", 78, 1, true},    {"2024-01-15", 78, 1, true},
    };
    std::vector<TPoidsJournal> melees = kPesees;
    std::reverse(melees.begin(), melees.end());
    const TMoyennePoids m = MoyenneMobilePoids(melees, "2024-01-01", "2024-01-20");
    EXPECT_EQ(m.pesees, 4);
    EXPECT_FALSE(m.moinsDeSeptJours);
    // From the 16th no weight is within 7 days: no point.
    ASSERT_EQ(m.points.size(), 15u);
    EXPECT_EQ(m.points.back().date, "2024-01-15");
    for (const Point &a : attendus) {
        const auto p = std::find_if(m.points.begin(), m.points.end(),
                                    [&](const TPointPoids &x) { return x.date == a.date; });
        ASSERT_NE(p, m.points.end()) << a.date;
        EXPECT_NEAR(p->kg, a.kg, 1e-9) << a.date;
        EXPECT_EQ(p->pesees, a.pesees) << a.date;
        EXPECT_EQ(p->entier, a.entier) << a.date;
    }
    // A period that starts later still counts the weights of the days before it.
    const TMoyennePoids tard = MoyenneMobilePoids(kPesees, "2024-01-08", "2024-01-08");
    ASSERT_EQ(tard.points.size(), 1u);
    EXPECT_EQ(tard.points[0].pesees, 2);
    EXPECT_TRUE(tard.points[0].entier);
    // Weights after the period's end are not in it.
    EXPECT_EQ(MoyenneMobilePoids(kPesees, "2024-01-01", "2024-01-03").pesees, 2);
}

TEST(MoyennePoidsTest, TheLineSaysHonestlyWhatTheLogHolds) {
    const std::pair<TMoyennePoids, std::pair<const char *, const char *>> cas[] = {
        {MoyenneMobilePoids(kPesees, "2024-01-01", "2024-01-10"),
         {"Moyenne sur 7 jours : 78,5 kg (2 pes\xE9"
          "es)",
          "7-day average: 78.5 kg (2 weigh-ins)"}},
        {MoyenneMobilePoids(kPesees, "2024-01-01", "2024-01-12"),
         {"Moyenne sur 7 jours : 78,0 kg (1 pes\xE9"
          "e)",
          "7-day average: 78.0 kg (1 weigh-in)"}},
        {MoyenneMobilePoids(kPesees, "2024-01-01", "2024-01-03"),
         {"Moins de 7 jours de pes\xE9"
          "es : 80,5 kg en moyenne sur 2 pes\xE9"
          "es",
          "Fewer than 7 days of weights: 80.5 kg on average over 2 weigh-ins"}},
        {MoyenneMobilePoids(kPesees, "2024-01-01", "2024-01-20"),
         {"Aucune pes\xE9"
          "e dans les 7 derniers jours",
          "No weight in the last 7 days"}},
        {MoyenneMobilePoids({}, "2024-01-01", "2024-01-20"),
         {"Aucune pes\xE9"
          "e",
          "No weight logged"}},
    };
    for (const auto &[moyenne, textes] : cas) {
        EXPECT_EQ(TexteMoyennePoids(moyenne, francais, ','), textes.first);
        EXPECT_EQ(TexteMoyennePoids(moyenne, anglais, '.'), textes.second);
    }
    EXPECT_TRUE(MoyenneMobilePoids(kPesees, "2024-01-01", "2024-01-03").moinsDeSeptJours);
    EXPECT_TRUE(MoyenneMobilePoids({}, "2024-01-01", "2024-01-03").moinsDeSeptJours);
}

} // namespace
