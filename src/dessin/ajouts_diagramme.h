// Markers the diagram draws besides its own, only when asked: the day's meals (small numbered
// discs), the day's total (a ring), the preview of a proposed meal (a ring with a cross), and a
// period of days (a small point a day, the last days joined in date order, the average a ring).
#pragma once

#include <string>
#include <vector>

#include "dessin/triangle.h"
#include "model/aliment.h"

struct TAjoutDiagramme {
    // JourDePeriode: a day of the period; SuiteDePeriode: one of its last days, each joined to
    // the one given before it; MoyennePeriode: the period's average.
    enum Sorte { RepasDuJour, TotalDuJour, Apercu, JourDePeriode, SuiteDePeriode, MoyennePeriode };
    Sorte sorte;
    TAliment aliment;
    // Windows-1252: the meal's number, or the legend's words (for a period's markers, the
    // legend's line for their kind, given on one of them).
    std::string etiquette;
};

namespace Dessin {

constexpr TCouleur kBleu = RGB(0, 0, 255);
constexpr TCouleur kMarine = RGB(0, 0, 128);
constexpr TCouleur kOrange = RGB(255, 128, 0);
constexpr TCouleur kNoir = RGB(0, 0, 0);
constexpr TCouleur kSarcelle = RGB(0, 128, 128); // the period's days
constexpr TCouleur kPourpre = RGB(160, 0, 120);  // the period's average

// Draws the additions, then a legend of the day's meals and of the period's markers in the top
// left corner when there are any. A food without grams (at most 0.1 g) is not drawn, as the usual
// markers.
void DessineAjouts(Canevas &canevas, const Triangle &triangle,
                   const std::vector<TAjoutDiagramme> &ajouts);

} // namespace Dessin
