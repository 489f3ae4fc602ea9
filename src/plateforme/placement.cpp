// Bringing a window onto the available area of its screen.
#include "plateforme/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect PlaceSurEcran(const QRect &cadre, const QRect &zone) {
    if (zone.isEmpty() || zone.contains(cadre))
        return cadre;
    const int largeur = std::min(cadre.width(), zone.width());
    const int hauteur = std::min(cadre.height(), zone.height());
    const int x = std::clamp(cadre.x(), zone.x(), zone.x() + zone.width() - largeur);
    const int y = std::clamp(cadre.y(), zone.y(), zone.y() + zone.height() - hauteur);
    return {x, y, largeur, hauteur};
}

void RamenePlacement(QWidget *fenetre) {
    const QRect cadre = fenetre->frameGeometry();
    QScreen *ecran = QGuiApplication::screenAt(cadre.center());
    if (!ecran)
        ecran = fenetre->screen();
    if (!ecran)
        return;
    const QRect place = PlaceSurEcran(cadre, ecran->availableGeometry());
    if (place == cadre)
        return;
    // The frame is what must fit; the window's own size is the frame less its borders.
    if (place.size() != cadre.size())
        fenetre->resize(place.size() - (cadre.size() - fenetre->size()));
    fenetre->move(place.topLeft());
}
