// The period in words for a screen reader, in both languages, and its CSV rows.
#include <gtest/gtest.h>

#include "model/aliment.h"
#include "tendances/description_periode.h"
#include "tendances/jours.h"
#include "tendances/lignes_tendances.h"

namespace {

// Goal shares of carbohydrate, protein and fat in percent, summing to 100. The sentences and rows
// expected below print the shares eaten; "above" or "below the goal" compares energy with the
// day's target in kcal.
const TPartsEnergie kButs{50, 20, 30};

// A week whose mean grams are 244.5 g G, 90 g P and 88 g L (978 + 360 + 792 = 2,130 kcal:
// 45.9 %, 16.9 %, 37.2 %) against 1,990 kcal (7.0 % above), the oil's fibre unknown.
TBilanPeriode Semaine(int jours = 7) {
    // The period always spans the seven days from 4 to 10 January, whatever `jours` is; days left
    // out of the journal count as not logged. `jours` must stay within 0 to 7, the length of the
    // three arrays.
    TPeriodeJournal j;
    // Days 1 and 2 already average 244.5, 90 and 88 g, the same as the whole week: (240 + 249) / 2
    // = 244.5. Changing one figure breaks the week's test and the two-day one.
    const float g[] = {240, 249, 244.5f, 230, 259, 244.5f, 244.5f};
    const float p[] = {100, 80, 90, 95, 85, 90, 90};
    const float l[] = {80, 96, 88, 90, 86, 88, 88};
    for (int i = 0; i < jours; ++i)
        j.jours.push_back(JourDe(DateDecalee("2024-01-04", i), 1990, g[i], p[i], l[i]));
    return BilanPeriode(PeriodeFinissantLe(TDureePeriode::Semaine, "2024-01-10"), j, kButs);
}

TEST(DescriptionPeriodeTest, TheWeekInWordsInBothLanguages) {
    const TBilanPeriode b = Semaine();
    // The literal is cut after \xA0, the no-break space between thousands, because a hex escape
    // takes in every hex digit that follows and would swallow the 130.
    EXPECT_EQ(DescriptionPeriode(b, francais, kUniteKcal, ','),
              "Semaine du 4 au 10 janvier : 2\xA0"
              "130 kcal par jour en moyenne, 7 % au-dessus de l'objectif ; glucides 46 %, "
              "protides 17 %, lipides 37 %");
    EXPECT_EQ(DescriptionPeriode(b, anglais, kUniteKcal, '.'),
              "Week from 4 to 10 January: 2,130 kcal a day on average, 7% above the goal; "
              "carbohydrate 46%, protein 17%, fat 37%");
    // 2,130 kcal are 8,903.4 kJ.
    EXPECT_EQ(DescriptionPeriode(b, anglais, kUniteKJ, '.').substr(0, 44),
              "Week from 4 to 10 January: 8,903 kJ a day on");
}

TEST(DescriptionPeriodeTest, DaysNotLoggedBelowAndOnTheGoalAndFibre) {
    // The first two days alone: 2,080 and 2,180 kcal (996 + 320 + 864), the same mean grams.
    EXPECT_EQ(DescriptionPeriode(Semaine(2), francais, kUniteKcal, ','),
              "Semaine du 4 au 10 janvier (2 jours not\xE9s sur 7) : 2\xA0"
              "130 kcal par jour en moyenne, 7 % au-dessus de l'objectif ; glucides 46 %, "
              "protides 17 %, lipides 37 %");
    // The first day alone is 2,080 kcal, and 2,080 / 1,990 is 4.5 % above, rounded to 5.
    EXPECT_EQ(DescriptionPeriode(Semaine(1), anglais, kUniteKcal, '.'),
              "Week from 4 to 10 January (1 of 7 days logged): 2,080 kcal a day on average, 5% "
              "above the goal; carbohydrate 46%, protein 19%, fat 35%");
    // With nothing logged there is no mean to give, so the sentence stops there, without the count
    // of days in brackets.
    EXPECT_EQ(DescriptionPeriode(Semaine(0), francais, kUniteKcal, ','),
              "Semaine du 4 au 10 janvier : aucun jour not\xE9");
    EXPECT_EQ(DescriptionPeriode(Semaine(0), anglais, kUniteKcal, '.'),
              "Week from 4 to 10 January: no day logged");

    // Each day is 900 + 360 + 540 = 1,800 kcal, exactly 50/20/30. Giving bran also makes the oil's
    // fibre known, which is what brings the fibre into the sentence.
    TPeriodeJournal j;
    j.jours = {JourDe("2024-03-01", 2000, 225, 90, 60, 24.5f),
               JourDe("2024-03-02", 2000, 225, 90, 60, 24.5f)};
    const TBilanPeriode mars = BilanPeriode(*PeriodeEntre("2024-03-01", "2024-03-02"), j, kButs);
    EXPECT_EQ(DescriptionPeriode(mars, francais, kUniteKcal, ','),
              "Du 1er au 2 mars : 1\xA0"
              "800 kcal par jour en moyenne, 10 % en dessous de l'objectif ; glucides 50 %, "
              "protides 20 %, lipides 30 % ; fibres 24,5 g par jour");
    // The targets now average 1,805 kcal: 1,800 is 0.3 % below, which rounds to 0 and so reads as
    // on the goal.
    j.jours[0] = JourDe("2024-03-01", 1800, 225, 90, 60, 24.5f);
    j.jours[1] = JourDe("2024-03-02", 1810, 225, 90, 60, 24.5f);
    EXPECT_EQ(DescriptionPeriode(BilanPeriode(*PeriodeEntre("2024-03-01", "2024-03-02"), j, kButs),
                                 anglais, kUniteKcal, '.'),
              "From 1 to 2 March: 1,800 kcal a day on average, on the goal; carbohydrate 50%, "
              "protein 20%, fat 30%; fibre 24.5 g a day");
}

TEST(DescriptionPeriodeTest, TitlesSayEachMonthAndYearOnlyWhenTheyChange) {
    // The first date takes its month only if the months differ, and the years appear only if the
    // period crosses into another. Accented letters are single Latin-1 bytes, with the literal cut
    // where the next letter is a hex digit, as the c of "cembre".
    const struct {
        TPeriode periode;
        const char *fr;
        const char *en;
    } cas[] = {
        {PeriodeFinissantLe(TDureePeriode::Semaine, "2024-02-04"),
         "Semaine du 29 janvier au 4 f\xE9vrier", "Week from 29 January to 4 February"},
        {PeriodeFinissantLe(TDureePeriode::Semaine, "2025-01-03"),
         "Semaine du 28 d\xE9"
         "cembre 2024 au 3 janvier 2025",
         "Week from 28 December 2024 to 3 January 2025"},
        {PeriodeFinissantLe(TDureePeriode::Semaine, "2024-08-07"), "Semaine du 1er au 7 ao\xFBt",
         "Week from 1 to 7 August"},
        {PeriodeFinissantLe(TDureePeriode::Mois, "2024-01-10"),
         "30 jours, du 12 d\xE9"
         "cembre 2023 au 10 janvier 2024",
         "30 days, from 12 December 2023 to 10 January 2024"},
        {PeriodeFinissantLe(TDureePeriode::Annee, "2024-12-31"),
         "366 jours, du 1er janvier au 31 d\xE9"
         "cembre",
         "366 days, from 1 January to 31 December"},
        {*PeriodeEntre("2024-05-20", "2024-06-02"), "Du 20 mai au 2 juin", "From 20 May to 2 June"},
        {PeriodeFinissantLe(TDureePeriode::Dates, "2024-01-04"), "Le 4 janvier", "4 January"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TitrePeriode(c.periode, francais), c.fr);
        EXPECT_EQ(TitrePeriode(c.periode, anglais), c.en);
    }
    for (int m = 1; m <= 12; ++m)
        EXPECT_FALSE(NomMois(m, francais).empty() || NomMois(m, anglais).empty());
    // A month out of range gives an empty name.
    EXPECT_EQ(NomMois(13, anglais), "");
}

TEST(LignesTendancesTest, ARowADayWithItsTargetAndWhetherItIsLogged) {
    TPeriodeJournal j;
    j.jours = {JourDe("2024-01-04", 1990, 240, 100, 80), JourVide("2024-01-05", 1500),
               JourDe("2024-01-06", 2000, 225, 90, 60, 24.5f)};
    const TBilanPeriode b = BilanPeriode(*PeriodeEntre("2024-01-04", "2024-01-06"), j, kButs);
    const auto fr = LignesCsvTendances(b, francais, kUniteKcal, ',');
    // A header, then one row for each of the three days. The assertion stops the test here before
    // a missing row could be indexed.
    ASSERT_EQ(fr.size(), 4u);
    using L = std::vector<std::string>;
    EXPECT_EQ(fr[0],
              (L{"Date", "\xC9nergie (kcal)", "Cible (kcal)", "Glucides (% \xE9nergie)",
                 "Protides (% \xE9nergie)", "Lipides (% \xE9nergie)", "Fibres (g)", "Not\xE9"}));
    // 960 + 400 + 720 = 2,080 kcal: 46.15 %, 19.23 %, 34.62 %; the oil's fibre unknown.
    EXPECT_EQ(fr[1], (L{"2024-01-04", "2080", "1990", "46,2", "19,2", "34,6", "", "oui"}));
    // A day without food keeps its target but leaves energy, shares and fibre empty, so that it
    // can't be read as a day of 0 kcal.
    EXPECT_EQ(fr[2], (L{"2024-01-05", "", "1500", "", "", "", "", "non"}));
    EXPECT_EQ(fr[3], (L{"2024-01-06", "1800", "2000", "50,0", "20,0", "30,0", "24,5", "oui"}));
    // The unit changes only the energy and target columns, at 4.18 kJ to the kcal; the shares stay
    // as they were. Unlike the sentences, cells carry no thousands separator.
    const auto en = LignesCsvTendances(b, anglais, kUniteKJ, '.');
    EXPECT_EQ(en[0][colonne_tendance_energie], "Energy (kJ)");
    EXPECT_EQ(en[0][colonne_tendance_note], "Logged");
    // 2,080 kcal and 1,990 are 8,694.4 and 8,318.2 kJ.
    EXPECT_EQ(en[1], (L{"2024-01-04", "8694", "8318", "46.2", "19.2", "34.6", "", "yes"}));
    EXPECT_EQ(en[2][colonne_tendance_note], "no");
}

} // namespace
