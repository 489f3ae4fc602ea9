// What the Trends chart's layout and drawing share: the axes' steps, the marks' texts, the legend.
#pragma once

#include <string>
#include <vector>

#include "dessin/tendances.h"

namespace Dessin {

// A step of 1, 2, 2.5 or 5 times a power of ten, at least `brut` (1 for nothing to scale).
double PasRond(double brut);
// The smallest multiple of `pas` at or above `valeur`, at least `pas`.
double PlafondRond(double valeur, double pas);
int HauteurTexte(Canevas &canevas);
// An axis's mark: whole, or with one decimal, its thousands parted.
std::string TexteAxe(double valeur, const TTextesTendances &textes);

// The legend's entries, each a sample and its words, laid from left to right and on as many
// lines as the plot's width needs.
struct TArticleLegende {
    enum Sorte { Barre, Trait, Tirets, Point };
    Sorte sorte;
    TCouleur couleur;
    std::string texte;
    TPoint place; // the sample's top left
};
struct TPlaceLegende {
    std::vector<TArticleLegende> articles;
    int bas = 0; // the row below its last line
};
TPlaceLegende PlaceLegende(Canevas &canevas, const TTextesTendances &textes, int gauche, int droite,
                           int haut);

} // namespace Dessin
