// Balancing a meal and suggesting a food, on foods generated around real ones from a fixed seed:
// a balance must fit in a frame (16 ms) for 30 foods, a suggestion over 10,000 candidates in
// 100 ms. `ms` is the mean time of one call, `ms_pire` the longest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "equilibrage/equilibrage.h"
#include "equilibrage/suggestion.h"

namespace {

struct TComposition {
    double g, p, l;
};
// Per gram: bread, butter, cheese, apple, oil, sugar, chicken, rice, milk, lentils.
constexpr TComposition kTypes[] = {{0.49, 0.09, 0.03},
                                   {0.006, 0.009, 0.81},
                                   {0.0, 0.27, 0.29},
                                   {0.14, 0.003, 0.002},
                                   {0, 0, 1},
                                   {1, 0, 0},
                                   {0, 0.27, 0.03},
                                   {0.28, 0.027, 0.003},
                                   {0.048, 0.033, 0.036},
                                   {0.20, 0.09, 0.004}};
constexpr int kNombreTypes = sizeof kTypes / sizeof *kTypes;

TComposition Autour(const TComposition &t, std::mt19937 &alea) {
    std::uniform_real_distribution<double> facteur(0.7, 1.3);
    return {std::min(1.0, t.g * facteur(alea)), std::min(1.0, t.p * facteur(alea)),
            std::min(1.0, t.l * facteur(alea))};
}

// A meal of `nombre` foods of 20 to 150 g, one in five locked, and a target of 80 % of its
// energy: every food has to move.
std::vector<TAlimentAEquilibrer> Repas(int nombre, unsigned graine) {
    std::mt19937 alea(graine);
    std::uniform_real_distribution<double> grammes(20, 150);
    std::vector<TAlimentAEquilibrer> repas;
    for (int i = 0; i < nombre; ++i) {
        const TComposition c = Autour(kTypes[(i * 7 + graine) % kNombreTypes], alea);
        TAlimentAEquilibrer a;
        a.glucides = c.g;
        a.protides = c.p;
        a.lipides = c.l;
        a.grammes = grammes(alea);
        a.verrouille = i % 5 == 4;
        BornesParDefaut(a);
        repas.push_back(a);
    }
    return repas;
}

double Energie(const std::vector<TAlimentAEquilibrer> &repas) {
    double e = 0;
    for (const TAlimentAEquilibrer &a : repas)
        e += (4 * a.glucides + 4 * a.protides + 9 * a.lipides) * a.grammes;
    return e;
}

template <typename F> void Mesure(benchmark::State &etat, int appels, F &&appel) {
    double total = 0, pire = 0;
    for (auto _ : etat) {
        for (int k = 0; k < appels; ++k) {
            const auto debut = std::chrono::steady_clock::now();
            appel(k);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                    .count();
            total += ms;
            pire = std::max(pire, ms);
        }
    }
    etat.counters["ms"] = total / static_cast<double>(etat.iterations() * appels);
    etat.counters["ms_pire"] = pire;
}

// Eight different meals of each size, in turn.
void BM_Equilibre(benchmark::State &etat) {
    const int nombre = static_cast<int>(etat.range(0));
    std::vector<std::vector<TAlimentAEquilibrer>> repas;
    std::vector<TCibleEquilibre> cibles;
    for (unsigned graine = 1; graine <= 8; ++graine) {
        repas.push_back(Repas(nombre, graine));
        cibles.push_back({61.4, 20.4, 18.2, 0.8 * Energie(repas.back())});
    }
    int atteints = 0;
    Mesure(etat, 8, [&](int k) {
        const TResultatEquilibre r = Equilibre(repas[k], cibles[k]);
        atteints += r.atteint;
        benchmark::DoNotOptimize(r.grammes.data());
    });
    etat.counters["atteints"] = benchmark::Counter(atteints, benchmark::Counter::kAvgIterations);
}

// A meal of 5 or 30 lean foods (bread, apple, sugar, chicken, rice, lentils, fat cut to a tenth)
// that cannot reach the target alone, and 10,000 candidates.
void BM_Suggere(benchmark::State &etat) {
    const TComposition maigres[] = {kTypes[0], kTypes[3], kTypes[5],
                                    kTypes[6], kTypes[7], kTypes[9]};
    std::mt19937 alea(3);
    std::uniform_real_distribution<double> grammes(20, 150);
    std::vector<TAlimentAEquilibrer> repas;
    for (int i = 0; i < etat.range(0); ++i) {
        const TComposition c = Autour(maigres[i % 6], alea);
        TAlimentAEquilibrer a;
        a.glucides = c.g;
        a.protides = c.p;
        a.lipides = 0.1 * c.l;
        a.grammes = grammes(alea);
        a.verrouille = i % 5 == 4;
        BornesParDefaut(a);
        repas.push_back(a);
    }
    std::vector<TCandidat> candidats;
    for (int i = 0; i < etat.range(1); ++i) {
        const TComposition c = Autour(kTypes[i % kNombreTypes], alea);
        candidats.push_back({c.g, c.p, c.l, static_cast<std::size_t>(i)});
    }
    const TCibleEquilibre cible{61.4, 20.4, 18.2, Energie(repas)};
    int atteints = 0;
    Mesure(etat, 1, [&](int) {
        const std::vector<TSuggestion> s = Suggere(repas, candidats, cible, 5);
        atteints += !s.empty() && s[0].resultat.atteint;
        benchmark::DoNotOptimize(s.data());
    });
    etat.counters["premier_atteint"] =
        benchmark::Counter(atteints, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_Equilibre)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Suggere)->Args({5, 10'000})->Args({30, 10'000})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
