// The diagram's canvas over a QImage: aliased, pen of width 1, one font, GDI-like pixel rules.
#pragma once

#include <QFont>
#include <QImage>

#include "plateforme/canevas.h"

class CanevasImage : public Canevas {
public:
    // Draws on `image` (converted to Format_RGB32 if needed), which must outlive the canvas;
    // text in `police`, never antialiased.
    explicit CanevasImage(QImage &image, const QFont &police = PoliceParDefaut());

    // A sans-serif font of 11 pixels, not antialiased.
    static QFont PoliceParDefaut();

    int Largeur() const override;
    int Hauteur() const override;

    void CouleurCrayon(TCouleur couleur) override;
    void CouleurPinceau(TCouleur couleur) override;
    void PinceauPlein(bool plein) override;
    void Remplissage(TPoint depart, TCouleur bordure) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void DeplaceVers(TPoint p) override;
    void LigneVers(TPoint p) override;
    TPoint EtendueTexte(const std::string &texte) override;
    void EcritTexte(TPoint p, const std::string &texte) override;

private:
    void Pixel(int x, int y, TCouleur couleur);
    void Rectangle(int x1, int y1, int x2, int y2, TCouleur couleur); // right, bottom excluded

    QImage &image;
    QFont police;
    TCouleur crayon = RGB(0, 0, 0);
    TCouleur pinceau = RGB(255, 255, 255);
    bool plein = true;
    TPoint position;
};
