// The journal of ten years (3,650 days of 4 meals of 6 foods, a weight a day): opening the
// journal, reading a day, the next day, writing one change (committed, on disk), reading a year
// of days and of weights, and the Trends of a year from the journal, each timed alone. Each must
// stay within a frame (16 ms), the opening within 5 ms, a year's reading within a few ms; the
// mean and the worst are given in ms.
//
// The journal goes to the temporary folder (NUTRIGON_BENCH_DOSSIER chooses another), on a disk
// rather than /dev/shm, as the user's is: a change's time includes its fsync.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "journal/dates.h"
#include "journal/ouverture.h"
#include "journal/sqlite.h"
#include "journal/sauvegardes.h"
#include "journal_10_ans.h"
#include "mesure.h"
#include "tendances/bilan_periode.h"

namespace fs = std::filesystem;

namespace {

Journal10Ans &J() {
    static Journal10Ans j;
    return j;
}

std::string DateAuHasard(std::mt19937 &alea) {
    return DateDecalee(kPremier, static_cast<int>(alea() % (kJours - 1)));
}

// The first day of a year of days that the journal holds whole.
std::string DebutDUnAn(std::mt19937 &alea) {
    return DateDecalee(kPremier, static_cast<int>(alea() % (kJours - 366)));
}

// As at start-up: no other connection open. The closing (a checkpoint) is not timed.
void BM_OuvreJournal(benchmark::State &etat) {
    J().journal.reset();
    std::unique_ptr<TJournal> ouvert;
    Mesure(
        etat, [&] { ouvert.reset(); },
        [&] {
            auto o = OuvreJournal(J().chemin);
            if (o.etat != TOuvertureJournal::Ouvert)
                std::abort();
            ouvert = std::move(o.journal);
            benchmark::DoNotOptimize(ouvert);
        });
    ouvert.reset();
    J().journal = std::move(OuvreJournal(J().chemin).journal);
}
BENCHMARK(BM_OuvreJournal)->UseManualTime()->Iterations(50);

void BM_OuvreJour(benchmark::State &etat) {
    std::mt19937 alea(2);
    Mesure(etat, [&] {
        auto jour = J().journal->Jour(DateAuHasard(alea));
        benchmark::DoNotOptimize(jour);
    });
}
BENCHMARK(BM_OuvreJour)->UseManualTime()->Iterations(500);

void BM_JourSuivant(benchmark::State &etat) {
    std::string date = DateDecalee(kPremier, 1000);
    Mesure(etat, [&] {
        date = DateDecalee(date, 1);
        auto jour = J().journal->Jour(date);
        benchmark::DoNotOptimize(jour);
    });
}
BENCHMARK(BM_JourSuivant)->UseManualTime()->Iterations(500);

// Grams typed in a cell: one committed change, the day then read again to show it.
void BM_EcritUnChangement(benchmark::State &etat) {
    std::mt19937 alea(3);
    Mesure(etat, [&] {
        const std::string date = DateAuHasard(alea);
        const auto avant = J().journal->Jour(date);
        const auto &entree = avant.repas[alea() % 4].entrees[alea() % 6];
        J().journal->FixeGrammes(entree.id, entree.grammes + 1);
        auto apres = J().journal->Jour(date);
        benchmark::DoNotOptimize(apres);
    });
}
BENCHMARK(BM_EcritUnChangement)->UseManualTime()->Iterations(200);

// A food added and taken back, as + and Défaire.
void BM_AjouteEtDefait(benchmark::State &etat) {
    std::mt19937 alea(4);
    Mesure(etat, [&] {
        const auto jour = J().journal->Jour(DateAuHasard(alea));
        const auto fait = J().journal->AjouteEntree(jour.repas[1].id, "Pomme", 120,
                                                    {12, 0.3f, 0.2f, 2, crudites});
        J().journal->Defait(fait.annulation);
    });
}
BENCHMARK(BM_AjouteEtDefait)->UseManualTime()->Iterations(200);

// The finder's ranking: the foods of the last 60 days, and those of one meal.
void BM_VosAliments(benchmark::State &etat) {
    std::mt19937 alea(5);
    Mesure(etat, [&] {
        const std::string date = DateAuHasard(alea);
        auto tous = J().journal->VosAliments(date);
        auto matin = J().journal->VosAlimentsDuRepas(date, "Petit d\xE9jeuner");
        benchmark::DoNotOptimize(tous);
        benchmark::DoNotOptimize(matin);
    });
}
BENCHMARK(BM_VosAliments)->UseManualTime()->Iterations(200);

void BM_CalendrierDuMois(benchmark::State &etat) {
    std::mt19937 alea(6);
    Mesure(etat, [&] {
        auto jours = J().journal->JoursAvecEntrees(2015 + static_cast<int>(alea() % 10),
                                                   1 + static_cast<int>(alea() % 12));
        benchmark::DoNotOptimize(jours);
    });
}
BENCHMARK(BM_CalendrierDuMois)->UseManualTime()->Iterations(200);

// The days of a year, and a year of weights, each in one read.
void BM_PeriodeDUnAn(benchmark::State &etat) {
    std::mt19937 alea(7);
    Mesure(
        etat, [] { J(); },
        [&] {
            const std::string debut = DebutDUnAn(alea);
            auto periode = J().journal->Periode(debut, DateDecalee(debut, 364));
            if (periode.jours.size() != 365)
                std::abort();
            benchmark::DoNotOptimize(periode);
        });
}
BENCHMARK(BM_PeriodeDUnAn)->UseManualTime()->Iterations(50);

void BM_PoidsDUnAn(benchmark::State &etat) {
    std::mt19937 alea(8);
    Mesure(etat, [&] {
        const std::string debut = DebutDUnAn(alea);
        auto poids = J().journal->Poids(debut, DateDecalee(debut, 364));
        benchmark::DoNotOptimize(poids);
    });
}
BENCHMARK(BM_PoidsDUnAn)->UseManualTime()->Iterations(50);

// What the Trends window does when a year is chosen: the year read, then its figures.
void BM_TendancesDUnAn(benchmark::State &etat) {
    std::mt19937 alea(9);
    Mesure(etat, [&] {
        const TPeriode periode =
            PeriodeFinissantLe(TDureePeriode::Annee, DateDecalee(DebutDUnAn(alea), 365));
        auto bilan =
            BilanPeriode(periode, J().journal->Periode(periode.debut, periode.fin), {50, 20, 30});
        if (bilan.joursNotes < 365)
            std::abort();
        benchmark::DoNotOptimize(bilan);
    });
}
BENCHMARK(BM_TendancesDUnAn)->UseManualTime()->Iterations(50);

// The day's backup of the whole journal, as once a day after the first paint: each iteration a
// new date, so that a copy is written (and the oldest beyond 7 removed).
void BM_SauvegardeDuJour(benchmark::State &etat) {
    int jour = 0;
    Mesure(etat, [&] {
        const auto s = SauvegardeDuJour(*J().journal, DateDecalee("2030-01-01", jour++));
        if (!s.faite)
            std::abort();
    });
}
BENCHMARK(BM_SauvegardeDuJour)->UseManualTime()->Iterations(20);

} // namespace

BENCHMARK_MAIN();
