// Balancing a meal and suggesting a food: targets reached, bounds and locks kept, the closest
// meal and its hint when out of reach, the least moves, and the screen of the suggestions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "equilibrage/equilibrage.h"
#include "equilibrage/suggestion.h"

namespace {

struct TComposition {
    double g, p, l; // per gram
};
constexpr TComposition kPain{0.49, 0.09, 0.03}, kBeurre{0.006, 0.009, 0.81},
    kFromage{0.0, 0.27, 0.29}, kPomme{0.14, 0.003, 0.002}, kHuile{0, 0, 1}, kSucre{1, 0, 0},
    kPoulet{0, 0.27, 0.03}, kRiz{0.28, 0.027, 0.003}, kLait{0.048, 0.033, 0.036},
    kBlancDOeuf{0.007, 0.11, 0}, kEau{0, 0, 0}, kReference{0.614, 0.204, 0.182},
    kFarine{0.6, 0.1, 0};
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TAlimentAEquilibrer Aliment(TComposition c, double grammes, bool verrouille = false,
                            double minimum = kNan, double maximum = kNan) {
    return {c.g, c.p, c.l, grammes, verrouille, minimum, maximum};
}

TCibleEquilibre A(double kcal) {
    return {61.4, 20.4, 18.2, kcal};
}

// Energy and shares (percent) recomputed from the grams alone, not from the result's figures,
// in the program's vocabulary of nutrients (the energy itself: the worked figures below).
struct TBilan {
    double energie;
    std::array<double, 3> parts;
};

TBilan Bilan(const std::vector<TAlimentAEquilibrer> &repas, const std::vector<double> &grammes) {
    TParNutriment<double> total{};
    for (std::size_t i = 0; i < repas.size(); ++i) {
        total[Indice(TNutriment::glucides)] += repas[i].glucides * grammes[i];
        total[Indice(TNutriment::protides)] += repas[i].protides * grammes[i];
        total[Indice(TNutriment::lipides)] += repas[i].lipides * grammes[i];
    }
    const TParNutriment<double> parts = PartsEnergie(total);
    return {EnergieKcal(total), {parts[0], parts[1], parts[2]}};
}

// The reference's shares by energy, worked by hand: 61.4 g × 4 = 245.6 kcal, 20.4 × 4 = 81.6,
// 18.2 × 9 = 163.8, in all 491.0 kcal: 50.0204 %, 16.6191 % and 33.3605 %.
const std::array<double, 3> kParts = [] {
    const TBilan b = Bilan({Aliment(kReference, 100)}, {100});
    return b.parts;
}();

TEST(Equilibre, TheReferenceSharesAreTheWorkedOnes) {
    const TBilan b = Bilan({Aliment(kReference, 100)}, {100});
    EXPECT_NEAR(b.energie, 491.0, 1e-9);
    EXPECT_NEAR(kParts[0], 50.0204, 1e-4);
    EXPECT_NEAR(kParts[1], 16.6191, 1e-4);
    EXPECT_NEAR(kParts[2], 33.3605, 1e-4);
    // Bread, butter, cheese and apple as the first case holds them, before any balance: 100 g
    // of bread 196 + 36 + 27 = 259 kcal, 10 g of butter 0.24 + 0.36 + 72.9 = 73.5, 30 g of
    // cheese 32.4 + 78.3 = 110.7, 150 g of apple 84 + 1.8 + 2.7 = 88.5: 531.7 kcal, of which
    // carbohydrate 49 + 0.06 + 21 = 70.06 g, 280.24 kcal (52.7064 %); protein 9 + 0.09 + 8.1 +
    // 0.45 = 17.64 g, 70.56 kcal (13.2706 %); fat 3 + 8.1 + 8.7 + 0.3 = 20.1 g, 180.9 kcal
    // (34.0229 %).
    const TResultatEquilibre r =
        Equilibre({Aliment(kPain, 100, true), Aliment(kBeurre, 10, true),
                   Aliment(kFromage, 30, true), Aliment(kPomme, 150, true)},
                  A(600));
    EXPECT_EQ(r.issue, TIssueEquilibre::RienAChanger);
    EXPECT_NEAR(r.energieKcal, 531.7, 1e-9);
    EXPECT_NEAR(r.partGlucides, 52.7064, 1e-4);
    EXPECT_NEAR(r.partProtides, 13.2706, 1e-4);
    EXPECT_NEAR(r.partLipides, 34.0229, 1e-4);
}

// Every gram finite, within the food's bounds (the defaults when none are given), a locked
// food's exact; the result's figures are those of its grams.
void VerifieResultat(const std::vector<TAlimentAEquilibrer> &repas, const TResultatEquilibre &r) {
    ASSERT_EQ(r.grammes.size(), repas.size());
    for (std::size_t i = 0; i < repas.size(); ++i) {
        TAlimentAEquilibrer a = repas[i];
        if (std::isnan(a.minimum))
            BornesParDefaut(a);
        const double x = r.grammes[i];
        ASSERT_TRUE(std::isfinite(x)) << i;
        if (a.verrouille) {
            EXPECT_EQ(x, a.grammes) << "locked food " << i;
        } else {
            EXPECT_GE(x, std::max(a.minimum, 0.0)) << i;
            EXPECT_LE(x, std::min(a.maximum, kGrammesMaximum)) << i;
        }
    }
    const TBilan b = Bilan(repas, r.grammes);
    EXPECT_NEAR(r.energieKcal, b.energie, 1e-9 * b.energie);
    EXPECT_NEAR(r.partGlucides, b.parts[0], 1e-9);
    EXPECT_NEAR(r.partProtides, b.parts[1], 1e-9);
    EXPECT_NEAR(r.partLipides, b.parts[2], 1e-9);
    EXPECT_NEAR(r.ecart,
                std::hypot(b.parts[0] - kParts[0], b.parts[1] - kParts[1], b.parts[2] - kParts[2]),
                1e-9);
}

struct TCas {
    std::string nom;
    std::vector<TAlimentAEquilibrer> repas;
    double kcal;
    TConseil conseil = TConseil::Aucun; // when out of reach
};

const std::vector<TCas> kAtteignables = {
    {"bread, butter, cheese, apple",
     {Aliment(kPain, 100), Aliment(kBeurre, 10), Aliment(kFromage, 30), Aliment(kPomme, 150)},
     600},
    {"rice, chicken, oil, apple",
     {Aliment(kRiz, 150), Aliment(kPoulet, 100), Aliment(kHuile, 10), Aliment(kPomme, 100)},
     700},
    {"milk, bread, sugar", {Aliment(kLait, 250), Aliment(kPain, 60), Aliment(kSucre, 10)}, 400},
    {"bread locked, a glass of water",
     {Aliment(kPoulet, 120), Aliment(kRiz, 200), Aliment(kBeurre, 15), Aliment(kPain, 50, true),
      Aliment(kPomme, 100), Aliment(kFromage, 20), Aliment(kEau, 250)},
     800},
    {"narrow bounds, cheese locked",
     {Aliment(kPain, 80, false, 60, 200), Aliment(kBeurre, 5, false, 0, 30),
      Aliment(kFromage, 40, true), Aliment(kPomme, 200, false, 150, 250),
      Aliment(kSucre, 0, false, 0, 20), Aliment(kPoulet, 0, false, 0, 100)},
     650},
    {"small foods", {Aliment(kPain, 10), Aliment(kHuile, 10), Aliment(kPoulet, 10)}, 100},
};

TEST(Equilibre, ReachesTheTargetWithinTheBoundsAndLocks) {
    for (const TCas &cas : kAtteignables) {
        SCOPED_TRACE(cas.nom);
        const TResultatEquilibre r = Equilibre(cas.repas, A(cas.kcal));
        VerifieResultat(cas.repas, r);
        const TBilan b = Bilan(cas.repas, r.grammes);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(b.parts[k], kParts[k], kToleranceParts) << k;
        EXPECT_NEAR(b.energie, cas.kcal, cas.kcal * kToleranceEnergie / 100);
        EXPECT_TRUE(r.atteint);
        EXPECT_EQ(std::make_pair(r.issue, r.conseil),
                  std::make_pair(TIssueEquilibre::Atteint, TConseil::Aucun));
        // The water has no reason to move.
        for (std::size_t i = 0; i < cas.repas.size(); ++i)
            if (cas.repas[i].glucides + cas.repas[i].protides + cas.repas[i].lipides == 0) {
                EXPECT_EQ(r.grammes[i], cas.repas[i].grammes);
            }
    }
}

// The closest meal: moving any food by a gram, either way, brings it no closer.
void VerifiePlusProche(const std::vector<TAlimentAEquilibrer> &repas, double kcal,
                       const TResultatEquilibre &r) {
    const auto distance = [&](const std::vector<double> &x) {
        const TBilan b = Bilan(repas, x);
        return std::hypot(
            std::hypot(b.parts[0] - kParts[0], b.parts[1] - kParts[1], b.parts[2] - kParts[2]),
            100 * (b.energie / kcal - 1));
    };
    EXPECT_NEAR(EcartTotal(r), distance(r.grammes), 1e-9);
    for (std::size_t i = 0; i < repas.size(); ++i) {
        TAlimentAEquilibrer a = repas[i];
        if (std::isnan(a.minimum))
            BornesParDefaut(a);
        for (const double pas : {-1.0, 1.0}) {
            std::vector<double> x = r.grammes;
            x[i] = std::clamp(x[i] + pas, a.minimum, a.maximum);
            EXPECT_GE(distance(x), EcartTotal(r) - 1e-3) << "food " << i << " moved by " << pas;
        }
    }
}

using enum TConseil;
const std::vector<TCas> kHorsDePortee = {
    {"no fat", {Aliment(kSucre, 50), Aliment(kBlancDOeuf, 150)}, 500, PlusDeLipides},
    {"no protein", {Aliment(kSucre, 60), Aliment(kHuile, 20)}, 500, PlusDeProtides},
    {"no carbohydrate", {Aliment(kPoulet, 100), Aliment(kBeurre, 20)}, 500, PlusDeGlucides},
    {"balanced, too little allowed", {Aliment(kReference, 100)}, 3000, PlusDeNourriture},
    {"balanced, too much", {Aliment(kReference, 100, false, 100, 300)}, 200, MoinsDeNourriture},
    {"locked", {Aliment(kReference, 100, true), Aliment(kPain, 50)}, 300, MoinsDeNourriture},
};

TEST(Equilibre, OutOfReachGivesTheClosestMealAndWhatWouldHelp) {
    for (const TCas &c : kHorsDePortee) {
        SCOPED_TRACE(c.nom);
        const TResultatEquilibre r = Equilibre(c.repas, A(c.kcal));
        VerifieResultat(c.repas, r);
        EXPECT_FALSE(r.atteint);
        EXPECT_EQ(r.issue, TIssueEquilibre::Approche);
        EXPECT_EQ(r.conseil, c.conseil);
        VerifiePlusProche(c.repas, c.kcal, r);
    }
    // Without fat, the least squares share the missing fat evenly: energy on target, G and P
    // each half the fat's share above their own.
    const TResultatEquilibre r = Equilibre(kHorsDePortee[0].repas, A(500));
    EXPECT_NEAR(r.ecartEnergie, 0, 0.01);
    EXPECT_NEAR(r.partGlucides, kParts[0] + kParts[2] / 2, 0.01);
    EXPECT_NEAR(r.partProtides, kParts[1] + kParts[2] / 2, 0.01);
    // Off in energy only, the balanced food goes as far as its bound, the bread as far as none.
    EXPECT_NEAR(Equilibre(kHorsDePortee[3].repas, A(3000)).grammes[0], 300, 0.01);
    EXPECT_NEAR(Equilibre(kHorsDePortee[4].repas, A(200)).grammes[0], 100, 0.01);
    EXPECT_NEAR(Equilibre(kHorsDePortee[5].repas, A(300)).grammes[1], 0, 0.01);
}

TEST(Equilibre, TheFoodsOrderChangesNothing) {
    std::vector<TCas> tous = kAtteignables;
    tous.insert(tous.end(), kHorsDePortee.begin(), kHorsDePortee.end());
    std::mt19937 alea(11);
    for (const TCas &cas : tous) {
        SCOPED_TRACE(cas.nom);
        const TResultatEquilibre r = Equilibre(cas.repas, A(cas.kcal));
        std::vector<std::size_t> ordre(cas.repas.size());
        std::iota(ordre.begin(), ordre.end(), std::size_t{0});
        for (int essai = 0; essai < 4; ++essai) {
            std::shuffle(ordre.begin(), ordre.end(), alea);
            std::vector<TAlimentAEquilibrer> melange;
            for (const std::size_t i : ordre)
                melange.push_back(cas.repas[i]);
            const TResultatEquilibre m = Equilibre(melange, A(cas.kcal));
            for (std::size_t j = 0; j < ordre.size(); ++j)
                EXPECT_NEAR(m.grammes[j], r.grammes[ordre[j]], 1e-6) << "food " << ordre[j];
            EXPECT_EQ(m.conseil, r.conseil);
        }
    }
}

TEST(Equilibre, AMealAlreadyBalancedDoesNotMove) {
    for (const TCas &cas : kAtteignables) {
        SCOPED_TRACE(cas.nom);
        const TResultatEquilibre premier = Equilibre(cas.repas, A(cas.kcal));
        std::vector<TAlimentAEquilibrer> repas = cas.repas;
        for (std::size_t i = 0; i < repas.size(); ++i)
            repas[i].grammes = premier.grammes[i];
        const TResultatEquilibre second = Equilibre(repas, A(cas.kcal));
        for (std::size_t i = 0; i < repas.size(); ++i)
            EXPECT_NEAR(second.grammes[i], premier.grammes[i], 1e-6) << i;
        EXPECT_TRUE(second.atteint);
    }
    const TResultatEquilibre r = Equilibre({Aliment(kReference, 100), Aliment(kEau, 200)}, A(491));
    EXPECT_EQ(r.grammes, (std::vector<double>{100, 200}));
}

// Balanced at half the energy: the meal grows as a whole, every food twice, whether its make-up
// is the only one balanced (three foods) or not (four).
TEST(Equilibre, HalfTheEnergyDoublesTheMeal) {
    std::vector<TAlimentAEquilibrer> trois = {Aliment(kPain, 60), Aliment(kFromage, 20),
                                              Aliment(kBeurre, 5)},
                                     quatre = trois;
    quatre.push_back(Aliment(kPomme, 100));
    for (std::vector<TAlimentAEquilibrer> repas : {trois, quatre}) {
        const TResultatEquilibre moitie = Equilibre(repas, A(300));
        ASSERT_TRUE(moitie.atteint);
        for (std::size_t i = 0; i < repas.size(); ++i)
            repas[i].grammes = moitie.grammes[i];
        const TResultatEquilibre r = Equilibre(repas, A(600));
        EXPECT_TRUE(r.atteint);
        for (std::size_t i = 0; i < repas.size(); ++i)
            EXPECT_NEAR(r.grammes[i] / repas[i].grammes, 2, 0.05) << i;
    }
}

TEST(Equilibre, DegenerateMealsAndTargets) {
    const TResultatEquilibre vide = Equilibre({}, A(600));
    EXPECT_TRUE(vide.grammes.empty() && !vide.atteint);
    EXPECT_EQ(std::make_tuple(vide.issue, vide.conseil),
              std::make_tuple(TIssueEquilibre::RepasVide, TConseil::PlusDeNourriture));

    // All locked: as is, judged as it stands.
    const std::vector<TAlimentAEquilibrer> fige = {Aliment(kReference, 100, true),
                                                   Aliment(kEau, 300, true)};
    const TResultatEquilibre juste = Equilibre(fige, A(491)), court = Equilibre(fige, A(1000));
    EXPECT_EQ(juste.grammes, (std::vector<double>{100, 300}));
    EXPECT_EQ(court.grammes, juste.grammes);
    EXPECT_EQ(juste.issue, TIssueEquilibre::RienAChanger);
    EXPECT_TRUE(juste.atteint && !court.atteint);
    EXPECT_EQ(court.conseil, TConseil::PlusDeNourriture);

    // Water only: nothing can give energy.
    const TResultatEquilibre eau = Equilibre({Aliment(kEau, 500)}, A(600));
    EXPECT_EQ(eau.grammes, std::vector<double>{500});
    EXPECT_EQ(std::make_tuple(eau.issue, eau.conseil),
              std::make_tuple(TIssueEquilibre::RienAChanger, TConseil::PlusDeNourriture));

    // Targets without energy or proportions: the meal as is.
    const std::vector<TAlimentAEquilibrer> repas = kAtteignables[0].repas;
    for (const TCibleEquilibre &c :
         {A(kNan), A(kInf), A(0), A(-100), A(2 * kEnergieMaximum), TCibleEquilibre{kNan, 1, 1, 600},
          TCibleEquilibre{1, -1, 1, 600}, TCibleEquilibre{0, 0, 0, 600}}) {
        const TResultatEquilibre r = Equilibre(repas, c);
        EXPECT_EQ(r.issue, TIssueEquilibre::CibleInvalide);
        EXPECT_FALSE(r.atteint);
        // No distance: nothing was aimed at.
        EXPECT_TRUE(std::isnan(r.ecart) && std::isnan(r.ecartEnergie)) << r.ecart;
        EXPECT_EQ(r.grammes, (std::vector<double>{100, 10, 30, 150}));
    }

    // Foods with non-finite or absurd figures are read sanely, nothing overflows.
    std::vector<TAlimentAEquilibrer> abime = kAtteignables[0].repas;
    abime.push_back(Aliment({kNan, 0.1, kInf}, 50));
    abime.push_back(Aliment(kSucre, kInf));
    abime.push_back(Aliment(kPomme, -20));
    abime.push_back(Aliment({1e300, 1e300, 0}, 1e300, true));
    abime[0].minimum = -kInf;
    abime[1].maximum = kNan;
    abime[2].minimum = 50; // crossed: the defaults
    abime[2].maximum = 10;
    const TResultatEquilibre r = Equilibre(abime, A(1500));
    ASSERT_EQ(r.grammes.size(), abime.size());
    for (const double x : r.grammes)
        EXPECT_TRUE(x >= 0 && x <= kGrammesMaximum) << x;
    EXPECT_TRUE(std::isfinite(r.energieKcal) && std::isfinite(r.ecart));
    EXPECT_LE(r.grammes[2], 3 * 30.0);
    // Infinite or negative grams read as none (bounds 0 to 0); locked, at most the maximum.
    EXPECT_EQ(std::vector<double>(r.grammes.begin() + 5, r.grammes.end()),
              (std::vector<double>{0, 0, kGrammesMaximum}));
}

// Out of reach, the closest meal would keep a trace of oil (6e-5 g, 6e-4 g): it goes, proposed
// at 0 g; a minimum above the trace keeps it.
TEST(Equilibre, AFoodLeftAtATraceGoes) {
    const struct {
        std::vector<TAlimentAEquilibrer> repas;
        double kcal;
        double huile; // the oil's grams proposed
    } cas[] = {
        {{Aliment(kFromage, 100), Aliment(kHuile, 30), Aliment(kPain, 50)}, 900, 0},
        {{Aliment(kFromage, 100), Aliment(kHuile, 30), Aliment(kPain, 50)}, 1500, 0},
        {{Aliment(kFromage, 100), Aliment(kHuile, 30, false, 0.01, 90), Aliment(kPain, 50)}, 900, 0.01},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.kcal << " kcal, oil from " << c.repas[1].minimum);
        const TResultatEquilibre r = Equilibre(c.repas, A(c.kcal));
        VerifieResultat(c.repas, r);
        EXPECT_EQ(r.issue, TIssueEquilibre::Approche);
        EXPECT_NEAR(r.grammes[1], c.huile, 1e-4);
        if (c.huile == 0) {
            EXPECT_EQ(r.grammes[1], 0);
        }
        for (const double x : r.grammes)
            EXPECT_TRUE(x == 0 || x >= std::min(kGrammesNegligeables, c.huile)) << x;
    }
}

TEST(Equilibre, DefaultBoundsAndSanitising) {
    const auto Bornes = [](TAlimentAEquilibrer a) {
        BornesParDefaut(a);
        return std::make_pair(a.minimum, a.maximum);
    };
    EXPECT_EQ(Bornes(Aliment(kPain, 120)), std::make_pair(0.0, 360.0));
    EXPECT_EQ(Bornes(Aliment(kPain, 700)), std::make_pair(0.0, kGrammesMaximum));
    EXPECT_EQ(Bornes(Aliment(kPain, 700, true)), std::make_pair(700.0, 700.0));

    const TAlimentAEquilibrer s = Assaini(Aliment({2, -1, kNan}, 50, false, 20, 5000));
    EXPECT_EQ(std::make_tuple(s.glucides, s.protides, s.lipides), std::make_tuple(1.0, 0.0, 0.0));
    EXPECT_EQ(std::make_tuple(s.minimum, s.maximum), std::make_tuple(20.0, kGrammesMaximum));
}

std::vector<TCandidat> Candidats(const std::vector<TComposition> &c) {
    std::vector<TCandidat> v;
    for (std::size_t i = 0; i < c.size(); ++i)
        v.push_back({c[i].g, c[i].p, c[i].l, 100 + i});
    return v;
}

// How suggestions rank, from the result's own figures: reached first, distances to the
// hundredth, then fewer grams, then the index.
auto Rang(const TSuggestion &s) {
    const TResultatEquilibre &r = s.resultat;
    const double d = r.atteint ? 0 : std::round(100 * std::hypot(r.ecart, r.ecartEnergie));
    return std::make_tuple(d, s.grammes, s.index);
}

// The candidate added last, from 0 g, at most kGrammesSuggeresMaximum.
std::vector<TAlimentAEquilibrer> Avec(std::vector<TAlimentAEquilibrer> repas, const TCandidat &c) {
    repas.push_back(
        Aliment({c.glucides, c.protides, c.lipides}, 0, false, 0, kGrammesSuggeresMaximum));
    return repas;
}

// Each suggestion is what the solver gives with its food added, and they come best first.
void VerifieSuggestions(const std::vector<TAlimentAEquilibrer> &repas,
                        const std::vector<TCandidat> &candidats, const TCibleEquilibre &cible,
                        const std::vector<TSuggestion> &s) {
    for (std::size_t k = 0; k < s.size(); ++k) {
        SCOPED_TRACE(k);
        const auto c = std::find_if(candidats.begin(), candidats.end(),
                                    [&](const TCandidat &c) { return c.index == s[k].index; });
        ASSERT_NE(c, candidats.end());
        const std::vector<TAlimentAEquilibrer> avec = Avec(repas, *c);
        const TResultatEquilibre r = Equilibre(avec, cible);
        EXPECT_EQ(s[k].resultat.grammes, r.grammes);
        EXPECT_EQ(s[k].resultat.ecart, r.ecart);
        EXPECT_EQ(s[k].resultat.atteint, r.atteint);
        EXPECT_EQ(s[k].grammes, r.grammes.back());
        VerifieResultat(avec, s[k].resultat);
        EXPECT_TRUE(k == 0 || Rang(s[k - 1]) < Rang(s[k])) << "out of order";
    }
}

const std::vector<TAlimentAEquilibrer> kSansGras = {Aliment(kRiz, 200), Aliment(kPoulet, 120),
                                                    Aliment(kPomme, 150)};

TEST(Suggere, AFatFreeMealIsOfferedAFattyFood) {
    const std::vector<TCandidat> candidats = Candidats(
        {kSucre, kPomme, kEau, kBeurre, kPoulet, kHuile, kFromage, kBlancDOeuf, kRiz, kFarine});
    const TCibleEquilibre cible = A(700);
    ASSERT_FALSE(Equilibre(kSansGras, cible).atteint);
    const std::vector<TSuggestion> s = Suggere(kSansGras, candidats, cible, 5);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_GE(candidats[s[0].index - 100].lipides, 0.25);
    EXPECT_TRUE(s[0].resultat.atteint);
    EXPECT_GT(s[0].grammes, 0);
    for (const TSuggestion &x : s)
        EXPECT_NE(x.index, 102u) << "water has no energy";
    VerifieSuggestions(kSansGras, candidats, cible, s);
}

// Three oils alike: the same grams each, in the order of their index, before foods without fat.
TEST(Suggere, AlikeCandidatesTieByIndex) {
    const std::vector<TCandidat> candidats =
        Candidats({kSucre, kHuile, kBlancDOeuf, kHuile, kHuile});
    const std::vector<TSuggestion> s = Suggere(kSansGras, candidats, A(700), 5);
    ASSERT_EQ(s.size(), 5u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(s[k].index, std::vector<std::size_t>({101, 103, 104})[k]);
        EXPECT_EQ(s[k].resultat.grammes, s[0].resultat.grammes);
    }
    VerifieSuggestions(kSansGras, candidats, A(700), s);
}

// Foods scattered around real ones, from a fixed seed; some alike (capped at 1 g per gram).
std::vector<TCandidat> CandidatsGeneres(int nombre, unsigned graine) {
    const TComposition types[] = {kPain,  kBeurre, kFromage, kPomme, kHuile,
                                  kSucre, kPoulet, kRiz,     kLait,  kBlancDOeuf};
    std::mt19937 alea(graine);
    std::uniform_real_distribution<double> facteur(0.6, 1.4);
    std::vector<TCandidat> c;
    for (int i = 0; i < nombre; ++i) {
        const TComposition &t = types[i % 10];
        const double g = t.g * facteur(alea), p = t.p * facteur(alea), l = t.l * facteur(alea);
        c.push_back({std::min(1.0, g), std::min(1.0, p), std::min(1.0, l), std::size_t(i)});
    }
    return c;
}

// The screen keeps what the solver would have ranked best over every candidate: meals that can
// move three ways, one way (one free food), or not at all.
TEST(Suggere, TheScreenMissesNoneOfTheBest) {
    const std::vector<std::pair<std::vector<TAlimentAEquilibrer>, double>> repas = {
        {kSansGras, 700},
        {{Aliment(kPain, 80), Aliment(kBeurre, 30), Aliment(kSucre, 20, true)}, 700},
        {{Aliment(kFromage, 60), Aliment(kHuile, 10)}, 700},
        {{Aliment(kPoulet, 120, true), Aliment(kRiz, 150)}, 600},
        {{Aliment(kPain, 100, true), Aliment(kEau, 100)}, 500},
        // Where the nearest meal is a corner of what the meal can reach.
        {{Aliment({0.35, 0.033, 0.002}, 122), Aliment({0, 0.31, 0.042}, 132, true),
          Aliment({0.81, 0, 0}, 45), Aliment({0.25, 0.034, 0.002}, 55),
          Aliment({0.24, 0.085, 0.003}, 81)},
         363},
        {{Aliment({0.006, 0.006, 0.6}, 109), Aliment({0.24, 0.036, 0.004}, 45),
          Aliment({0.005, 0.007, 1}, 146), Aliment({0.13, 0.1, 0.005}, 56),
          Aliment({0.049, 0.021, 0.026}, 44, true), Aliment({0.049, 0.035, 0.043}, 90, true)},
         2955},
    };
    const std::vector<TCandidat> candidats = CandidatsGeneres(600, 5);
    for (const auto &[r, kcal] : repas) {
        SCOPED_TRACE(kcal);
        std::vector<TSuggestion> tous;
        for (const TCandidat &c : candidats) {
            const TResultatEquilibre e = Equilibre(Avec(r, c), A(kcal));
            tous.push_back({c.index, e.grammes.back(), e});
        }
        std::sort(tous.begin(), tous.end(),
                  [](const TSuggestion &a, const TSuggestion &b) { return Rang(a) < Rang(b); });
        const std::vector<TSuggestion> s = Suggere(r, candidats, A(kcal), 5);
        ASSERT_EQ(s.size(), 5u);
        VerifieSuggestions(r, candidats, A(kcal), s);
        for (std::size_t k = 0; k < s.size(); ++k)
            EXPECT_EQ(s[k].index, tous[k].index) << k;
    }
}

TEST(Suggere, NothingToSuggest) {
    const std::vector<TAlimentAEquilibrer> repas = {Aliment(kPain, 100)};
    EXPECT_TRUE(Suggere(repas, {}, A(600)).empty());
    EXPECT_TRUE(Suggere(repas, Candidats({kEau, {-1, 0, 0}, {kNan, 0, 0}}), A(600)).empty());
    EXPECT_TRUE(Suggere(repas, Candidats({kBeurre}), A(0)).empty());
    EXPECT_TRUE(Suggere(repas, Candidats({kBeurre}), A(600), 0).empty());
    EXPECT_EQ(Suggere(repas, Candidats({kBeurre, kFromage}), A(600), 5).size(), 2u);
}

} // namespace
