// One action timed alone at each iteration (manual time): its mean (`ms`) and its longest
// (`ms_pire`), in ms.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

// `prepare` runs untimed before each action.
template <class P, class F> void Mesure(benchmark::State &etat, P &&prepare, F &&action) {
    using Horloge = std::chrono::steady_clock;
    double total = 0, pire = 0;
    for (auto _ : etat) {
        prepare();
        const auto debut = Horloge::now();
        action();
        const double ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        etat.SetIterationTime(ms / 1000);
        total += ms;
        pire = std::max(pire, ms);
    }
    etat.counters["ms"] = total / static_cast<double>(etat.iterations());
    etat.counters["ms_pire"] = pire;
}
template <class F> void Mesure(benchmark::State &etat, F &&action) {
    Mesure(
        etat, [] {}, action);
}
