// Placing the balance dialog off the triangle its preview is drawn on.
#include "fenetre_equilibre/place_equilibre.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "plateforme/placement.h"

namespace {

// Room left between the window and the dialog.
constexpr int kEcart = 8;

long long Aire(const QRect &r) {
    // isEmpty() catches the intersection of two rectangles that don't meet, whose width and height
    // can both be negative and would multiply to a positive area.
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

} // namespace

QRect PlaceACote(const QRect &fenetre, const QRect &aEviter, QSize taille, const QRect &zone) {
    // The order is the order of preference. QRect::right() is left + width - 1, hence the + 1: a
    // window at 0 of width 800 has right() 799, and the dialog starts at 808.
    const QRect cotes[] = {
        QRect(QPoint(fenetre.right() + 1 + kEcart, fenetre.top()), taille),
        QRect(QPoint(fenetre.left() - kEcart - taille.width(), fenetre.top()), taille),
        QRect(QPoint(fenetre.left(), fenetre.bottom() + 1 + kEcart), taille),
        QRect(QPoint(fenetre.left(), fenetre.top() - kEcart - taille.height()), taille),
    };
    QRect meilleur;
    long long moindre = -1;
    for (const QRect &cote : cotes) {
        const QRect place = PlaceSurEcran(cote, zone);
        const long long couvert = Aire(place & aEviter);
        // Unmoved by PlaceSurEcran, the place already lay on the zone.
        if (place == cote && couvert == 0)
            return place;
        // The -1 lets the first place in; the strict < keeps the earlier one on a tie.
        if (moindre < 0 || couvert < moindre) {
            moindre = couvert;
            meilleur = place;
        }
    }
    return meilleur;
}

void PlaceHorsDuDiagramme(QDialog *dialogue, const QWidget *diagramme) {
    const QWidget *parent = dialogue->parentWidget();
    if (!diagramme || !parent || !diagramme->isVisible())
        return;
    const QWidget *principale = diagramme->window();
    // The dialog's frame, taken as thick as the main window's.
    const QSize bords = principale->frameGeometry().size() - principale->size();
    QRect centre(QPoint(), dialogue->size() + bords);
    centre.moveCenter(parent->window()->frameGeometry().center());
    const QRect triangle(diagramme->mapToGlobal(QPoint(0, 0)), diagramme->size());
    if (!centre.intersects(triangle))
        return; // Qt's own place leaves it in sight
    const QScreen *ecran = principale->screen();
    const QRect zone = ecran ? ecran->availableGeometry() : QRect();
    // For a top-level widget move() places the frame, not the inside, so the corner of the outer
    // rectangle serves as it is.
    dialogue->move(
        PlaceACote(principale->frameGeometry(), triangle, centre.size(), zone).topLeft());
}
