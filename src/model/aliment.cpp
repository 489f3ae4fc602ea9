// The arithmetic of named foods: sums, rescaling, energy and percentages.
#include "model/aliment.h"

#include <cfloat>
#include <limits>

// Does the arithmetic of a named food on 32-bit floats: sums, differences, rescaling, energy and
// percentages. Energy and percentages read the program-wide unit and base at each call, so
// changing a setting changes the results of every food while the stored grams stay as they are.
// The 0.01 added to the energy and to the mass keeps Pourcentage from dividing by zero for a food
// of no grams.
TAliment::TAliment() : aliment("Inconnu", TAliment_contenu()) {}

TAliment::TAliment(std::string nom, float g, float p, float l, float q, groupe_d_aliment groupe)
    : aliment(std::move(nom), TAliment_contenu(g, p, l, q, groupe)) {}

TAliment::TAliment(TAliment_nomme nomme) : aliment(std::move(nomme)) {}

TAliment::TAliment(std::string nom, TAliment_contenu contenu) : aliment(std::move(nom), contenu) {}

TAliment TAliment::operator+(const TAliment &b) const {
    TAliment r(b);
    r.Glucides() = Glucides() + b.Glucides();
    r.Protides() = Protides() + b.Protides();
    r.Lipides() = Lipides() + b.Lipides();
    r.Quantite() = Quantite() + b.Quantite();
    return r;
}

TAliment TAliment::operator-(const TAliment &b) const {
    TAliment r(b);
    r.Glucides() = Glucides() - b.Glucides();
    r.Protides() = Protides() - b.Protides();
    r.Lipides() = Lipides() - b.Lipides();
    // Nothing is clamped: 100 g minus 150 g leaves -50 g.
    r.Quantite() = Quantite() - b.Quantite();
    return r;
}

void TAliment::FixeQuantite(float x) {
    // NaN fails both comparisons and so falls back to the floor as well.
    const float nouvelle = x > 0.001f ? x : 0.001f;
    // An old quantity of 0, below 0 or NaN counts as 0.001 g, so the division is defined. From 100
    // g to 250 g, k is 2.5 and 20 g of glucides become 50 g.
    const float ancienne = Quantite() > 0 ? Quantite() : 0.001f;
    const float k = nouvelle / ancienne;
    Glucides() *= k;
    Protides() *= k;
    Lipides() *= k;
    Quantite() = nouvelle;
}

static bool EnKiloJoules() {
    // The match is exact: any text other than kUniteKJ means kcal.
    return TAliment::UniteEnergie() == kUniteKJ;
}

double UnitesParKcal() {
    return EnKiloJoules() ? KjParKcal() : 1;
}

double TAliment::ValeurEnergetique() const {
    float e = EnergieKcal(Grammes(Glucides(), Protides(), Lipides()));
    if (EnKiloJoules())
        e = VersFloat(static_cast<double>(e) * KjParKcal());
    return static_cast<double>(e) + 0.01;
}

float TAliment::Masse() const {
    return Glucides() + Protides() + Lipides() + 0.01f;
}

double TAliment::Pourcentage(float valeur, TNutriment nutriment) const {
    // The base is G + P + L, not the quantity: 10 g out of 10, 10 and 10 give about 33.3 %.
    if (BasePourcentage() == kBaseMasse)
        return 100.0 * valeur / Masse();
    // The factor in the unit of the energy, as a 32-bit float.
    float facteur = KcalParGramme(nutriment);
    // ValeurEnergetique is in kJ here, so the factor must be too. With 10 g each of G, P and L,
    // fat gives 100 × 10 × 9 / 170.01, about 52.9 %, in either unit.
    if (EnKiloJoules())
        facteur = static_cast<float>(facteur * KjParKcal());
    return PartEnergie(valeur, facteur, ValeurEnergetique());
}

double TAliment::PourcentageGlucides() const {
    return Pourcentage(Glucides(), TNutriment::glucides);
}
double TAliment::PourcentageProtides() const {
    return Pourcentage(Protides(), TNutriment::protides);
}
double TAliment::PourcentageLipides() const {
    return Pourcentage(Lipides(), TNutriment::lipides);
}

std::string &TAliment::UniteEnergie() {
    static std::string unite = kUniteKJ;
    return unite;
}

std::string &TAliment::BasePourcentage() {
    static std::string base = kBaseEnergie;
    return base;
}

void TAliment::UnitesParDefaut() {
    UniteEnergie() = kUniteKJ;
    BasePourcentage() = kBaseEnergie;
}

float VersFloat(double v) {
    if (v > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (v < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v); // NaN stays NaN
}
