// Balancing a meal with NLopt: the closest meal the bounds allow (L-BFGS within the bounds), then
// the least moved among those as close (SLSQP, the gaps as linear constraints).
#include "equilibrage/equilibrage.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include <nlopt.hpp>

namespace {

using T3 = std::array<double, 3>;
using T4 = std::array<double, 4>; // G, P and L share gaps, then the energy gap (fractions)

// A food's moves count relative to its grams, but grams of a small food not as whole ones.
constexpr double kEchelleMinimum = 10;
// What the solver aims for: well inside the tolerances, so that roundoff never crosses them.
constexpr double kViseePart = 0.0005, kViseeEnergie = 0.0005;
// A change of the meal's size costs this fraction of a change of its make-up.
constexpr double kPrixEchelle = 0.01;
// When the target is out of reach, the least moved meal is as close as the closest one, but for
// roundoff.
constexpr double kMarge = 1e-6;

// The free foods in scaled grams y = x / s, so that a move of one unit weighs alike for all.
struct TProbleme {
    std::vector<T3> apports;           // kcal of G, P and L per unit of y
    std::vector<double> depart;        // y of the grams given, where moves are counted from
    std::vector<double> bas, haut;     // bounds of y
    std::vector<double> echelle;       // s, grams per unit of y
    std::vector<std::size_t> position; // where each sits in the meal as given
    T3 fixe{};                         // kcal of G, P and L of the foods that do not move
    T3 parts{};                        // target shares
    double energie = 0;                // target kcal
    double poids = 1;                  // scales the closeness to about 1 per unit of y, for the
                                       // tolerances to mean the same for every meal
};

T3 Apports(const TProbleme &pb, const double *y) {
    T3 a = pb.fixe;
    for (std::size_t i = 0; i < pb.apports.size(); ++i)
        for (int k = 0; k < 3; ++k)
            a[k] += pb.apports[i][k] * y[i];
    return a;
}

double Somme(const T3 &a) {
    return a[0] + a[1] + a[2];
}

T4 Ecarts(const T3 &parts, double cible, const T3 &a) {
    const double e = Somme(a);
    T4 r;
    for (int k = 0; k < 3; ++k)
        r[k] = e > 0 ? a[k] / e - parts[k] : -parts[k];
    r[3] = e / cible - 1;
    return r;
}

// An objective's data, with the best point seen: NLopt may stop on an exception.
struct TSuivi {
    explicit TSuivi(const TProbleme &probleme, bool vrai = false) : pb(&probleme), vrai(vrai) {}
    const TProbleme *pb;
    bool vrai;   // the true share gaps, or the linear ones
    T4 bornes{}; // of the second phase's gaps
    double meilleur = HUGE_VAL;
    std::vector<double> y;
};

// Half the squared gaps, shares then energy, in fractions. The linear share gaps, (kcal of K −
// share × kcal) / target, are the true ones wherever the energy is reached, and convex: a start
// that does not depend on a local optimum. The true ones divide by the meal's energy instead.
double Proximite(unsigned n, const double *y, double *grad, void *donnees) {
    TSuivi &s = *static_cast<TSuivi *>(donnees);
    const TProbleme &pb = *s.pb;
    const T3 a = Apports(pb, y);
    const double e = Somme(a);
    const double base = s.vrai ? std::max(e, 1e-9 * pb.energie) : pb.energie;
    T4 r;
    for (int k = 0; k < 3; ++k)
        r[k] = (a[k] - pb.parts[k] * e) / base;
    r[3] = e / pb.energie - 1;
    const double f = 0.5 * pb.poids * (r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
    if (grad)
        for (unsigned i = 0; i < n; ++i) {
            const T3 &c = pb.apports[i];
            const double ei = Somme(c);
            double g = r[3] * ei / pb.energie;
            for (int k = 0; k < 3; ++k)
                g += r[k] * (c[k] - pb.parts[k] * ei - (s.vrai ? r[k] * ei : 0)) / base;
            grad[i] = pb.poids * g;
        }
    if (f < s.meilleur) {
        s.meilleur = f;
        s.y.assign(y, y + n);
    }
    return f;
}

// Moves counted from the grams given times a scale, the last variable: the meal's size is nearly
// free, its make-up counts. The scale's own small price keeps the answer single (a balanced
// meal is its own answer, not any multiple within the tolerance).
double Deplacement(unsigned n, const double *y, double *grad, void *donnees) {
    const TProbleme &pb = *static_cast<TSuivi *>(donnees)->pb;
    const unsigned libres = n - 1;
    const double alpha = y[libres];
    double f = 0, echelle = 0, taille = 0;
    for (unsigned i = 0; i < libres; ++i) {
        const double d = y[i] - alpha * pb.depart[i];
        f += d * d;
        echelle -= d * pb.depart[i];
        taille += pb.depart[i] * pb.depart[i];
        if (grad)
            grad[i] = d;
    }
    const double prix = kPrixEchelle * taille;
    if (grad)
        grad[libres] = echelle + prix * (alpha - 1);
    return 0.5 * (f + prix * (alpha - 1) * (alpha - 1));
}

// |share gap| ≤ bound and |energy gap| ≤ bound, each side one row; the share rows multiplied by
// the meal's energy, which makes every row linear.
void Contraintes(unsigned, double *res, unsigned n, const double *y, double *grad, void *donnees) {
    const TSuivi &s = *static_cast<TSuivi *>(donnees);
    const TProbleme &pb = *s.pb;
    const T3 a = Apports(pb, y);
    const double e = Somme(a);
    for (int k = 0; k < 3; ++k) {
        const double g = (a[k] - pb.parts[k] * e) / pb.energie;
        const double h = s.bornes[k] * e / pb.energie;
        res[2 * k] = g - h;
        res[2 * k + 1] = -g - h;
    }
    res[6] = e / pb.energie - 1 - s.bornes[3];
    res[7] = 1 - s.bornes[3] - e / pb.energie;
    if (!grad)
        return;
    std::fill(grad, grad + 8 * n, 0.0); // the scale is in no row
    for (unsigned i = 0; i < pb.apports.size(); ++i) {
        const T3 &c = pb.apports[i];
        const double ei = Somme(c) / pb.energie;
        for (int k = 0; k < 3; ++k) {
            const double g = (c[k] - pb.parts[k] * Somme(c)) / pb.energie;
            grad[2 * k * n + i] = g - s.bornes[k] * ei;
            grad[(2 * k + 1) * n + i] = -g - s.bornes[k] * ei;
        }
        grad[6 * n + i] = ei;
        grad[7 * n + i] = -ei;
    }
}

// NLopt throws on a roundoff-limited or failed run; whatever it reached is still there.
void Lance(nlopt::opt &o, std::vector<double> &y) {
    double f = 0;
    try {
        o.optimize(y, f);
    } catch (...) {
    }
}

// Over the free foods, then `echelles` scales of the meal (0 to kGrammesMaximum).
nlopt::opt Optimiseur(const TProbleme &pb, nlopt::algorithm algorithme, unsigned echelles = 0) {
    const unsigned n = static_cast<unsigned>(pb.depart.size()) + echelles;
    nlopt::opt o(algorithme, n);
    std::vector<double> bas = pb.bas, haut = pb.haut;
    bas.resize(n, 0);
    haut.resize(n, kGrammesMaximum);
    o.set_lower_bounds(bas);
    o.set_upper_bounds(haut);
    o.set_xtol_abs(1e-9);
    o.set_ftol_abs(1e-18);
    o.set_maxeval(static_cast<int>(200 + 20 * n));
    return o;
}

bool Valide(const TProbleme &pb, const std::vector<double> &y) {
    return y.size() == pb.depart.size() &&
           std::all_of(y.begin(), y.end(), [](double v) { return std::isfinite(v); });
}

void Borne(const TProbleme &pb, std::vector<double> &y) {
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = std::clamp(y[i], pb.bas[i], pb.haut[i]);
}

double Distance2(const T4 &r) {
    return r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3];
}

T4 EcartsEn(const TProbleme &pb, const std::vector<double> &y) {
    return Ecarts(pb.parts, pb.energie, Apports(pb, y.data()));
}

bool Vise(const T4 &r) {
    return std::abs(r[0]) <= kViseePart && std::abs(r[1]) <= kViseePart &&
           std::abs(r[2]) <= kViseePart && std::abs(r[3]) <= kViseeEnergie;
}

// The closest meal: the convex linear gaps first, then the true gaps from there when the target
// is out of reach (the linear ones would trade energy for a share the foods cannot give).
std::vector<double> PlusProche(const TProbleme &pb) {
    std::vector<double> y = pb.depart;
    Borne(pb, y);
    TSuivi lineaire(pb);
    {
        nlopt::opt o = Optimiseur(pb, nlopt::LD_LBFGS);
        o.set_min_objective(Proximite, &lineaire);
        const double assez = 0.2 * kViseePart;
        o.set_stopval(0.5 * pb.poids * assez * assez);
        Lance(o, y);
    }
    if (Valide(pb, lineaire.y))
        y = lineaire.y;
    Borne(pb, y);
    const T4 r = EcartsEn(pb, y);
    if (Vise(r))
        return y;
    TSuivi vrai(pb, true);
    std::vector<double> z = y;
    {
        nlopt::opt o = Optimiseur(pb, nlopt::LD_LBFGS);
        o.set_min_objective(Proximite, &vrai);
        Lance(o, z);
    }
    if (Valide(pb, vrai.y)) {
        z = vrai.y;
        Borne(pb, z);
        if (Distance2(EcartsEn(pb, z)) < Distance2(r))
            return z;
    }
    return y;
}

// The least moved meal whose gaps stay within the target's aim, or within those of the closest
// meal when that one misses it.
std::vector<double> MoinsDeplace(const TProbleme &pb, const std::vector<double> &proche) {
    const T4 r = EcartsEn(pb, proche);
    TSuivi suivi(pb);
    if (Vise(r))
        suivi.bornes = {kViseePart, kViseePart, kViseePart, kViseeEnergie};
    else
        for (int k = 0; k < 4; ++k)
            suivi.bornes[k] = std::abs(r[k]) + kMarge;
    if (suivi.bornes[3] >= 1)
        return proche; // no energy floor: the share rows would lose their meaning
    // Starting from the closest meal, at the scale that fits it best.
    double produit = 0, carre = 0;
    for (std::size_t i = 0; i < proche.size(); ++i) {
        produit += proche[i] * pb.depart[i];
        carre += pb.depart[i] * pb.depart[i];
    }
    std::vector<double> y = proche;
    y.push_back(carre > 0 ? produit / carre : 1);
    nlopt::opt o = Optimiseur(pb, nlopt::LD_SLSQP, 1);
    o.set_min_objective(Deplacement, &suivi);
    o.add_inequality_mconstraint(Contraintes, &suivi, std::vector<double>(8, 1e-10));
    Lance(o, y);
    y.pop_back();
    if (!Valide(pb, y))
        return proche;
    Borne(pb, y);
    std::array<double, 8> c;
    Contraintes(8, c.data(), static_cast<unsigned>(y.size()), y.data(), nullptr, &suivi);
    for (const double v : c)
        if (!(v <= 1e-8))
            return proche;
    return y;
}

// The result for grams `x` of the (sanitised) foods.
TResultatEquilibre Decrit(const std::vector<TAlimentAEquilibrer> &repas, std::vector<double> x,
                          const std::optional<T3> &parts, double cible, TIssueEquilibre issue) {
    TResultatEquilibre r;
    TParNutriment<double> grammes{};
    for (std::size_t i = 0; i < repas.size(); ++i) {
        grammes[Indice(TNutriment::glucides)] += repas[i].glucides * x[i];
        grammes[Indice(TNutriment::protides)] += repas[i].protides * x[i];
        grammes[Indice(TNutriment::lipides)] += repas[i].lipides * x[i];
    }
    r.grammes = std::move(x);
    const T3 a = ApportsEnergetiques(grammes[Indice(TNutriment::glucides)],
                                     grammes[Indice(TNutriment::protides)],
                                     grammes[Indice(TNutriment::lipides)]);
    const double e = EnergieKcal(grammes);
    r.energieKcal = e;
    const auto siennes = PartsEnergie(grammes);
    r.partGlucides = siennes[Indice(TNutriment::glucides)];
    r.partProtides = siennes[Indice(TNutriment::protides)];
    r.partLipides = siennes[Indice(TNutriment::lipides)];
    r.issue = issue;
    if (!parts || !(cible > 0)) {
        r.ecart = r.ecartEnergie = std::numeric_limits<double>::quiet_NaN();
        return r;
    }
    const T4 g = Ecarts(*parts, cible, a);
    r.ecart = 100 * std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
    r.ecartEnergie = 100 * g[3];
    // A hair of slack, for a meal aimed at the very edge.
    const double jeu = 1e-9;
    const double pire = std::max({std::abs(g[0]), std::abs(g[1]), std::abs(g[2])});
    r.atteint = e > 0 && 100 * pire <= kToleranceParts + jeu &&
                std::abs(r.ecartEnergie) <= kToleranceEnergie + jeu;
    if (issue == TIssueEquilibre::Atteint || issue == TIssueEquilibre::Approche)
        r.issue = r.atteint ? TIssueEquilibre::Atteint : TIssueEquilibre::Approche;
    if (r.atteint)
        r.conseil = TConseil::Aucun;
    else if (e <= 0)
        r.conseil = TConseil::PlusDeNourriture;
    else if (100 * pire > kToleranceParts + jeu) {
        const int k = static_cast<int>(std::min_element(g.begin(), g.begin() + 3) - g.begin());
        r.conseil = k == 0   ? TConseil::PlusDeGlucides
                    : k == 1 ? TConseil::PlusDeProtides
                             : TConseil::PlusDeLipides;
    } else
        r.conseil = r.ecartEnergie < 0 ? TConseil::PlusDeNourriture : TConseil::MoinsDeNourriture;
    return r;
}

auto Cle(const TAlimentAEquilibrer &a) {
    return std::tie(a.glucides, a.protides, a.lipides, a.grammes, a.verrouille, a.minimum,
                    a.maximum);
}

} // namespace

namespace {

// Equilibre on sanitised foods.
TResultatEquilibre Resout(const std::vector<TAlimentAEquilibrer> &repas,
                          const TCibleEquilibre &cible) {
    // Grams as they stand, brought within the bounds.
    std::vector<double> x(repas.size());
    for (std::size_t i = 0; i < repas.size(); ++i)
        x[i] = repas[i].verrouille
                   ? repas[i].grammes
                   : std::clamp(repas[i].grammes, repas[i].minimum, repas[i].maximum);
    const std::optional<T3> parts = PartsCible(cible);
    const double energie = cible.energieKcal <= kEnergieMaximum ? cible.energieKcal : 0;
    if (repas.empty())
        return Decrit(repas, std::move(x), parts, energie, TIssueEquilibre::RepasVide);
    if (!parts || !(energie > 0))
        return Decrit(repas, std::move(x), parts, energie, TIssueEquilibre::CibleInvalide);

    // The foods in an order of their own, so that the given order cannot change the answer.
    std::vector<std::size_t> ordre(repas.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    std::sort(ordre.begin(), ordre.end(),
              [&](std::size_t i, std::size_t j) { return Cle(repas[i]) < Cle(repas[j]); });
    TProbleme pb;
    pb.parts = *parts;
    pb.energie = energie;
    double trace = 0;
    for (const std::size_t i : ordre) {
        const TAlimentAEquilibrer &a = repas[i];
        const T3 kcal = ApportsEnergetiques(a.glucides, a.protides, a.lipides);
        if (a.verrouille || a.minimum == a.maximum || Somme(kcal) <= 0) {
            for (int k = 0; k < 3; ++k)
                pb.fixe[k] += kcal[k] * x[i];
            continue;
        }
        const double s = std::max(a.grammes, kEchelleMinimum);
        pb.apports.push_back({kcal[0] * s, kcal[1] * s, kcal[2] * s});
        pb.depart.push_back(a.grammes / s);
        pb.bas.push_back(a.minimum / s);
        pb.haut.push_back(a.maximum / s);
        pb.echelle.push_back(s);
        pb.position.push_back(i);
        const T3 &c = pb.apports.back();
        const double ei = Somme(c);
        for (int k = 0; k < 3; ++k)
            trace += (c[k] - pb.parts[k] * ei) * (c[k] - pb.parts[k] * ei);
        trace += ei * ei;
    }
    if (pb.depart.empty())
        return Decrit(repas, std::move(x), parts, energie, TIssueEquilibre::RienAChanger);
    pb.poids = energie * energie / trace;

    const std::vector<double> y = MoinsDeplace(pb, PlusProche(pb));
    for (std::size_t j = 0; j < y.size(); ++j) {
        const TAlimentAEquilibrer &a = repas[pb.position[j]];
        // Unmoved stays exact: y·s would round.
        const double g = y[j] == pb.depart[j] ? a.grammes : y[j] * pb.echelle[j];
        x[pb.position[j]] = std::clamp(g, a.minimum, a.maximum);
    }
    return Decrit(repas, std::move(x), parts, energie, TIssueEquilibre::Approche);
}

} // namespace

TResultatEquilibre Equilibre(const std::vector<TAlimentAEquilibrer> &aliments,
                             const TCibleEquilibre &cible) {
    std::vector<TAlimentAEquilibrer> repas;
    repas.reserve(aliments.size());
    for (const TAlimentAEquilibrer &a : aliments)
        repas.push_back(Assaini(a));
    TResultatEquilibre r = Resout(repas, cible);
    if (r.issue != TIssueEquilibre::Atteint && r.issue != TIssueEquilibre::Approche)
        return r;
    // A food left at a trace goes, and the others are balanced without it.
    bool traces = false;
    for (std::size_t i = 0; i < repas.size(); ++i)
        if (!repas[i].verrouille && repas[i].minimum <= 0 && r.grammes[i] > 0 &&
            r.grammes[i] < kGrammesNegligeables) {
            repas[i].minimum = repas[i].maximum = 0;
            traces = true;
        }
    if (!traces)
        return r;
    r = Resout(repas, cible);
    if (r.issue == TIssueEquilibre::RienAChanger)
        r.issue = r.atteint ? TIssueEquilibre::Atteint : TIssueEquilibre::Approche;
    return r;
}
