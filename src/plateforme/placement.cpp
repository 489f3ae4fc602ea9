// Bringing a window onto the available area of its screen.
#include "plateforme/placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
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

void DonneTailleExterieure(QWidget *fenetre, QSize exterieure) {
    static const char *const kFaite = "nutrigon_taille_exterieure";
    if (fenetre->property(kFaite).toBool())
        return;
    // The frame is known once the window is mapped: after the show has been handled.
    QMetaObject::invokeMethod(
        fenetre,
        [f = QPointer<QWidget>(fenetre), exterieure] {
            if (!f || !f->isVisible() || !f->windowHandle() || f->property(kFaite).toBool())
                return;
            const QMargins cadre = f->windowHandle()->frameMargins();
            if (cadre.isNull())
                return; // not framed yet: the next show tries again
            f->setProperty(kFaite, true);
            f->resize(exterieure.shrunkBy(cadre));
        },
        Qt::QueuedConnection);
}
