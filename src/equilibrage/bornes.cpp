// The foods and the target as the solver takes them: default bounds, sane figures, the
// target's shares of energy.
#include "equilibrage/equilibrage.h"

#include <algorithm>
#include <cmath>

namespace {

// Infinity becomes 0 like NaN and negatives, so it never turns into a cap's value in the callers'
// min.
double Positif(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}

} // namespace

// 100 g gives bounds of 0 to 300 g. A food at 0 g gets 0 to 0, so by default the solver cannot add
// it.
void BornesParDefaut(TAlimentAEquilibrer &aliment) {
    const double x = std::min(Positif(aliment.grammes), kGrammesMaximum);
    if (aliment.verrouille) {
        aliment.minimum = aliment.maximum = x;
        return;
    }
    aliment.minimum = 0;
    aliment.maximum = std::min(3 * x, kGrammesMaximum);
}

// Works on a copy. The nutrients are grams per gram of food, hence the limit of 1.
TAlimentAEquilibrer Assaini(const TAlimentAEquilibrer &aliment) {
    TAlimentAEquilibrer a = aliment;
    a.glucides = std::min(Positif(a.glucides), 1.0);
    a.protides = std::min(Positif(a.protides), 1.0);
    a.lipides = std::min(Positif(a.lipides), 1.0);
    a.grammes = std::min(Positif(a.grammes), kGrammesMaximum);
    TAlimentAEquilibrer defaut = a;
    BornesParDefaut(defaut);
    if (a.verrouille) {
        a.minimum = a.maximum = a.grammes;
        return a;
    }
    // Finiteness is tested first because clamp would let NaN through. A finite bound is only
    // brought into range.
    a.minimum =
        std::isfinite(a.minimum) ? std::clamp(a.minimum, 0.0, kGrammesMaximum) : defaut.minimum;
    a.maximum =
        std::isfinite(a.maximum) ? std::clamp(a.maximum, 0.0, kGrammesMaximum) : defaut.maximum;
    // Crossed bounds are both dropped, as nothing tells which one is wrong: for 100 g, 400 to 200
    // becomes 0 to 300.
    if (a.minimum > a.maximum) {
        a.minimum = defaut.minimum;
        a.maximum = defaut.maximum;
    }
    return a;
}

std::array<double, 3> ApportsEnergetiques(double glucides, double protides, double lipides) {
    const auto a = ApportsKcal(Grammes(glucides, protides, lipides));
    return {a[Indice(TNutriment::glucides)], a[Indice(TNutriment::protides)],
            a[Indice(TNutriment::lipides)]};
}

std::optional<std::array<double, 3>> PartsCible(const TCibleEquilibre &cible) {
    // Each share is checked by itself, since a negative one could hide in a positive total.
    for (const double v : ApportsEnergetiques(cible.glucides, cible.protides, cible.lipides))
        if (!(v >= 0) || !std::isfinite(v))
            return std::nullopt;
    const auto grammes = Grammes(cible.glucides, cible.protides, cible.lipides);
    const double total = EnergieKcal(grammes);
    // A target of all zeros has no shares to give.
    if (!(total > 0) || !std::isfinite(total))
        return std::nullopt;
    // PartsEnergie gives percentages; the solver works in fractions.
    const auto parts = PartsEnergie(grammes);
    return std::array<double, 3>{parts[Indice(TNutriment::glucides)] / 100,
                                 parts[Indice(TNutriment::protides)] / 100,
                                 parts[Indice(TNutriment::lipides)] / 100};
}

// Gaps of 3 and -4 give 5: the energy gap's sign is lost.
double EcartTotal(const TResultatEquilibre &resultat) {
    return std::hypot(resultat.ecart, resultat.ecartEnergie);
}
