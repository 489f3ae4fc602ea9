// Geometry of the balance triangle: G/P/L shares to pixels, and its graduated grid and labels.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "model/point.h"
#include "plateforme/canevas.h"

namespace Dessin {

using Complexe = std::complex<float>;

// One sixtieth of the canvas width: the unit every size of the diagram is a multiple of.
double UniteDessin(const Canevas &canevas);

// Width, within a paint box of that size, in which the diagram is laid out: the box's own, or
// less when the box is too low for it (from its top label to its base labels the diagram
// needs five sixths of its width), so that the whole triangle and its labels fit.
int LargeurDuDiagramme(int largeur, int hauteur);

// Truncates toward zero, saturating into a range every later pixel computation can hold;
// NaN gives 0.
std::int32_t VersPixel(double v);

class Triangle {
public:
    // cote: side vector from the Protides corner to the Lipides corner; centre: centroid;
    // labels of the Glucides, Lipides and Protides corners.
    Triangle(Canevas &canevas, TPoint cote, TPoint centre, std::string etiquette0,
             std::string etiquette1, std::string etiquette2);

    // Pixel of a composition with g % carbohydrate and l % fat (protein is the rest).
    TPoint Point(float g, float l) const;
    void DessineGrille(Complexe decalage, TCouleur couleur);
    void DessineFaisceau(Complexe a, Complexe b, Complexe decalage, TCouleur couleur);
    void DessineEtiquettes();

    Complexe Sommet() const { return sommet; }

private:
    Canevas *canevas;
    Complexe centre;
    Complexe sommet;
    Complexe cote;
    Complexe rot30;
    Complexe rot60;
    Complexe rot120;
    float pi;
    float racine3;
    std::vector<std::string> etiquettes;
};

} // namespace Dessin
