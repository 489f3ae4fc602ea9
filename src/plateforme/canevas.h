// The drawing surface the diagram paints on: the few operations of a paint box canvas.
#pragma once

#include <string>

#include "model/point.h"

class Canevas {
public:
    virtual ~Canevas() = default;

    virtual int Largeur() const = 0;
    virtual int Hauteur() const = 0;

    virtual void CouleurCrayon(TCouleur couleur) = 0;
    virtual void CouleurPinceau(TCouleur couleur) = 0;
    virtual void PinceauPlein(bool plein) = 0; // solid brush, or clear (no fill)
    // Fills from `depart` outwards up to pixels of colour `bordure`, with the brush colour.
    virtual void Remplissage(TPoint depart, TCouleur bordure) = 0;
    // Ellipse inscribed in the box (x1, y1)-(x2, y2), right and bottom edges excluded.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void DeplaceVers(TPoint p) = 0;
    virtual void LigneVers(TPoint p) = 0; // end pixel excluded
    // Width (x) and height (y) of a Windows-1252 text in the canvas font.
    virtual TPoint EtendueTexte(const std::string &texte) = 0;
    // Writes with the top-left corner at p; with a solid brush the text box is filled first.
    virtual void EcritTexte(TPoint p, const std::string &texte) = 0;
};
