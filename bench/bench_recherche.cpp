// The food finder at each key the user types, over generated tables of 10,000 and 100,000 foods:
// what the choice box asks at a keystroke (the ranked answers it lists and whether the text names
// a food), and what the meal window's field asks, which must stay well within a frame (16 ms):
// `ms_par_touche` is the mean time of one key, `ms_pire_touche` the longest. The second argument
// is how many of the foods the user took lately (0: none, the floor to compare with), which rank
// first; BM_FixeFois times giving the finder new counts, against folding the names again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "recherche/recherche.h"
#include "repas/phrase_repas.h"

namespace {

// Distinct names of at most 20 bytes, some accented, in words as real tables have them, sorted
// as the food table keeps them.
std::vector<std::string> NomsGeneres(int nombre) {
    std::mt19937 alea(7);
    const char *const mots[] = {"Pomme",
                                "Pain",
                                "Fromage",
                                "Lait",
                                "Cr\xE8me",
                                "B\x9C"
                                "uf",
                                "Riz",
                                "Haricot",
                                "P\xE2t\xE9",
                                "Yaourt",
                                "Jambon",
                                "Poire",
                                "Beurre",
                                "Sucre",
                                "Farine",
                                "Poulet",
                                "Saumon"};
    const char *const sortes[] = {"crue",
                                  "cuit",
                                  "sec",
                                  "frais",
                                  "doux",
                                  "entier",
                                  "\xE9"
                                  "cr\xE9"
                                  "m\xE9",
                                  "blanc",
                                  "complet",
                                  "sal\xE9"};
    constexpr int nMots = sizeof mots / sizeof *mots, nSortes = sizeof sortes / sizeof *sortes;
    std::set<std::string> noms;
    for (int i = 0; static_cast<int>(noms.size()) < nombre; ++i) {
        std::string nom = std::string(mots[alea() % nMots]) + ' ' + sortes[alea() % nSortes] + ' ' +
                          std::to_string(i);
        nom.resize(std::min<std::size_t>(nom.size(), 20));
        noms.insert(nom);
    }
    return {noms.begin(), noms.end()};
}

// `nombre` of the names, spread over the list, each taken from 1 to 40 times.
std::vector<TAlimentFrequent> Frequents(const std::vector<std::string> &noms, int nombre) {
    std::vector<TAlimentFrequent> frequents;
    if (nombre <= 0)
        return frequents;
    const std::size_t pas =
        std::max<std::size_t>(1, noms.size() / static_cast<std::size_t>(nombre));
    for (std::size_t i = 0; i < noms.size() && static_cast<int>(frequents.size()) < nombre;
         i += pas)
        frequents.push_back({noms[i], static_cast<int>(1 + i * 7 % 40)});
    return frequents;
}

// The finder over generated names, `etat.range(1)` of them taken lately.
TChercheurAliments ChercheurDe(const benchmark::State &etat) {
    const std::vector<std::string> noms = NomsGeneres(static_cast<int>(etat.range(0)));
    TChercheurAliments chercheur;
    chercheur.Construit(noms);
    chercheur.FixeFois(Frequents(noms, static_cast<int>(etat.range(1))));
    return chercheur;
}

// What typing a text letter by letter asks of the finder, as the choice box asks it. Besides the
// time of the whole text, the mean and the longest time of one key.
void Frappe(benchmark::State &etat, const std::vector<std::string> &textes) {
    TChercheurAliments chercheur = ChercheurDe(etat);
    std::size_t trouves = 0;
    double total = 0, pire = 0;
    for (auto _ : etat) {
        for (const std::string &texte : textes) {
            const auto debut = std::chrono::steady_clock::now();
            const std::vector<std::uint32_t> reponses = chercheur.Cherche(texte, 100);
            trouves += reponses.size() + chercheur.Nomme(texte).has_value();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                    .count();
            total += ms;
            pire = std::max(pire, ms);
            benchmark::DoNotOptimize(reponses.data());
        }
    }
    etat.counters["ms_par_touche"] = total / static_cast<double>(etat.iterations() * textes.size());
    etat.counters["ms_pire_touche"] = pire;
    benchmark::DoNotOptimize(trouves);
}

// Each prefix of `texte`, as the keys come.
std::vector<std::string> Prefixes(const std::string &texte) {
    std::vector<std::string> p;
    for (std::size_t n = 1; n <= texte.size(); ++n)
        p.push_back(texte.substr(0, n));
    return p;
}

// A word typed on: narrowing from the last answer after the first letter.
void BM_TapeUnNom(benchmark::State &etat) {
    Frappe(etat, Prefixes("pomme cuit"));
}

// The first letter alone, the worst key: almost every name answers and is ranked.
void BM_PremiereLettre(benchmark::State &etat) {
    Frappe(etat, {"e", "a"});
}

// Words in the other order, then typing back: every key a new search over the whole table.
void BM_MotsDansLAutreOrdre(benchmark::State &etat) {
    std::vector<std::string> textes = Prefixes("cuit pomme");
    for (std::size_t n = 9; n >= 1; --n)
        textes.push_back(std::string("cuit pomme").substr(0, n));
    Frappe(etat, textes);
}

// The meal window's field at each key: the whole text read again, a quantity tried before and
// after the food, each try a search.
void BM_PhraseRepas(benchmark::State &etat) {
    TChercheurAliments chercheur = ChercheurDe(etat);
    const std::vector<TPortion> aucune;
    const TPortionsDeLaListe portions = [&](std::uint32_t) -> const std::vector<TPortion> & {
        return aucune;
    };
    const std::vector<std::string> textes = Prefixes("2 tranches pomme cuit 12");
    double total = 0, pire = 0;
    for (auto _ : etat) {
        for (const std::string &texte : textes) {
            const auto debut = std::chrono::steady_clock::now();
            const TPhraseRepas phrase = ComprendPhraseRepas(texte, chercheur, portions, ',');
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                    .count();
            total += ms;
            pire = std::max(pire, ms);
            benchmark::DoNotOptimize(phrase.suggestions.data());
        }
    }
    etat.counters["ms_par_touche"] = total / static_cast<double>(etat.iterations() * textes.size());
    etat.counters["ms_pire_touche"] = pire;
}

// New counts after the user ate: the positions of the foods taken found again, while the
// folded names stay. `range(1)` 0: the names folded again instead, which this saves.
void BM_FixeFois(benchmark::State &etat) {
    const std::vector<std::string> noms = NomsGeneres(static_cast<int>(etat.range(0)));
    std::vector<TAlimentFrequent> frequents = Frequents(noms, 300);
    TChercheurAliments chercheur;
    chercheur.Construit(noms);
    for (auto _ : etat) {
        if (etat.range(1) == 0) {
            chercheur.Construit(noms);
        } else {
            ++frequents.front().fois;
            chercheur.FixeFois(frequents);
        }
        benchmark::DoNotOptimize(chercheur.Fois(0));
    }
}

void Tailles(benchmark::internal::Benchmark *b) {
    for (const int taille : {10'000, 100'000})
        for (const int pris : {0, 300})
            b->Args({taille, pris});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_TapeUnNom)->Apply(Tailles);
BENCHMARK(BM_PremiereLettre)->Apply(Tailles);
BENCHMARK(BM_MotsDansLAutreOrdre)->Apply(Tailles);
BENCHMARK(BM_PhraseRepas)->Apply(Tailles);
BENCHMARK(BM_FixeFois)->Apply(Tailles);

} // namespace

BENCHMARK_MAIN();
