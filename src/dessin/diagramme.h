// The balance diagram of the main window: background, graduated triangle, labels and the markers
// of the meal, the selected food and the balanced reference.
#pragma once

#include <cstdint>

#include <vector>

#include "dessin/ajouts_diagramme.h"
#include "dessin/triangle.h"
#include "model/aliment.h"
#include "model/tableau.h"

class QFont;
class QImage;

namespace Dessin {

// What the diagram shows: the meal, the meal before the choice, the selected food, the meal
// total and the balanced reference.
struct EtatDiagramme {
    const TTableau_aliments &repas;
    const TAliment &avantChoix;
    const TAliment &choisi;
    const TAliment &total;
    const TAliment &equilibre;
    // Drawn over the usual markers when given (the day, a preview); none: the usual picture.
    const std::vector<TAjoutDiagramme> *ajouts = nullptr;
    // The gray segment from the meal before the choice to the selected food.
    bool segment = true;
};

// Whether a food's marker is drawn: it holds more than 0.1 g.
bool EstDessine(const TAliment &aliment);

// Paints the whole diagram into `image` (the paint box's), its texts in `police`.
void DessineDiagramme(QImage &image, const QFont &police, const EtatDiagramme &etat);
// The pixel of `image`'s size where DessineDiagramme puts a composition of g % carbohydrate and
// l % fat.
TPoint PointDuDiagramme(int largeur, int hauteur, float g, float l);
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
