// Checks on the painted diagram: is the whole triangle there, and are its three labels whole.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"
#include "langues/traducteur.h"
#include "plateforme/canevas_image.h"

namespace diagramme {

inline int Compte(const QImage &image, QRgb couleur) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
}

// Black pixels of the three corner labels of the current language, each written alone in the
// diagram's font: the count the diagram shows when no label is cut.
inline int PixelsDesEtiquettes() {
    const Traducteur t;
    int n = 0;
    for (const char *cle : {"Glucides", "Lipides", "Protides"}) {
        QImage seule(400, 100, QImage::Format_RGB32);
        seule.fill(qRgb(192, 192, 192));
        CanevasImage canevas(seule, Form1->Ecran1->PoliceDuDessin());
        canevas.EcritTexte({10, 10}, t.Traduit(cle));
        n += Compte(seule, qRgb(0, 0, 0));
    }
    return n;
}

// The white grid's extent.
struct Etendue {
    int gauche = 0, haut = 0, droite = -1, bas = -1;
    int Largeur() const { return droite - gauche + 1; }
    int Hauteur() const { return bas - haut + 1; }
};

inline Etendue EtendueDuBlanc(const QImage &image) {
    Etendue e{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                e.gauche = std::min(e.gauche, x);
                e.droite = std::max(e.droite, x);
                e.haut = std::min(e.haut, y);
                e.bas = std::max(e.bas, y);
            }
    return e;
}

// Whether the whole triangle is in the picture: its white grid keeps off the edges, is as high
// as an equilateral triangle as wide, and ends in a base line.
inline ::testing::AssertionResult TriangleEntier(const QImage &image) {
    const Etendue e = EtendueDuBlanc(image);
    if (e.droite < 0)
        return ::testing::AssertionFailure() << "no grid";
    if (e.gauche < 1 || e.haut < 1 || e.droite > image.width() - 2 || e.bas > image.height() - 2)
        return ::testing::AssertionFailure()
               << "grid " << e.gauche << "," << e.haut << "-" << e.droite << "," << e.bas
               << " touches the edge of " << image.width() << "x" << image.height();
    const double rapport = e.Hauteur() / static_cast<double>(e.Largeur());
    if (std::abs(rapport - 0.866) > 0.02)
        return ::testing::AssertionFailure() << "height / width " << rapport;
    int base = 0;
    for (int x = e.gauche; x <= e.droite; ++x)
        base += (image.pixel(x, e.bas) & 0xFFFFFF) == 0xFFFFFF;
    if (base < e.Largeur() * 9 / 10)
        return ::testing::AssertionFailure() << "base line of " << base << " pixels";
    return ::testing::AssertionSuccess();
}

} // namespace diagramme
