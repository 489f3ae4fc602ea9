// Trends on a year of days in memory (365 days of 4 meals of 6 foods, a weight a day): the
// period's figures, today's aim for the week with the rest of the day, the words and CSV rows of
// the year, and the weights' moving average. Each is part of one user action and must stay far
// below a frame (16 ms); `ms` is the mean time of one call, `ms_pire` the longest.
#include <benchmark/benchmark.h>

#include "annee_tendances.h"
#include "mesure.h"
#include "tendances/description_periode.h"
#include "tendances/lignes_tendances.h"
#include "tendances/moyenne_poids.h"
#include "tendances/reste_du_jour.h"
#include "tendances/visee_semaine.h"

namespace {

using namespace annee;

// The year made untimed, once.
void Prepare() {
    A();
}

void BM_BilanDUnAn(benchmark::State &etat) {
    Mesure(etat, Prepare, [] {
        auto bilan = BilanPeriode(A().periode, A().journal, kButs);
        if (bilan.joursNotes != 366)
            std::abort();
        benchmark::DoNotOptimize(bilan);
    });
}
BENCHMARK(BM_BilanDUnAn)->UseManualTime()->Iterations(100);

// Today's aim from the six days before, then the later meal aimed at the rest of the day.
void BM_ViseeDuJour(benchmark::State &etat) {
    const TPeriodeJournal &j = A().journal;
    const TTotaux matin = TotauxDuJour(j.jours.back());
    Mesure(etat, Prepare, [&] {
        const TViseeJour visee =
            ViseeDuJour(BilanPeriode(PeriodeAvant(kFin), j, kButs).jours, 2000, kButs);
        auto reste = ResteDuJour(matin, visee.energieKcal, visee.parts, 0.5);
        benchmark::DoNotOptimize(reste);
    });
}
BENCHMARK(BM_ViseeDuJour)->UseManualTime()->Iterations(1000);

// What a screen reader is given and the CSV export holds, for a year computed once.
void BM_MotsEtLignesDUnAn(benchmark::State &etat) {
    const TBilanPeriode bilan = BilanPeriode(A().periode, A().journal, kButs);
    Mesure(etat, Prepare, [&] {
        auto mots = DescriptionPeriode(bilan, francais, kUniteKcal, ',');
        auto lignes = LignesCsvTendances(bilan, anglais, kUniteKJ, '.');
        benchmark::DoNotOptimize(mots);
        benchmark::DoNotOptimize(lignes);
    });
}
BENCHMARK(BM_MotsEtLignesDUnAn)->UseManualTime()->Iterations(100);

void BM_MoyennePoidsDUnAn(benchmark::State &etat) {
    Mesure(etat, Prepare, [] {
        auto moyenne = MoyenneMobilePoids(A().poids, A().periode.debut, A().periode.fin);
        if (moyenne.points.size() != 366)
            std::abort();
        benchmark::DoNotOptimize(moyenne);
    });
}
BENCHMARK(BM_MoyennePoidsDUnAn)->UseManualTime()->Iterations(100);

} // namespace

BENCHMARK_MAIN();
