// Today's aim for the week, and the rest of the day: a week whose today follows an aim that was
// not held reaches its goals; the bounds; a later meal that brings the day to its goals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tendances/jours.h"
#include "tendances/reste_du_jour.h"
#include "tendances/visee_semaine.h"

namespace {

const std::string kAujourdhui = "2024-01-10";
const TPartsEnergie kButs{50, 20, 30};

struct Semaine {
    TPeriodeJournal journal;
    std::vector<TJourPeriode> Avant() const {
        return BilanPeriode(PeriodeAvant(kAujourdhui), journal, kButs).jours;
    }
    // The week with today's foods at the aim's energy and shares, as the journal keeps them.
    TBilanPeriode AvecAujourdhui(const TViseeJour &visee, float cible) const {
        TPeriodeJournal avec = journal;
        double g, p, l;
        GrammesPourParts(visee.parts, visee.energieKcal, g, p, l);
        avec.jours.push_back(JourDe(kAujourdhui, cible, static_cast<float>(g),
                                    static_cast<float>(p), static_cast<float>(l)));
        return BilanPeriode(PeriodeFinissantLe(TDureePeriode::Semaine, kAujourdhui), avec, kButs);
    }
};

Semaine SixJours(float cible, float g, float p, float l) {
    Semaine s;
    for (int i = 6; i >= 1; --i)
        s.journal.jours.push_back(JourDe(DateDecalee(kAujourdhui, -i), cible, g, p, l));
    return s;
}

TEST(ViseeTest, AWeekWhoseTodayFollowsTheAimReachesItsGoals) {
    // Three days of their own targets (1,830, 2,240 and 1,835 kcal against 1,800, 2,200 and
    // 2,000) and two days not logged: today 2,235 kcal against 2,100.
    Semaine melee;
    melee.journal.jours = {JourDe("2024-01-04", 1800, 200, 100, 70), JourVide("2024-01-05", 2000),
                           JourDe("2024-01-06", 2200, 300, 80, 80),
                           JourDe("2024-01-08", 2000, 230, 95, 55)};
    const struct {
        const char *nom;
        Semaine semaine;
        float cible;
        TRaisonVisee raison;
    } cas[] = {
        // 2,050 kcal a day at the goals' shares against 2,000: today 300 kcal less.
        {"over", SixJours(2000, 256.25f, 102.5f, 205.0f / 3), 2000, TRaisonVisee::RattrapeEnergie},
        {"mixed", melee, 2100, TRaisonVisee::RattrapeEnergie},
        // 2,000 kcal at 46.5/20/33.5 on two days: today 57/20/23.
        {"shares",
         [] {
             Semaine s;
             s.journal.jours = {JourDe("2024-01-08", 2000, 232.5f, 100, 670.0f / 9),
                                JourDe("2024-01-09", 2000, 232.5f, 100, 670.0f / 9)};
             return s;
         }(),
         2000, TRaisonVisee::RattrapeParts},
        {"on track", SixJours(1800, 225, 90, 60), 1800, TRaisonVisee::EnBonneVoie},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const TViseeJour visee = ViseeDuJour(c.semaine.Avant(), c.cible, kButs);
        EXPECT_EQ(visee.raison, c.raison);
        ASSERT_FALSE(visee.partsBornees);
        EXPECT_DOUBLE_EQ(visee.energieKcal, visee.energieSansBorne);
        EXPECT_NEAR(visee.parts.Somme(), 100, 1e-9);
        const TBilanPeriode semaine = c.semaine.AvecAujourdhui(visee, c.cible);
        EXPECT_EQ(semaine.joursNotes, visee.joursComptes + 1);
        // To the float grams the journal keeps.
        EXPECT_NEAR(semaine.moyenne.energieKcal, semaine.moyenne.cibleKcal, 0.01);
        EXPECT_NEAR(semaine.moyenne.partGlucides, kButs.glucides, 1e-4);
        EXPECT_NEAR(semaine.moyenne.partProtides, kButs.protides, 1e-4);
        EXPECT_NEAR(semaine.moyenne.partLipides, kButs.lipides, 1e-4);
    }
    EXPECT_NEAR(ViseeDuJour(melee.Avant(), 2100, kButs).energieKcal, 2235, 0.01);
    const TViseeJour plus = ViseeDuJour(cas[0].semaine.Avant(), 2000, kButs);
    EXPECT_NEAR(plus.energieKcal, 1700, 0.01);
    EXPECT_EQ(plus.joursComptes, 6);
    const TViseeJour parts = ViseeDuJour(cas[2].semaine.Avant(), 2000, kButs);
    EXPECT_NEAR(parts.parts.glucides, 57, 1e-4);
    EXPECT_NEAR(parts.parts.lipides, 23, 1e-4);
}

TEST(ViseeTest, TheAimIsHeldToASensibleDay) {
    // Six days at 2,600 kcal then at 1,200, both at the goals' shares, against 2,000.
    const TViseeJour bas = ViseeDuJour(SixJours(2000, 325, 130, 260.0f / 3).Avant(), 2000, kButs);
    EXPECT_EQ(bas.raison, TRaisonVisee::BorneBasse);
    EXPECT_DOUBLE_EQ(bas.energieKcal, 1500);
    EXPECT_NEAR(bas.energieSansBorne, -1600, 0.01);
    EXPECT_NEAR(bas.parts.glucides, 50, 1e-4);
    const TViseeJour haut = ViseeDuJour(SixJours(2000, 150, 60, 40).Avant(), 2000, kButs);
    EXPECT_EQ(haut.raison, TRaisonVisee::BorneHaute);
    EXPECT_DOUBLE_EQ(haut.energieKcal, 2500);
    EXPECT_NEAR(haut.energieSansBorne, 6800, 0.01);
    // Six days at 35/20/45 on target: today would need 140/20/-60; held within 10 points of
    // each goal, at 60/20/20.
    const TViseeJour gras = ViseeDuJour(SixJours(2000, 175, 100, 100).Avant(), 2000, kButs);
    EXPECT_EQ(gras.raison, TRaisonVisee::RattrapeParts);
    EXPECT_TRUE(gras.partsBornees);
    EXPECT_NEAR(gras.partsSansBorne.glucides, 140, 1e-4);
    EXPECT_NEAR(gras.partsSansBorne.lipides, -60, 1e-4);
    EXPECT_NEAR(gras.parts.glucides, 60, 1e-6);
    EXPECT_NEAR(gras.parts.protides, 20, 1e-6);
    EXPECT_NEAR(gras.parts.lipides, 20, 1e-6);
    // Six days at 48.5/18.5/33: today 59/29/12, the fat alone below its bound; held at 20, the
    // 8 points taken from G and P alike: 55/25/20.
    const TViseeJour un =
        ViseeDuJour(SixJours(2000, 242.5f, 92.5f, 220.0f / 3).Avant(), 2000, kButs);
    ASSERT_TRUE(un.partsBornees);
    EXPECT_NEAR(un.partsSansBorne.glucides, 59, 1e-4);
    EXPECT_NEAR(un.parts.glucides, 55, 1e-4);
    EXPECT_NEAR(un.parts.protides, 25, 1e-4);
    EXPECT_NEAR(un.parts.lipides, 20, 1e-6);
}

TEST(ViseeTest, WithoutADayLoggedTheAimIsTheDaysGoals) {
    Semaine vide;
    vide.journal.jours = {JourVide("2024-01-08", 2000)};
    const TPeriode avant = PeriodeAvant(kAujourdhui);
    EXPECT_EQ(avant.debut, "2024-01-04");
    EXPECT_EQ(avant.fin, "2024-01-09");
    const TViseeJour visee = ViseeDuJour(vide.Avant(), 1900, kButs);
    EXPECT_EQ(visee.raison, TRaisonVisee::AucunJour);
    EXPECT_EQ(visee.joursComptes, 0);
    EXPECT_DOUBLE_EQ(visee.energieKcal, 1900);
    EXPECT_DOUBLE_EQ(visee.parts.lipides, 30);
}

// The day so far: 100 g G, 40 g P, 40 g L (400 + 160 + 360 = 920 kcal) against 2,000 kcal at
// 50/20/30. Still needed: 600 kcal of G (150 g), 240 of P (60 g), 240 of L (26.7 g).
TEST(ResteDuJourTest, ALaterMealBringsTheDayToItsGoals) {
    TTotaux deja = TotauxDuJour(JourDe("2024-01-10", 2000, 100, 40, 40));
    ASSERT_NEAR(deja.energieKcal, 920, 1e-6);
    const TResteJour reste = ResteDuJour(deja, 2000, kButs);
    EXPECT_FALSE(reste.depasse);
    EXPECT_FALSE(reste.energieBornee);
    EXPECT_TRUE(reste.partsAtteintes);
    EXPECT_NEAR(reste.energieKcal, 1080, 1e-6);
    EXPECT_NEAR(reste.glucides, 150, 1e-6);
    EXPECT_NEAR(reste.protides, 60, 1e-6);
    EXPECT_NEAR(reste.lipides, 80.0 / 3, 1e-6);
    const auto parts =
        PartsDeGrammes(100 + reste.glucides, 40 + reste.protides, 40 + reste.lipides);
    ASSERT_TRUE(parts);
    EXPECT_NEAR(parts->glucides, 50, 1e-6);
    EXPECT_NEAR(parts->lipides, 30, 1e-6);
    // Half of what is left, in the same shares.
    const TResteJour moitie = ResteDuJour(deja, 2000, kButs, 0.5);
    EXPECT_NEAR(moitie.energieKcal, 540, 1e-6);
    EXPECT_NEAR(moitie.glucides, 75, 1e-6);
    EXPECT_NEAR(moitie.parts.protides, reste.parts.protides, 1e-9);

    // The balance reaches it with foods that can: the meal's grams are within its bounds.
    const TCibleEquilibre cible = CiblePourBalance(reste);
    EXPECT_NEAR(cible.energieKcal, 1080, 1e-6);
    const std::vector<TAlimentAEquilibrer> repas = {
        {0.8, 0.1, 0.01, 100}, {0.05, 0.8, 0.05, 50}, {0, 0, 1, 20}};
    const TResultatEquilibre r = Equilibre(repas, cible);
    EXPECT_TRUE(r.atteint) << r.ecart << " " << r.ecartEnergie;
}

TEST(ResteDuJourTest, AMealIsBoundedToWhatAMealCanBe) {
    // Breakfast alone, 480 kcal (50 g, 25 g, 20 g): 1,520 left is more than 60 % of the day.
    const TTotaux matin = TotauxDuJour(JourDe("2024-01-10", 2000, 50, 25, 20));
    const TResteJour grand = ResteDuJour(matin, 2000, kButs);
    EXPECT_TRUE(grand.energieBornee);
    EXPECT_NEAR(grand.energieKcal, 1200, 1e-9);
    EXPECT_NEAR(grand.parts.glucides, 100.0 * 800 / 1520, 1e-6);
    EXPECT_NEAR(grand.parts.lipides, 100.0 * 420 / 1520, 1e-6);

    // 80 g of fat already (720 kcal, more than the day's 600): the meal brings none, and the
    // 800 kcal left go to G and P as near their goals as can be: 540 and 260 kcal.
    const TTotaux gras = TotauxDuJour(JourDe("2024-01-10", 2000, 100, 20, 80));
    const TResteJour sansGras = ResteDuJour(gras, 2000, kButs);
    EXPECT_FALSE(sansGras.partsAtteintes);
    EXPECT_NEAR(sansGras.energieKcal, 800, 1e-6);
    EXPECT_NEAR(sansGras.parts.glucides, 67.5, 1e-6);
    EXPECT_NEAR(sansGras.parts.protides, 32.5, 1e-6);
    EXPECT_NEAR(sansGras.lipides, 0, 1e-9);
    EXPECT_NEAR(sansGras.glucides, 135, 1e-6);

    // A day already over its target leaves nothing, and says so.
    const TTotaux trop = TotauxDuJour(JourDe("2024-01-10", 2000, 300, 100, 80));
    const TResteJour rien = ResteDuJour(trop, 2000, kButs);
    EXPECT_TRUE(rien.depasse);
    EXPECT_EQ(rien.energieKcal, 0);
    EXPECT_EQ(rien.glucides + rien.protides + rien.lipides, 0);
    EXPECT_DOUBLE_EQ(rien.parts.glucides, 50);
    EXPECT_TRUE(ResteDuJour(trop, std::nan(""), kButs).depasse);
}

} // namespace
