// The bounded point of a given sum nearest a wished one, by bisection on the common shift.
#include "tendances/projection.h"

#include <algorithm>
#include <cmath>

namespace {

TTroisValeurs Decale(const TTroisValeurs &v, const TTroisValeurs &bas, const TTroisValeurs &haut,
                     double decalage) {
    TTroisValeurs r;
    for (std::size_t i = 0; i < 3; ++i)
        r[i] = std::clamp(v[i] + decalage, bas[i], haut[i]);
    return r;
}

double Somme(const TTroisValeurs &v) {
    return v[0] + v[1] + v[2];
}

} // namespace

TTroisValeurs ProjetteSurSomme(const TTroisValeurs &voulues, const TTroisValeurs &bas,
                               const TTroisValeurs &haut, double somme) {
    constexpr double kPres = 1e-9;
    bool dedans = std::abs(Somme(voulues) - somme) <= kPres * std::max(1.0, std::abs(somme));
    for (std::size_t i = 0; i < 3; ++i)
        dedans = dedans && voulues[i] >= bas[i] && voulues[i] <= haut[i];
    if (dedans)
        return voulues;
    // The sum of the shifted and held values grows with the shift: bisect it between a shift
    // that holds every value at its low bound and one that holds them at their high one.
    double moins = 0, plus = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        moins = std::min(moins, bas[i] - voulues[i]);
        plus = std::max(plus, haut[i] - voulues[i]);
    }
    for (int pas = 0; pas < 200 && plus - moins > 1e-13 * std::max(1.0, plus - moins); ++pas) {
        const double milieu = (moins + plus) / 2;
        (Somme(Decale(voulues, bas, haut, milieu)) < somme ? moins : plus) = milieu;
    }
    return Decale(voulues, bas, haut, (moins + plus) / 2);
}

TTroisValeurs Trois(const TPartsEnergie &p) {
    return {p.glucides, p.protides, p.lipides};
}

TPartsEnergie EnParts(const TTroisValeurs &v) {
    return {v[0], v[1], v[2]};
}

TPartsEnergie SurCent(const TPartsEnergie &p) {
    const double somme = p.Somme();
    if (!(somme > 0) || !std::isfinite(somme))
        return p;
    return {100 * p.glucides / somme, 100 * p.protides / somme, 100 * p.lipides / somme};
}
