// The balance diagram of the main window: background, graduated triangle, labels and the markers
// of the meal, the selected food and the balanced reference.
#pragma once

#include <cstdint>

#include "dessin/triangle.h"
#include "model/aliment.h"

namespace Dessin {

// Paints the whole diagram into the main window's paint box from the module state.
void DessineDiagramme();
void EffaceFond(Canevas &canevas);
void DessineAliment(Canevas &canevas, std::int8_t sorte, const TAliment &aliment,
                    const Triangle &triangle);
void DessineMarqueur(Canevas &canevas, std::int8_t sorte, TPoint position);

// One marker: 0 balanced reference, 1 food of the meal, 2 meal before the choice, 3 meal total,
// 4 selected food.
struct Marqueur {
    Marqueur(std::int8_t sorte_, TPoint position_) : position(position_), sorte(sorte_) {}
    void Dessine(Canevas &canevas) const { DessineMarqueur(canevas, sorte, position); }

    TPoint position;
    std::int8_t sorte;
};

constexpr TCouleur kArgent = RGB(192, 192, 192);
constexpr TCouleur kGris = RGB(128, 128, 128);
constexpr TCouleur kBlanc = RGB(255, 255, 255);
constexpr TCouleur kRouge = RGB(255, 0, 0);
constexpr TCouleur kVert = RGB(0, 128, 0);
constexpr TCouleur kJaune = RGB(255, 255, 0);
constexpr TCouleur kCitron = RGB(0, 255, 0);
constexpr TCouleur kFuchsia = RGB(255, 0, 255);

} // namespace Dessin
