// The Trends chart's layout: the panels' rows, the days' columns, the axes' maxima and marks.
#include <algorithm>
#include <cmath>

#include "dessin/interne_tendances.h"
#include "dessin/tendances.h"
#include "systeme/nombres.h"

namespace Dessin {

namespace {

// The largest figure of each panel: energies and targets, shares and goals, fibre and target.
struct TEtendues {
    double energie = 0;
    double parts = 0;
    double fibres = 0;
};

TEtendues Etendues(const TBilanPeriode &bilan, double cibleFibres) {
    TEtendues e;
    e.fibres = std::max(0.0, cibleFibres);
    for (const TJourPeriode &j : bilan.jours) {
        e.parts =
            std::max({e.parts, j.objectifs.glucides, j.objectifs.protides, j.objectifs.lipides});
        if (!j.note)
            continue;
        e.energie = std::max({e.energie, j.totaux.cibleKcal, j.totaux.energieKcal});
        e.parts =
            std::max({e.parts, j.totaux.partGlucides, j.totaux.partProtides, j.totaux.partLipides});
        if (const auto f = j.totaux.fibres.Total())
            e.fibres = std::max(e.fibres, *f);
    }
    // Without a day logged, the targets alone give the scale.
    if (e.energie <= 0)
        for (const TJourPeriode &j : bilan.jours)
            e.energie = std::max(e.energie, j.totaux.cibleKcal);
    return e;
}

int Ligne(int bas, int haut, double valeur, double maximum) {
    const double part = maximum > 0 ? std::clamp(valeur / maximum, 0.0, 1.0) : 0;
    return bas - static_cast<int>(std::lround(part * (bas - haut)));
}

} // namespace

double PasRond(double brut) {
    if (!(brut > 0) || !std::isfinite(brut))
        return 1;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    for (const double m : {1.0, 2.0, 2.5, 5.0})
        if (m * puissance >= brut * (1 - 1e-9))
            return m * puissance;
    return 10 * puissance;
}

double PlafondRond(double valeur, double pas) {
    return std::max(pas, std::ceil(valeur / pas - 1e-9) * pas);
}

int HauteurTexte(Canevas &canevas) {
    return std::max(1, canevas.EtendueTexte("0").y);
}

std::string TexteAxe(double valeur, const TTextesTendances &textes) {
    const bool entier = std::abs(valeur - std::round(valeur)) < 1e-6;
    return AvecMilliers(FormatMotif(valeur, entier ? "0" : "0.0", textes.separateur),
                        textes.milliers);
}

int GaucheJour(const TCadreTendances &cadre, std::size_t i) {
    if (cadre.jours == 0)
        return cadre.gauche;
    const double largeur = cadre.droite - cadre.gauche;
    return cadre.gauche + static_cast<int>(std::floor(static_cast<double>(i) * largeur /
                                                      static_cast<double>(cadre.jours)));
}

int DroiteJour(const TCadreTendances &cadre, std::size_t i) {
    return std::max(GaucheJour(cadre, i) + 1, GaucheJour(cadre, i + 1));
}

int CentreJour(const TCadreTendances &cadre, std::size_t i) {
    return (GaucheJour(cadre, i) + DroiteJour(cadre, i) - 1) / 2;
}

namespace {
// A fifth of the slot on each side, once the slot is wide enough to show a gap.
int MargeBarre(const TCadreTendances &cadre, std::size_t i) {
    const int largeur = DroiteJour(cadre, i) - GaucheJour(cadre, i);
    return largeur >= 4 ? largeur / 5 : 0;
}
} // namespace

int GaucheBarre(const TCadreTendances &cadre, std::size_t i) {
    return GaucheJour(cadre, i) + MargeBarre(cadre, i);
}

int DroiteBarre(const TCadreTendances &cadre, std::size_t i) {
    return std::max(GaucheBarre(cadre, i) + 1, DroiteJour(cadre, i) - MargeBarre(cadre, i));
}

int YEnergie(const TCadreTendances &cadre, double kcal) {
    return Ligne(cadre.basEnergie, cadre.hautEnergie, kcal, cadre.energieMax);
}
int YPart(const TCadreTendances &cadre, double pourcent) {
    return Ligne(cadre.basParts, cadre.hautParts, pourcent, cadre.partMax);
}
int YFibres(const TCadreTendances &cadre, double grammes) {
    return Ligne(cadre.basFibres, cadre.hautFibres, grammes, cadre.fibresMax);
}

std::optional<std::size_t> JourSous(const TCadreTendances &cadre, TPoint p) {
    if (cadre.jours == 0 || p.x < cadre.gauche || p.x >= cadre.droite || p.y < cadre.hautEnergie ||
        p.y > cadre.basFibres)
        return std::nullopt;
    auto i =
        static_cast<std::size_t>(static_cast<double>(p.x - cadre.gauche) *
                                 static_cast<double>(cadre.jours) / (cadre.droite - cadre.gauche));
    i = std::min(i, cadre.jours - 1);
    // The slots' edges are floored: the division may land one slot off.
    while (i > 0 && p.x < GaucheJour(cadre, i))
        --i;
    while (i + 1 < cadre.jours && p.x >= DroiteJour(cadre, i))
        ++i;
    return i;
}

TCadreTendances CadreTendances(Canevas &canevas, const TBilanPeriode &bilan,
                               const TTextesTendances &textes) {
    const int ht = HauteurTexte(canevas);
    const double upk = textes.unitesParKcal > 0 ? textes.unitesParKcal : 1;
    const TEtendues e = Etendues(bilan, textes.cibleFibres);
    TCadreTendances k;
    k.jours = bilan.jours.size();
    k.pasEnergie = PasRond(e.energie * upk / 4);
    const double energieMaxAffichee = PlafondRond(e.energie * upk * 1.05, k.pasEnergie);
    k.energieMax = energieMaxAffichee / upk;
    k.partMax = e.parts <= 57 ? 60 : e.parts <= 77 ? 80 : 100;
    const double fibres = std::max(e.fibres, 1.0);
    k.pasFibres = PasRond(fibres / 2);
    k.fibresMax = PlafondRond(fibres * 1.1, k.pasFibres);

    // Left of the plot, the widest of the axes' marks.
    int marge = canevas.EtendueTexte(TexteAxe(k.partMax, textes) + textes.pourcent).x;
    for (double v = 0; v <= energieMaxAffichee + 1e-9; v += k.pasEnergie)
        marge = std::max(marge, canevas.EtendueTexte(TexteAxe(v, textes)).x);
    marge = std::max(marge, canevas.EtendueTexte(TexteAxe(k.fibresMax, textes) + " g").x);
    // A canvas too narrow for the marks keeps two thirds of itself for the plot.
    k.gauche = std::min(marge + ht, canevas.Largeur() / 3);
    k.droite = std::max(k.gauche + 1, canevas.Largeur() - ht);

    // From the top: the title, the legend, the three panels, the dates. A canvas too low for
    // them all shows the panels alone, as high as it is.
    const int legende = ht / 2 + ht + ht / 2;
    int ecart = ht;
    int dates = 2 * ht;
    k.hautEnergie = PlaceLegende(canevas, textes, k.gauche, k.droite, legende).bas + ht;
    if (canevas.Hauteur() - dates - k.hautEnergie < 3 * ht + 2 * ecart) {
        k.legende = false;
        k.hautEnergie = ht / 2;
        if (canevas.Hauteur() - dates - k.hautEnergie < 3 * ht + 2 * ecart) {
            k.hautEnergie = 0;
            ecart = 1;
            dates = 0;
        }
    }
    const int bas = std::max(k.hautEnergie + 3 + 2 * ecart, canevas.Hauteur() - dates);
    const int utile = bas - k.hautEnergie - 2 * ecart;
    const int energie = std::max(1, utile * 55 / 100);
    const int parts = std::max(1, utile * 28 / 100);
    k.basEnergie = k.hautEnergie + energie;
    k.hautParts = k.basEnergie + ecart;
    k.basParts = k.hautParts + parts;
    k.hautFibres = k.basParts + ecart;
    k.basFibres = std::max(k.hautFibres + 1, bas - 1);
    return k;
}

} // namespace Dessin
