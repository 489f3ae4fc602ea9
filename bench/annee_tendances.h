// A year of days in memory for the Trends' benchmarks: 366 days to the end of 2024, of 4 meals of
// 6 foods each, two dated goals, and a weight a day.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "journal/dates.h"
#include "journal/types.h"
#include "model/aliment.h"
#include "tendances/bilan_periode.h"

namespace annee {

inline constexpr const char *kFin = "2024-12-31";
inline const TPartsEnergie kButs{50, 20, 30};

struct TAnnee {
    TPeriode periode = PeriodeFinissantLe(TDureePeriode::Annee, kFin);
    TPeriodeJournal journal;
    std::vector<TPoidsJournal> poids;
    TAnnee() {
        // The fixed seed gives the same year on every run. One draw added or removed below shifts
        // all the values after it.
        std::mt19937 alea(1);
        // The first goal predates the period and the second starts inside it, so the goal changes
        // midway.
        journal.objectifs = {{"2023-06-01", 2100, 50, 20, 30, false},
                             {"2024-06-01", 2000, 45, 25, 30, false}};
        // Meals and foods share this counter: the first meal gets 1, its foods 2 to 7, the next
        // meal 8.
        std::int64_t id = 0;
        std::string date = periode.debut;
        for (int j = 0; j < NombreDeJours(periode); ++j, date = DateDecalee(date, 1)) {
            TJourJournal jour{date, true, 2000, {}};
            for (int m = 0; m < 4; ++m) {
                TRepasJournal repas{++id, "Repas " + std::to_string(m), 25, {}};
                for (int e = 0; e < 6; ++e) {
                    // Braces evaluate left to right, which fixes the order of the draws. The
                    // optional value is absent when its first draw is a multiple of 4.
                    const TCompositionJournal c{
                        float(alea() % 60), float(alea() % 25), float(alea() % 30),
                        alea() % 4 ? std::optional<float>(float(alea() % 8)) : std::nullopt,
                        feculents};
                    repas.entrees.push_back(
                        {++id, "Aliment " + std::to_string(alea() % 400), float(alea() % 300), c});
                }
                jour.repas.push_back(std::move(repas));
            }
            journal.jours.push_back(std::move(jour));
            // From 70.0 to 79.9, in tenths.
            poids.push_back({date, 70 + float(alea() % 100) / 10});
        }
    }
};

// Built on the first call, then shared, so a call before timing keeps the construction out of the
// measure.
inline const TAnnee &A() {
    static const TAnnee annee;
    return annee;
}

} // namespace annee
