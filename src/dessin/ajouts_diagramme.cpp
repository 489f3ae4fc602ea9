// Drawing the diagram's additions: the day's meals and total, the preview, and their legend.
#include "dessin/ajouts_diagramme.h"

#include <algorithm>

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

} // namespace

void DessineAjouts(Canevas &canevas, const Triangle &triangle,
                   const std::vector<TAjoutDiagramme> &ajouts) {
    const int r = std::max(2, VersPixel(UniteDessin(canevas)));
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
        }
    }
    // The legend lines come with the markers' labels: "1 Petit-déjeuner", "O Journée".
    canevas.PinceauPlein(false);
    int y = r / 2;
    for (const TAjoutDiagramme &a : ajouts) {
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
