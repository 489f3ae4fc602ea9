// Drawing the diagram's additions: the day's meals and total, the preview, a period's days, and
// their legend.
#include "dessin/ajouts_diagramme.h"

#include <algorithm>
#include <optional>

#include "dessin/diagramme.h"

namespace Dessin {

namespace {

TPoint PointDe(const TAliment &aliment, const Triangle &triangle) {
    return triangle.Point(VersFloat(aliment.PourcentageGlucides()),
                          VersFloat(aliment.PourcentageLipides()));
}

void Cercle(Canevas &canevas, TPoint p, int r) {
    canevas.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
}

bool DePeriode(TAjoutDiagramme::Sorte sorte) {
    return sorte == TAjoutDiagramme::JourDePeriode || sorte == TAjoutDiagramme::SuiteDePeriode ||
           sorte == TAjoutDiagramme::MoyennePeriode;
}

void Trait(Canevas &canevas, TPoint de, TPoint a) {
    // Two pixels thick, so that the trail shows over the grid.
    for (int e = 0; e < 2; ++e) {
        canevas.DeplaceVers({de.x, de.y + e});
        canevas.LigneVers({a.x, a.y + e});
    }
}

// A period's marker of `sorte` at p, r the diagram's unit.
void MarqueurPeriode(Canevas &canevas, TAjoutDiagramme::Sorte sorte, TPoint p, int r) {
    switch (sorte) {
    case TAjoutDiagramme::JourDePeriode:
        canevas.CouleurCrayon(kSarcelle);
        canevas.CouleurPinceau(kSarcelle);
        canevas.PinceauPlein(true);
        Cercle(canevas, p, std::max(2, r / 3));
        break;
    case TAjoutDiagramme::SuiteDePeriode:
        canevas.CouleurCrayon(kBlanc);
        canevas.CouleurPinceau(kSarcelle);
        canevas.PinceauPlein(true);
        Cercle(canevas, p, std::max(3, r / 2 + 1));
        break;
    case TAjoutDiagramme::MoyennePeriode:
        canevas.CouleurCrayon(kPourpre);
        canevas.PinceauPlein(false);
        Cercle(canevas, p, 2 * r + 4);
        Cercle(canevas, p, 2 * r + 3);
        break;
    default:
        break;
    }
}

// The legend's line of a period's markers: a small sample, then the words.
void LegendePeriode(Canevas &canevas, const TAjoutDiagramme &a, int x, int y) {
    const int h = canevas.EtendueTexte(a.etiquette).y;
    const TPoint centre{x + h / 2, y + h / 2};
    if (a.sorte == TAjoutDiagramme::SuiteDePeriode) {
        canevas.CouleurCrayon(kSarcelle);
        Trait(canevas, {x, centre.y}, {x + h, centre.y});
    }
    if (a.sorte == TAjoutDiagramme::MoyennePeriode) {
        canevas.CouleurCrayon(kPourpre);
        canevas.PinceauPlein(false);
        Cercle(canevas, centre, std::max(2, h / 3));
        Cercle(canevas, centre, std::max(2, h / 3) - 1);
    } else {
        MarqueurPeriode(canevas, a.sorte, centre, std::max(2, h / 3));
    }
    canevas.PinceauPlein(false);
    canevas.EcritTexte({x + h + 3, y}, a.etiquette);
}

} // namespace

void DessineAjouts(Canevas &canevas, const Triangle &triangle,
                   const std::vector<TAjoutDiagramme> &ajouts) {
    const int r = std::max(2, VersPixel(UniteDessin(canevas)));
    // A period's last days joined in the order given, under their points.
    std::optional<TPoint> precedent;
    for (const TAjoutDiagramme &a : ajouts) {
        if (a.sorte != TAjoutDiagramme::SuiteDePeriode || !(a.aliment.Quantite() > 0.1))
            continue;
        const TPoint p = PointDe(a.aliment, triangle);
        canevas.CouleurCrayon(kSarcelle);
        if (precedent)
            Trait(canevas, *precedent, p);
        precedent = p;
    }
    for (const TAjoutDiagramme &a : ajouts) {
        if (!(a.aliment.Quantite() > 0.1))
            continue;
        const TPoint p = PointDe(a.aliment, triangle);
        switch (a.sorte) {
        case TAjoutDiagramme::RepasDuJour: {
            // A small blue disc, its number beside it.
            canevas.CouleurCrayon(kBlanc);
            canevas.CouleurPinceau(kBleu);
            canevas.PinceauPlein(true);
            Cercle(canevas, p, std::max(2, r * 2 / 3));
            canevas.PinceauPlein(false);
            canevas.EcritTexte({p.x + r, p.y - 2 * r}, a.etiquette);
            break;
        }
        case TAjoutDiagramme::TotalDuJour:
            // A navy ring, two pixels thick, around the day's point.
            canevas.CouleurCrayon(kMarine);
            canevas.PinceauPlein(false);
            Cercle(canevas, p, 2 * r + 2);
            Cercle(canevas, p, 2 * r + 1);
            break;
        case TAjoutDiagramme::Apercu:
            // An orange ring with a cross: where the proposal would bring the meal.
            canevas.CouleurCrayon(kOrange);
            canevas.PinceauPlein(false);
            Cercle(canevas, p, r + 3);
            Cercle(canevas, p, r + 2);
            canevas.DeplaceVers({p.x - r, p.y});
            canevas.LigneVers({p.x + r + 1, p.y});
            canevas.DeplaceVers({p.x, p.y - r});
            canevas.LigneVers({p.x, p.y + r + 1});
            break;
        case TAjoutDiagramme::JourDePeriode:
        case TAjoutDiagramme::SuiteDePeriode:
        case TAjoutDiagramme::MoyennePeriode:
            MarqueurPeriode(canevas, a.sorte, p, r);
            break;
        }
    }
    // The legend lines come with the markers' labels: "1 Petit-déjeuner", "O Journée".
    canevas.PinceauPlein(false);
    int y = r / 2;
    for (const TAjoutDiagramme &a : ajouts) {
        if (DePeriode(a.sorte)) {
            if (!a.etiquette.empty()) {
                LegendePeriode(canevas, a, r / 2, y);
                y += canevas.EtendueTexte(a.etiquette).y;
            }
            continue;
        }
        if (a.sorte == TAjoutDiagramme::Apercu || a.aliment.Nom().empty() ||
            !(a.aliment.Quantite() > 0.1))
            continue;
        const std::string ligne = a.sorte == TAjoutDiagramme::TotalDuJour
                                      ? "O " + a.aliment.Nom()
                                      : a.etiquette + " " + a.aliment.Nom();
        canevas.EcritTexte({r / 2, y}, ligne);
        y += canevas.EtendueTexte(ligne).y;
    }
    canevas.PinceauPlein(true);
}

} // namespace Dessin
