// The nutrients the program counts, their energy factors, and the energy and shares of energy
// that grams of them bring: said here once, asked by every floor and window.
#pragma once

#include <array>
#include <cstddef>

// A new nutrient is one entry here (and in kFacteursEnergie), then its data.
enum class TNutriment : unsigned char { glucides, protides, lipides, fibres };

inline constexpr std::size_t kNombreNutriments = 4;
inline constexpr std::array<TNutriment, kNombreNutriments> kNutriments = {
    TNutriment::glucides, TNutriment::protides, TNutriment::lipides, TNutriment::fibres};
// G, P and L: the nutrients whose energy the balance and the triangle weigh.
inline constexpr std::size_t kNombreNutrimentsEnergetiques = 3;

constexpr std::size_t Indice(TNutriment n) {
    return static_cast<std::size_t>(n);
}

// One value for each nutrient, indexed by Indice.
template <typename T> using TParNutriment = std::array<T, kNombreNutriments>;

struct TFacteursEnergie {
    // kcal per gram. Fibre counts for none: the energy the program shows is that of G, P and L.
    TParNutriment<float> kcalParGramme;
    double kjParKcal;
};

inline constexpr TFacteursEnergie kFacteursEnergie = {{4, 4, 9, 0}, 4.18};

// The table in use: kFacteursEnergie, unless a test replaces it (TFacteursEnergieImposes).
const TFacteursEnergie &FacteursEnergie();

inline float KcalParGramme(TNutriment n) {
    return FacteursEnergie().kcalParGramme[Indice(n)];
}
inline double KjParKcal() {
    return FacteursEnergie().kjParKcal;
}

// A test's seam: the energy table is `facteurs` while this lives. Not for the program.
class TFacteursEnergieImposes {
public:
    explicit TFacteursEnergieImposes(const TFacteursEnergie &facteurs);
    ~TFacteursEnergieImposes();
    TFacteursEnergieImposes(const TFacteursEnergieImposes &) = delete;
    TFacteursEnergieImposes &operator=(const TFacteursEnergieImposes &) = delete;

private:
    TFacteursEnergie facteurs;
    const TFacteursEnergie *avant;
};

// Grams of G, P and L (and fibre) as one value.
template <typename T> constexpr TParNutriment<T> Grammes(T g, T p, T l, T fibres = 0) {
    return {g, p, l, fibres};
}

// The kcal each nutrient brings: its grams times its factor, in T's arithmetic.
template <typename T> TParNutriment<T> ApportsKcal(const TParNutriment<T> &grammes) {
    TParNutriment<T> apports{};
    for (std::size_t i = 0; i < kNombreNutriments; ++i)
        apports[i] = static_cast<T>(FacteursEnergie().kcalParGramme[i]) * grammes[i];
    return apports;
}

// The energy of these grams in kcal, in T's arithmetic: the apports summed in the order G, P, L
// (a 32-bit float sum for a food's record). A nutrient without a factor adds nothing.
template <typename T> T EnergieKcal(const TParNutriment<T> &grammes) {
    const TParNutriment<float> &f = FacteursEnergie().kcalParGramme;
    T e = static_cast<T>(f[0]) * grammes[0];
    for (std::size_t i = 1; i < kNombreNutriments; ++i)
        if (f[i] != 0)
            e += static_cast<T>(f[i]) * grammes[i];
    return e;
}

// The percent of `energie` that `grammes` bring at `facteur` (in energie's unit per gram).
inline double PartEnergie(double grammes, double facteur, double energie) {
    return 100.0 * grammes * facteur / energie;
}

// The percent of their energy that each nutrient brings; 0 for each when they bring none.
TParNutriment<double> PartsEnergie(const TParNutriment<double> &grammes);
