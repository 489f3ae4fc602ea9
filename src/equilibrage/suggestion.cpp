// Suggesting a food: every candidate screened by what the meal can reach with it, in closed form
// or by the facets of that set, the solver run on the best of them.
#include "equilibrage/suggestion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

namespace {

using T3 = std::array<double, 3>;

// The energies at which shares are weighed, in fractions of the target's: the target's and
// a little either side, where the shares may be better.
constexpr std::array<double, 5> kNiveaux = {1, 0.95, 1.05, 0.85, 1.15};
// Even directions added to the facets' normals.
constexpr int kDirections = 256;
// Candidates the solver runs on: enough that the screen's errors rarely matter, few enough for
// a tenth of a second at 30 foods.
constexpr std::size_t kFinalistes = 96;
// The target is reached (0.5 points on each share, 1 % of energy) at a distance below the first,
// may be below the second: candidates so screened rank by grams, the sure ones first.
constexpr double kAtteint = 0.005, kPresqueAtteint = 0.0125;

// A composition as Assaini reads it.
double Part(double v) {
    return std::isfinite(v) && v > 0 ? std::min(v, 1.0) : 0;
}

// A food's linear gaps per gram in an orthonormal frame: the two coordinates of the share gaps
// (which sum to 0) and the energy, all in fractions of the target energy. The meal's gap is the
// sum over its foods of this times their grams, less (0, 0, 1). Where the energy is λ times the
// target's, the true share gaps are the first two coordinates divided by λ.
T3 Colonne(double g, double p, double l, const T3 &parts, double cible) {
    const T3 kcal = ApportsEnergetiques(Part(g), Part(p), Part(l));
    const double e = EnergieKcal(Grammes(Part(g), Part(p), Part(l)));
    T3 r;
    for (int k = 0; k < 3; ++k)
        r[k] = (kcal[k] - parts[k] * e) / cible;
    return {(r[0] - r[1]) / std::sqrt(2.0), (r[0] + r[1] - 2 * r[2]) / std::sqrt(6.0), e / cible};
}

double Produit(const T3 &a, const T3 &b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

T3 Vectoriel(const T3 &a, const T3 &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Norme(const T3 &a) {
    return std::sqrt(Produit(a, a));
}

// `a` made of length 1; nothing when it is (relatively) 0.
std::optional<T3> Unitaire(const T3 &a, double echelle) {
    const double n = Norme(a);
    if (!(n > 1e-9 * echelle))
        return std::nullopt;
    return T3{a[0] / n, a[1] / n, a[2] / n};
}

// Where f is least over [bas, haut], sampled on three ever finer grids.
template <typename F> double Echantillonne(double bas, double haut, F &&f) {
    constexpr int kPoints = 16;
    double meilleur = bas, valeur = f(bas);
    for (int niveau = 0; niveau < 3 && haut > bas; ++niveau) {
        const double pas = (haut - bas) / kPoints;
        for (int k = 0; k <= kPoints; ++k) {
            const double x = bas + k * pas, v = f(x);
            if (v < valeur) {
                valeur = v;
                meilleur = x;
            }
        }
        bas = std::max(bas, meilleur - pas);
        haut = std::min(haut, meilleur + pas);
    }
    return meilleur;
}

struct TCrible {
    double distance; // about the least of the true gaps, 0 exactly when the target is reached
    double grammes;  // of the candidate there; for a far one, grams per kcal (denser first)
    std::size_t index, position;
    auto Cle() const {
        const double rang = distance <= kAtteint          ? 0
                            : distance <= kPresqueAtteint ? 1
                                                          : 2 + std::round(1e4 * distance);
        return std::make_tuple(rang, grammes, distance, index, position);
    }
};

// The meal's gaps within its bounds form a zonotope Z = r0 + Σ [0, 1]·g_i; with a candidate,
// K = Z + [0, B]·a. When Z is a point or a segment, K's slice at each energy is a segment whose
// nearest point has a closed form. Otherwise, for any unit n, (n3·(λ − 1) − h_K(n)) / |n's share
// part| (h the support function) is at most the share gap of K's slice at energy λ, the gap
// itself when n is the normal of the facet nearest; a facet's normal is the cross product of two
// generators, and even directions cover the corners.
class TCribleur {
public:
    TCribleur(const std::vector<TAlimentAEquilibrer> &repas, const T3 &parts, double cible)
        : parts(parts), cible(cible) {
        for (const TAlimentAEquilibrer &brut : repas) {
            const TAlimentAEquilibrer a = Assaini(brut);
            const double bas = a.verrouille ? a.grammes : a.minimum;
            const double haut = a.verrouille ? a.grammes : a.maximum;
            const T3 c = Colonne(a.glucides, a.protides, a.lipides, parts, cible);
            for (int k = 0; k < 3; ++k) {
                origine[k] += c[k] * bas;
                somme[k] += c[k] * (haut - bas);
            }
            if (haut > bas && c[2] > 0)
                generateurs.push_back(
                    {c[0] * (haut - bas), c[1] * (haut - bas), c[2] * (haut - bas)});
        }
        origine[2] -= 1;
        energieHaute = Support({0, 0, 1});
        energieBasse = Support({0, 0, -1});
        std::vector<T3> normales;
        for (std::size_t i = 0; i < generateurs.size(); ++i)
            for (std::size_t j = i + 1; j < generateurs.size(); ++j)
                AjouteNormale(Vectoriel(generateurs[i], generateurs[j]),
                              Norme(generateurs[i]) * Norme(generateurs[j]), normales);
        // Every generator gains energy: with no facet, they all point one way, as `somme`.
        if (normales.empty())
            return;
        // A flat Z (every generator in one plane) has its edges' normals too.
        const T3 plan = normales[0];
        bool plat = true;
        for (const T3 &g : generateurs)
            plat = plat && std::abs(Produit(plan, g)) <= 1e-9 * Norme(g);
        if (plat)
            for (const T3 &g : generateurs)
                AjouteNormale(Vectoriel(plan, g), Norme(g), normales);
        const double angle = std::numbers::pi * (3 - std::sqrt(5.0));
        for (int j = 0; j < kDirections; ++j) {
            const double z = 1 - (2 * j + 1) / static_cast<double>(kDirections);
            const double r = std::sqrt(1 - z * z);
            normales.push_back({r * std::cos(angle * j), r * std::sin(angle * j), z});
        }
        for (const T3 &n : normales) {
            TFacette f{n, Support(n), 0, 0, 0};
            // Normals with no share part bound only the energy, which the levels keep in K.
            const double partage = std::hypot(n[0], n[1]);
            f.inverse = partage < 1e-6 ? 0 : 1 / partage;
            f.hauteur = n[2] * f.inverse;
            for (const double l : kNiveaux)
                f.plafond = std::max(f.plafond, f.hauteur * (l - 1) - f.support * f.inverse);
            facettes.push_back(f);
        }
        std::stable_sort(
            facettes.begin(), facettes.end(),
            [](const TFacette &a, const TFacette &b) { return a.plafond > b.plafond; });
        for (std::size_t f = 0; f < facettes.size(); ++f)
            if (facettes[f].support < 0)
                depassees.push_back(f);
    }

    TCrible Juge(const TCandidat &candidat, std::size_t position) const {
        if (!facettes.empty() && depassees.empty())
            return {0, 0, candidat.index, position}; // the meal reaches the target alone
        const T3 a = Colonne(candidat.glucides, candidat.protides, candidat.lipides, parts, cible);
        return facettes.empty() ? ParTranches(a, candidat, position)
                                : ParFacettes(a, candidat, position);
    }

private:
    struct TFacette {
        T3 n;
        double support; // h_Z(n)
        double inverse; // 1 / |n's share part|, 0 for a normal without
        double hauteur; // n3 / |n's share part|
        double plafond; // the most the facet gives at the usual levels, whatever the candidate
    };

    static void AjouteNormale(const T3 &v, double echelle, std::vector<T3> &normales) {
        if (const auto u = Unitaire(v, echelle)) {
            normales.push_back(*u);
            normales.push_back({-(*u)[0], -(*u)[1], -(*u)[2]});
        }
    }

    double Support(const T3 &n) const {
        double h = Produit(n, origine);
        for (const T3 &g : generateurs)
            h += std::max(Produit(n, g), 0.0);
        return h;
    }

    // Z a point or the segment r0 + [0, 1]·somme: at energy λ, K's slice is the segment of
    // r0 + t·somme + β·a with t in [0, 1], β in [0, B] and that energy.
    TCrible ParTranches(const T3 &a, const TCandidat &candidat, std::size_t position) const {
        const double B = kGrammesSuggeresMaximum;
        const T3 G = generateurs.empty() ? T3{} : somme;
        const auto Tranche = [&](double lambda, double &beta) {
            const double c = lambda - 1 - origine[2]; // = t·G3 + β·a3
            double tBas = 0, tHaut = 0;
            if (G[2] > 0) {
                tBas = std::max(0.0, (c - B * a[2]) / G[2]);
                tHaut = std::min(1.0, c / G[2]);
            }
            if (tBas > tHaut || (G[2] <= 0 && (c < 0 || c > B * a[2]))) {
                beta = B;
                return HUGE_VAL;
            }
            const double p0[2] = {origine[0] + c / a[2] * a[0], origine[1] + c / a[2] * a[1]};
            const double v[2] = {G[0] - G[2] / a[2] * a[0], G[1] - G[2] / a[2] * a[1]};
            const double vv = v[0] * v[0] + v[1] * v[1];
            const double t =
                vv > 0 ? std::clamp(-(p0[0] * v[0] + p0[1] * v[1]) / vv, tBas, tHaut) : tBas;
            beta = (c - t * G[2]) / a[2];
            return std::hypot(std::hypot(p0[0] + t * v[0], p0[1] + t * v[1]) / lambda, lambda - 1);
        };
        const double bas = std::max(0.05, 1 + origine[2]);
        const double haut = 1 + origine[2] + G[2] + B * a[2];
        double beta = B, distance = HUGE_VAL;
        if (bas <= haut) {
            double lambda = Echantillonne(bas, haut, [&](double l) { return Tranche(l, beta); });
            if (bas <= 1 && 1 <= haut && Tranche(1, beta) <= Tranche(lambda, beta))
                lambda = 1;
            distance = Tranche(lambda, beta);
        }
        return {distance, beta, candidat.index, position};
    }

    TCrible ParFacettes(const T3 &a, const TCandidat &candidat, std::size_t position) const {
        const double B = kGrammesSuggeresMaximum;
        // The usual levels, or around the nearest energy K has.
        const double bas = std::max(0.05, 1 - energieBasse);
        const double haut = std::max(bas, 1 + energieHaute + B * a[2]);
        const double lambda = std::clamp(1.0, bas, haut);
        std::array<double, 5> niveaux;
        for (std::size_t k = 0; k < niveaux.size(); ++k)
            niveaux[k] = std::clamp(kNiveaux[k] + (lambda - 1), bas, haut);
        const bool usuels = niveaux == kNiveaux;
        const double m0 = niveaux[0] - 1, m1 = niveaux[1] - 1, m2 = niveaux[2] - 1,
                     m3 = niveaux[3] - 1, m4 = niveaux[4] - 1;
        // Share gap (linear) at each level, from below; `hauteur` and `h` are divided by |n's
        // share part|.
        double p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
        const auto Facette = [&](double hauteur, double h) {
            p0 = std::max(p0, hauteur * m0 - h);
            p1 = std::max(p1, hauteur * m1 - h);
            p2 = std::max(p2, hauteur * m2 - h);
            p3 = std::max(p3, hauteur * m3 - h);
            p4 = std::max(p4, hauteur * m4 - h);
        };
        // The segment only lowers what a facet of Z gives alone: in that order, the rest
        // cannot raise any level once the lowest is above.
        for (const TFacette &f : facettes) {
            if (usuels && f.plafond <= std::min({p0, p1, p2, p3, p4}))
                break;
            const double d = f.n[0] * a[0] + f.n[1] * a[1] + f.n[2] * a[2];
            Facette(f.hauteur, (f.support + B * std::max(d, 0.0)) * f.inverse);
        }
        // The facets the segment adds, square to it (both ways at once).
        for (const T3 &g : generateurs) {
            const auto u = Unitaire(Vectoriel(a, g), Norme(a) * Norme(g));
            if (!u)
                continue;
            double plus = Produit(*u, origine), moins = -plus;
            for (const T3 &k : generateurs) {
                const double x = Produit(*u, k);
                plus += std::max(x, 0.0);
                moins += std::max(-x, 0.0);
            }
            const double partage = std::hypot((*u)[0], (*u)[1]);
            if (partage >= 1e-6) {
                Facette((*u)[2] / partage, plus / partage);
                Facette(-(*u)[2] / partage, moins / partage);
            }
        }
        // Reached: 0 is in K. The least grams then, from the facets of Z the target is beyond.
        if (lambda == 1 && p0 <= 1e-12) {
            double dedans = 0;
            for (const std::size_t f : depassees) {
                const double d = Produit(facettes[f].n, a);
                dedans = d > 0 ? std::max(dedans, -facettes[f].support / d) : HUGE_VAL;
            }
            if (dedans <= B)
                return {0, dedans, candidat.index, position};
        }
        const double partages[5] = {p0, p1, p2, p3, p4};
        double distance = HUGE_VAL;
        for (std::size_t k = 0; k < niveaux.size(); ++k)
            distance = std::min(distance, std::hypot(partages[k] / niveaux[k], niveaux[k] - 1));
        const double grammes = distance <= kPresqueAtteint ? PlusProche(a) : 1 / (a[2] * cible);
        return {distance, grammes, candidat.index, position};
    }

    // The candidate's grams where its segment comes nearest Z, by Z's facets.
    double PlusProche(const T3 &a) const {
        return Echantillonne(0, kGrammesSuggeresMaximum, [&](double beta) {
            double e = -HUGE_VAL;
            for (const TFacette &f : facettes)
                e = std::max(e, -beta * Produit(f.n, a) - f.support);
            return e;
        });
    }

    std::vector<T3> generateurs;
    T3 origine{}, somme{};
    // Z's facets' normals, each both ways, then even directions; highest plafond first. None
    // when no two generators cross.
    std::vector<TFacette> facettes;
    std::vector<std::size_t> depassees;        // facets whose side the target is beyond
    double energieHaute = 0, energieBasse = 0; // h_Z(±e3): how far Z's energy gap goes
    T3 parts;
    double cible;
};

} // namespace

double DistanceClassee(const TResultatEquilibre &resultat) {
    return resultat.atteint ? 0 : std::round(100 * EcartTotal(resultat)) / 100;
}

bool Precede(const TSuggestion &a, const TSuggestion &b) {
    return std::make_tuple(DistanceClassee(a.resultat), a.grammes, a.index) <
           std::make_tuple(DistanceClassee(b.resultat), b.grammes, b.index);
}

std::vector<TSuggestion> Suggere(const std::vector<TAlimentAEquilibrer> &repas,
                                 const std::vector<TCandidat> &candidats,
                                 const TCibleEquilibre &cible, std::size_t nombre) {
    const auto parts = PartsCible(cible);
    if (!parts || !(cible.energieKcal > 0 && cible.energieKcal <= kEnergieMaximum) || nombre == 0)
        return {};
    const TCribleur cribleur(repas, *parts, cible.energieKcal);
    std::vector<TCrible> cribles;
    cribles.reserve(candidats.size());
    for (std::size_t i = 0; i < candidats.size(); ++i) {
        const TCandidat &c = candidats[i];
        if (EnergieKcal(Grammes(Part(c.glucides), Part(c.protides), Part(c.lipides))) <= 0)
            continue;
        cribles.push_back(cribleur.Juge(c, i));
    }
    std::sort(cribles.begin(), cribles.end(),
              [](const TCrible &a, const TCrible &b) { return a.Cle() < b.Cle(); });

    // The solver runs on the `nombre` best of each kind (shares of energy to half a point): foods
    // of one kind differ in water only, and would crowd out the others. Candidates alike to the
    // gram share their result.
    std::map<std::pair<long, long>, std::size_t> parSorte;
    std::map<std::array<double, 3>, std::size_t> resolus; // composition → its suggestion
    std::vector<TAlimentAEquilibrer> avec = repas;
    avec.emplace_back();
    std::vector<TSuggestion> suggestions;
    std::size_t finalistes = 0;
    for (const TCrible &crible : cribles) {
        const TCandidat &c = candidats[crible.position];
        const std::array<double, 3> composition = {Part(c.glucides), Part(c.protides),
                                                   Part(c.lipides)};
        if (const auto deja = resolus.find(composition); deja != resolus.end()) {
            TSuggestion s = suggestions[deja->second];
            s.index = c.index;
            suggestions.push_back(std::move(s));
            continue;
        }
        const auto [g, p, l] = composition;
        const auto sorte = PartsEnergie(Grammes(g, p, l));
        std::size_t &n = parSorte[{std::lround(2 * sorte[Indice(TNutriment::glucides)]),
                                   std::lround(2 * sorte[Indice(TNutriment::protides)])}];
        if (n >= nombre || finalistes >= std::max(kFinalistes, nombre))
            continue;
        ++n;
        ++finalistes;
        TAlimentAEquilibrer &ajout = avec.back();
        ajout = {};
        ajout.glucides = g;
        ajout.protides = p;
        ajout.lipides = l;
        ajout.minimum = 0;
        ajout.maximum = kGrammesSuggeresMaximum;
        TSuggestion s;
        s.index = c.index;
        s.resultat = Equilibre(avec, cible);
        s.grammes = s.resultat.grammes.back();
        resolus.emplace(composition, suggestions.size());
        suggestions.push_back(std::move(s));
    }
    std::sort(suggestions.begin(), suggestions.end(), Precede);
    if (suggestions.size() > nombre)
        suggestions.resize(nombre);
    return suggestions;
}
