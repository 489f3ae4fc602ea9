// Markers the diagram draws besides its own, only when asked: the day's meals (small numbered
// discs), the day's total (a ring), and the preview of a proposed meal (a ring with a cross).
#pragma once

#include <string>
#include <vector>

#include "dessin/triangle.h"
#include "model/aliment.h"

struct TAjoutDiagramme {
    enum Sorte { RepasDuJour, TotalDuJour, Apercu };
    Sorte sorte;
    TAliment aliment;
    std::string etiquette; // Windows-1252: the meal's number, or the legend's words
};

namespace Dessin {

constexpr TCouleur kBleu = RGB(0, 0, 255);
constexpr TCouleur kMarine = RGB(0, 0, 128);
constexpr TCouleur kOrange = RGB(255, 128, 0);
constexpr TCouleur kNoir = RGB(0, 0, 0);

// Draws the additions, then a legend of the day's meals in the top left corner when there are
// any. A food without grams (at most 0.1 g) is not drawn, as the usual markers.
void DessineAjouts(Canevas &canevas, const Triangle &triangle,
                   const std::vector<TAjoutDiagramme> &ajouts);

} // namespace Dessin
