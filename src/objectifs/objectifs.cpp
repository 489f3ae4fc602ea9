// Shares of energy to a reference food and back, and the goals' presets.
#include "objectifs/objectifs.h"

#include <cmath>

namespace {

bool PartValide(double v) {
    return std::isfinite(v) && v >= 0 && v <= 100;
}

// The shares of the built-in reference (61.4 g, 20.4 g, 18.2 g), so that its preset gives back
// the same food.
TPartsEnergie PartsReference() {
    return *PartsDeGrammes(61.4, 20.4, 18.2);
}

} // namespace

// Three shares of 33.3 make 99.9 and are refused, while 33.3, 33.3 and 33.4 pass.
bool PartsValides(const TPartsEnergie &p) {
    return PartValide(p.glucides) && PartValide(p.protides) && PartValide(p.lipides) &&
           std::abs(p.Somme() - 100) <= kToleranceSomme;
}

bool MemesParts(const TPartsEnergie &a, const TPartsEnergie &b) {
    constexpr double kEcart = 1e-4;
    return std::abs(a.glucides - b.glucides) <= kEcart &&
           std::abs(a.protides - b.protides) <= kEcart && std::abs(a.lipides - b.lipides) <= kEcart;
}

// Works on a copy through pointers in the order G, P, L, which also settles ties.
TPartsEnergie PartsArrondies(const TPartsEnergie &parts) {
    TPartsEnergie r = parts;
    double *const champs[3] = {&r.glucides, &r.protides, &r.lipides};
    if (!PartsValides(parts)) {
        // Without a sum of 100 to keep, each share is rounded on its own.
        for (double *c : champs)
            *c = std::round(*c * 10) / 10;
        return r;
    }
    // In tenths: each share's floor, then the tenths missing from 1000 to the largest remainders.
    double bas[3], reste[3];
    double total = 0;
    for (int i = 0; i < 3; ++i) {
        const double dixiemes = *champs[i] * 10;
        bas[i] = std::floor(dixiemes);
        reste[i] = dixiemes - bas[i];
        total += bas[i];
    }
    // 33.34, 33.33 and 33.33 have floors of 333 tenths each, 999 in all: the one missing goes to
    // the first, giving 33.4, 33.3 and 33.3. The tolerance on the sum leaves at most three tenths
    // to hand out.
    for (double manque = 1000 - total; manque > 0.5; manque -= 1) {
        int plus = 0;
        for (int i = 1; i < 3; ++i)
            if (reste[i] > reste[plus])
                plus = i;
        bas[plus] += 1;
        // Below any real remainder, so no share gets a second tenth before the others have had
        // one.
        reste[plus] = -1;
    }
    for (int i = 0; i < 3; ++i)
        *champs[i] = bas[i] / 10;
    return r;
}

// The record's quantity plays no part: only the proportions of the three nutrients count.
std::optional<TPartsEnergie> PartsDe(const TAliment_contenu &c) {
    return PartsDeGrammes(c.glucides, c.protides, c.lipides);
}

double EnergieDeGrammes(double glucides, double protides, double lipides) {
    return EnergieKcal(Grammes(glucides, protides, lipides));
}

std::optional<TPartsEnergie> PartsDeGrammes(double glucides, double protides, double lipides) {
    // Checked one by one, since a negative amount could be hidden in a positive total.
    for (double v : {glucides, protides, lipides})
        if (!std::isfinite(v) || v < 0)
            return std::nullopt;
    const auto grammes = Grammes(glucides, protides, lipides);
    const double e = EnergieKcal(grammes);
    // Three zeros bring no energy to share out, and huge finite grams can overflow to infinity;
    // the negated test also stops a NaN.
    if (!(e > 0) || !std::isfinite(e))
        return std::nullopt;
    const auto parts = PartsEnergie(grammes);
    return TPartsEnergie{parts[Indice(TNutriment::glucides)], parts[Indice(TNutriment::protides)],
                         parts[Indice(TNutriment::lipides)]};
}

void GrammesPourParts(const TPartsEnergie &p, double energieKcal, double &glucides,
                      double &protides, double &lipides) {
    // At 2000 kcal, a share of 45 is 900 kcal, then divided by what a gram brings. The shares are
    // not checked here.
    glucides = energieKcal * p.glucides / 100 / KcalParGramme(TNutriment::glucides);
    protides = energieKcal * p.protides / 100 / KcalParGramme(TNutriment::protides);
    lipides = energieKcal * p.lipides / 100 / KcalParGramme(TNutriment::lipides);
}

std::optional<TAliment_contenu> ReferencePourParts(const TPartsEnergie &parts) {
    if (!PartsValides(parts))
        return std::nullopt;
    // Grams per kcal of each nutrient, scaled so that the three make 100 g.
    const double g = parts.glucides / KcalParGramme(TNutriment::glucides),
                 p = parts.protides / KcalParGramme(TNutriment::protides),
                 l = parts.lipides / KcalParGramme(TNutriment::lipides);
    // Valid shares sum to nearly 100, so at least one is positive and the divisor is not zero. One
    // common factor keeps the proportions.
    const double k = 100 / (g + p + l);
    return TAliment_contenu(static_cast<float>(g * k), static_cast<float>(p * k),
                            static_cast<float>(l * k), 100, laitages);
}

const std::vector<TPreReglage> &PreReglages() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // good. Each written-out triple adds up to 100, as PartsValides requires.
    static const std::vector<TPreReglage> reglages = {
        {"Équilibre de référence", "Reference balance", PartsReference()},
        {"Moins de glucides", "Less carbohydrate", {40, 25, 35}},
        {"Plus de protides", "More protein", {45, 25, 30}},
        {"Méditerranéen", "Mediterranean", {45, 15, 40}},
    };
    return reglages;
}
