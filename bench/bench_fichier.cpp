// Reading and writing a food file of 1,000,000 records with LitTableau and EcritTableau, against a
// baseline that moves the same bytes in one system call and builds the same table the same way,
// and against the raw input and output alone: one read of the bytes, one write of them + fsync.
// Prints our time divided by each, for reading and for writing.
//
// The files go to /dev/shm when it exists (NUTRIGON_BENCH_DOSSIER chooses another folder), so that
// the comparison is about our code rather than the disk; both writers fsync before closing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fichier/format.h"
#include "systeme/fichiers.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNombre = 1'000'000;
constexpr std::size_t kOctets = kNombre * kTailleEnregistrement;

struct Donnees {
    fs::path dossier;
    std::string lecture;  // a file written once, read by both readers
    std::string ecriture; // rewritten by both writers
    TTableau_aliments tableau;
    std::vector<char> tampon; // the baseline's memory, allocated and touched beforehand
};

Donnees &D() {
    static Donnees d;
    return d;
}

// Distinct names of 5 to 20 bytes (some kept in the string, some on the heap), accented bytes
// included; random values.
TTableau_aliments TableauDeTest() {
    std::mt19937 alea(42);
    std::map<std::string, TAliment_contenu>
        t; // made in random order, then put in the table at once
    const std::string lettres = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ \xE9\xE8\xE0";
    for (std::size_t i = 0; t.size() < kNombre; ++i) {
        std::string nom;
        for (std::size_t k = i; k > 0 || nom.empty(); k /= 36)
            nom.push_back("0123456789abcdefghijklmnopqrstuvwxyz"[k % 36]);
        const std::size_t longueur = 5 + alea() % 16;
        while (nom.size() < longueur)
            nom.insert(nom.begin(), lettres[alea() % lettres.size()]);
        const auto f = [&] { return static_cast<float>(alea() % 100000) / 1000.0f; };
        t.emplace(std::move(nom), TAliment_contenu(f(), f(), f(), 100.0f,
                                                   static_cast<groupe_d_aliment>(alea() % 8)));
    }
    TTableau_aliments tableau;
    tableau.insert(t.begin(), t.end());
    return tableau;
}

// ---- Baseline: one read or write call, plain decoding and encoding in memory. ----

std::int64_t LitToutUneFois(int fd, char *octets, std::size_t nombre) {
    std::size_t lus = 0;
    while (lus < nombre) { // one call in practice; the loop only guards against a short read
        const ssize_t n = ::read(fd, octets + lus, nombre - lus);
        if (n <= 0)
            break;
        lus += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(lus);
}

void LectureReference(TTableau_aliments &tableau, const std::string &chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat etat {};
    ::fstat(fd, &etat);
    char *octets = D().tampon.data();
    const std::int64_t lus =
        LitToutUneFois(fd, octets, std::min<std::size_t>(etat.st_size, D().tampon.size()));
    ::close(fd);
    for (std::int64_t debut = 0; debut + kTailleEnregistrement <= lus;
         debut += kTailleEnregistrement) {
        const char *e = octets + debut;
        std::size_t longueur = 20;
        while (longueur > 0 && e[longueur - 1] == ' ')
            --longueur;
        TAliment_contenu c;
        std::memcpy(&c.glucides, e + 20, 4);
        std::memcpy(&c.protides, e + 24, 4);
        std::memcpy(&c.lipides, e + 28, 4);
        std::memcpy(&c.quantite, e + 32, 4);
        std::memcpy(&c.groupe, e + 36, 1);
        tableau.try_emplace(tableau.end(), std::string(e, longueur), c);
    }
}

bool EcritureReference(const TTableau_aliments &tableau, const std::string &chemin) {
    char *octets = D().tampon.data();
    char *e = octets;
    for (const auto &[nom, c] : tableau) {
        const std::size_t n = std::min<std::size_t>(nom.size(), 20);
        std::memcpy(e, nom.data(), n);
        std::memset(e + n, ' ', 20 - n);
        std::memcpy(e + 20, &c.glucides, 4);
        std::memcpy(e + 24, &c.protides, 4);
        std::memcpy(e + 28, &c.lipides, 4);
        std::memcpy(e + 32, &c.quantite, 4);
        std::memcpy(e + 36, &c.groupe, 1);
        std::memset(e + 37, 0, 3);
        e += kTailleEnregistrement;
    }
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const auto taille = static_cast<std::size_t>(e - octets);
    const bool ecrit = ::write(fd, octets, taille) == static_cast<ssize_t>(taille);
    const bool durable = ::fsync(fd) == 0;
    return (::close(fd) == 0) && ecrit && durable;
}

// ---- Raw input and output: the same bytes, no table. ----

bool LectureBrute(const std::string &chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    const bool lu =
        LitToutUneFois(fd, D().tampon.data(), kOctets) == static_cast<std::int64_t>(kOctets);
    return (::close(fd) == 0) && lu;
}

bool EcritureBrute(const std::string &chemin) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool ecrit = ::write(fd, D().tampon.data(), kOctets) == static_cast<ssize_t>(kOctets);
    const bool durable = ::fsync(fd) == 0;
    return (::close(fd) == 0) && ecrit && durable;
}

// ---- Ours: the program's own load and save sequence. ----

LectureTableau LectureNutrigon(TTableau_aliments &tableau, const std::string &chemin) {
    const int h = FichierOuvre(chemin);
    const std::int64_t longueur = FichierPositionne(h, 0, kDepuisFin);
    FichierPositionne(h, 0, kDepuisDebut);
    const LectureTableau r = LitTableau(tableau, h, longueur);
    FichierFerme(h);
    return r;
}

bool EcritureNutrigon(const TTableau_aliments &tableau, const std::string &chemin) {
    const int h = FichierCree(chemin);
    const bool ecrit = EcritTableau(tableau, h);
    return FichierFerme(h) && ecrit;
}

// The table is freed outside the timed region: both sides would pay the same for it.
template <typename Lecture> void MesureLecture(benchmark::State &state, Lecture lecture) {
    for (auto _ : state) {
        TTableau_aliments t;
        lecture(t, D().lecture);
        if (t.size() != kNombre)
            state.SkipWithError("wrong number of records");
        state.PauseTiming();
        t = TTableau_aliments();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kOctets));
}

template <typename Ecriture> void MesureEcriture(benchmark::State &state, Ecriture ecriture) {
    for (auto _ : state)
        if (!ecriture(D().tableau, D().ecriture))
            state.SkipWithError("write failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kOctets));
}

void Lecture_Nutrigon(benchmark::State &s) {
    MesureLecture(s, LectureNutrigon);
}
void Lecture_Reference(benchmark::State &s) {
    MesureLecture(s, LectureReference);
}
void Ecriture_Nutrigon(benchmark::State &s) {
    MesureEcriture(s, EcritureNutrigon);
}
void Ecriture_Reference(benchmark::State &s) {
    MesureEcriture(s, EcritureReference);
}
void Lecture_Brute(benchmark::State &s) {
    for (auto _ : s)
        if (!LectureBrute(D().lecture))
            s.SkipWithError("read failed");
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * kOctets));
}
void Ecriture_Brute(benchmark::State &s) {
    for (auto _ : s)
        if (!EcritureBrute(D().ecriture))
            s.SkipWithError("write failed");
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * kOctets));
}

// Keeps the wall-clock and CPU times per iteration of every repetition, by benchmark name.
class Collecteur : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> reel, cpu;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                reel[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
                cpu[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

double Minimum(std::vector<double> v) {
    return *std::min_element(v.begin(), v.end());
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

bool Prepare() {
    Donnees &d = D();
    const char *choisi = std::getenv("NUTRIGON_BENCH_DOSSIER");
    const fs::path racine = choisi                         ? fs::path(choisi)
                            : fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                           : fs::temp_directory_path();
    std::string modele = (racine / "nutrigon-bench-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr)
        return false;
    d.dossier = modele;
    d.lecture = (d.dossier / "lecture.ngon").string();
    d.ecriture = (d.dossier / "ecriture.ngon").string();
    d.tableau = TableauDeTest();
    d.tampon.assign(kOctets, 1);

    // Both sides must produce the same bytes and the same table, or the ratios mean nothing.
    if (!EcritureNutrigon(d.tableau, d.lecture) || !EcritureReference(d.tableau, d.ecriture) ||
        fs::file_size(d.lecture) != kOctets) {
        std::fprintf(stderr, "writing the test files failed\n");
        return false;
    }
    const std::vector<char> reference(d.tampon.begin(), d.tampon.end());
    TTableau_aliments a, b;
    const LectureTableau r = LectureNutrigon(a, d.ecriture);
    LectureReference(b, d.lecture);
    const bool memesOctets = std::equal(reference.begin(), reference.end(), d.tampon.begin());
    const auto memeContenu = [](const auto &x, const auto &y) {
        return x.first == y.first && std::memcmp(&x.second, &y.second, 17) == 0;
    };
    if (!memesOctets || r.fragment || r.interrompue || a.size() != kNombre ||
        !std::equal(a.begin(), a.end(), b.begin(), b.end(), memeContenu)) {
        std::fprintf(stderr, "our file or table differs from the baseline's\n");
        return false;
    }
    std::printf("Files in %s\n", d.dossier.c_str());
    return true;
}

} // namespace

int main(int argc, char **argv) {
    // Repetitions of ours and of the baseline are interleaved, so that a change in the machine's
    // load during the run weighs on both. A flag given on the command line comes later and wins.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave.data());
    int nombre = static_cast<int>(arguments.size());
    benchmark::Initialize(&nombre, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(nombre, arguments.data()))
        return 1;
    if (!Prepare())
        return 1;

    for (auto *b : {benchmark::RegisterBenchmark("Lecture_Nutrigon", Lecture_Nutrigon),
                    benchmark::RegisterBenchmark("Lecture_Reference", Lecture_Reference),
                    benchmark::RegisterBenchmark("Ecriture_Nutrigon", Ecriture_Nutrigon),
                    benchmark::RegisterBenchmark("Ecriture_Reference", Ecriture_Reference),
                    benchmark::RegisterBenchmark("Lecture_Brute", Lecture_Brute),
                    benchmark::RegisterBenchmark("Ecriture_Brute", Ecriture_Brute)})
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->Iterations(2);

    Collecteur collecteur;
    benchmark::RunSpecifiedBenchmarks(&collecteur);
    benchmark::Shutdown();

    std::error_code ignore;
    fs::remove_all(D().dossier, ignore);

    bool complet = true;
    std::printf("\n%lu records (%lu bytes): ours / the baseline that builds the same table, and "
                "ours / the raw read or write + fsync; time per run, best and median of the "
                "repetitions\n",
                static_cast<unsigned long>(kNombre), static_cast<unsigned long>(kOctets));
    for (const char *sens : {"Lecture", "Ecriture"})
        for (const char *plancher : {"Reference", "Brute"}) {
            const std::string nous = std::string(sens) + "_Nutrigon";
            const std::string base = std::string(sens) + "_" + plancher;
            for (auto *temps : {&collecteur.reel, &collecteur.cpu}) {
                const auto &a = (*temps)[nous];
                const auto &b = (*temps)[base];
                if (a.empty() || b.empty()) {
                    complet = false;
                    continue;
                }
                std::printf("%-8s %-4s  ours %7.1f ms, %-9s %7.1f ms: ratio %.3f best, %.3f "
                            "median\n",
                            sens, temps == &collecteur.reel ? "real" : "cpu", Minimum(a), plancher,
                            Minimum(b), Minimum(a) / Minimum(b), Mediane(a) / Mediane(b));
            }
        }
    return complet ? 0 : 1;
}
