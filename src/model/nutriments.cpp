// The energy table in use, and the shares of energy.
#include "model/nutriments.h"

namespace {

// Keeps the energy table in use behind one shared pointer, which everything here reads. A
// TFacteursEnergieImposes redirects it to its own copy and restores the previous one when
// destroyed, so nested ones must end in reverse order.
const TFacteursEnergie *enUsage = &kFacteursEnergie;

} // namespace

const TFacteursEnergie &FacteursEnergie() {
    return *enUsage;
}

TFacteursEnergieImposes::TFacteursEnergieImposes(const TFacteursEnergie &imposes)
    : facteurs(imposes), avant(enUsage) {
    enUsage = &facteurs;
}

TFacteursEnergieImposes::~TFacteursEnergieImposes() {
    enUsage = avant;
}

TParNutriment<double> PartsEnergie(const TParNutriment<double> &grammes) {
    TParNutriment<double> parts{};
    const double e = EnergieKcal(grammes);
    // Written negated so that a NaN energy also gives shares of 0.
    if (!(e > 0))
        return parts;
    for (std::size_t i = 0; i < kNombreNutriments; ++i)
        parts[i] = PartEnergie(grammes[i], FacteursEnergie().kcalParGramme[i], e);
    return parts;
}
