// Start-up of the whole program, from its launch to its main window's first paint, and its peak
// memory, against a bare Qt window (a menu bar and an empty editable combo box at a fixed
// geometry, bench/demarrage/fenetre_nue.cpp) started in turn with it: tables of 10,000, 100,000
// and 1,000,000 foods as the default file beside a copy of the executable. The program quits
// after its first paint under NUTRIGON_QUITTE_APRES_PEINTURE. Each figure is the median of the
// runs; the platform is the one QT_QPA_PLATFORM names (offscreen when unset; run it under
// xvfb-run for X11).
//   ms, nue_ms, xNue          start-up of the program, of the bare window, their ratio
//   Mio, nue_Mio, plusMio     peak resident memory of each, the program's excess
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "bench_fenetres.h"
#include "fichier/format.h"
#include "systeme/fichiers.h"

extern char **environ;

namespace {

struct Mesure {
    double ms = 0;
    double mio = 0;
};

// One run of `programme` in `dossier`: wall time to its exit and its peak resident memory.
Mesure Lance(const std::string &programme, const std::string &dossier,
             std::vector<std::string> suite = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
    std::vector<char *> arguments = {const_cast<char *>(programme.c_str())};
    for (std::string &argument : suite)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, arguments.data(), environ) != 0)
        std::abort();
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        std::abort();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    posix_spawn_file_actions_destroy(&actions);
    return {ms, static_cast<double>(usage.ru_maxrss) / 1024};
}

double Mediane(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A folder holding a copy of the program and a default file of `nombre` foods in each language.
const std::string &Dossier(int nombre) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> dossiers;
    static std::map<int, std::string> chemins;
    auto &d = dossiers[nombre];
    if (!d) {
        d = std::make_unique<QTemporaryDir>();
        chemins[nombre] = d->path().toStdString();
        // Written by another process: a child's peak memory counts the peak of the process it
        // was spawned from.
        Lance("/proc/self/exe", chemins[nombre], {"--genere", std::to_string(nombre)});
        std::filesystem::copy_file(NUTRIGON_PROGRAMME, chemins[nombre] + "/nutrigon");
    }
    return chemins[nombre];
}

void BM_DemarrageProcessus(benchmark::State &etat) {
    const std::string &dossier = Dossier(static_cast<int>(etat.range(0)));
    const std::string programme = dossier + "/nutrigon";
    // Warm the caches once; then the two in turn, so that a drift of the machine hits both.
    Lance(programme, dossier);
    Lance(FENETRE_NUE, dossier);
    std::vector<double> ms, mio, nueMs, nueMio;
    for (auto _ : etat) {
        const Mesure a = Lance(programme, dossier);
        const Mesure b = Lance(FENETRE_NUE, dossier);
        ms.push_back(a.ms);
        mio.push_back(a.mio);
        nueMs.push_back(b.ms);
        nueMio.push_back(b.mio);
        etat.SetIterationTime((a.ms + b.ms) / 1000);
    }
    std::vector<double> rapports;
    for (std::size_t i = 0; i < ms.size(); ++i)
        rapports.push_back(ms[i] / nueMs[i]);
    etat.counters["ms"] = Mediane(ms);
    etat.counters["nue_ms"] = Mediane(nueMs);
    etat.counters["xNue"] = Mediane(rapports);
    etat.counters["Mio"] = Mediane(mio);
    etat.counters["nue_Mio"] = Mediane(nueMio);
    etat.counters["plusMio"] = Mediane(mio) - Mediane(nueMio);
}

BENCHMARK(BM_DemarrageProcessus)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

} // namespace

// The default files of `nombre` foods written in the current folder.
int Genere(int nombre) {
    const TTableau_aliments table = banc::TableGeneree(nombre);
    for (const char *nom : {"Defaut.ngon", "Default.ngon"}) {
        const int f = FichierCree(nom);
        if (!EcritTableau(table, f) || !FichierFerme(f))
            return 1;
    }
    return 0;
}

int main(int argc, char **argv) {
    if (argc == 3 && std::string(argv[1]) == "--genere")
        return Genere(std::atoi(argv[2]));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("NUTRIGON_QUITTE_APRES_PEINTURE", "1");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
