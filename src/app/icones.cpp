// The pictures of the main window's actions, drawn by the program.
#include "app/icones.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>
#include <utility>

namespace {

// Each picture is drawn on a 16 x 16 grid, scaled to the pixmap size.
void Dossier(QPainter &p) {
    // The back goes first and the lighter front flap over it; the two share the bottom edge from 1
    // to 14, and the pen set here outlines both.
    p.setPen(QColor(140, 100, 20));
    p.setBrush(QColor(240, 200, 90));
    p.drawPolygon(QPolygonF({{1, 4}, {6, 4}, {7, 5.5}, {14, 5.5}, {14, 14}, {1, 14}}));
    p.setBrush(QColor(252, 224, 130));
    p.drawPolygon(QPolygonF({{3, 8}, {15.5, 8}, {14, 14}, {1, 14}}));
}

// The outline is derived from the body colour, so another colour needs no second argument. That
// pen also outlines the two light rectangles.
void Disquette(QPainter &p, QColor corps) {
    p.setPen(corps.darker(160));
    p.setBrush(corps);
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 7, 4.5));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(3.5, 9, 9, 5.5));
}

// Drawn lying along the x axis around the origin, then turned about the grid's centre: the tip at
// (7, 0) lands near (12.9, 3.1), the top right. The save and restore keep this move and rotation
// from whatever the caller draws next.
void Crayon(QPainter &p) {
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(QColor(90, 60, 0));
    p.setBrush(QColor(250, 190, 40));
    p.drawRect(QRectF(-5, -1.8, 9, 3.6));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({{4, -1.8}, {7, 0}, {4, 1.8}}));
    p.setBrush(QColor(220, 110, 120));
    p.drawRect(QRectF(-7, -1.8, 2, 3.6));
    p.restore();
}

void Sortie(QPainter &p) {
    p.setPen(QColor(80, 50, 20));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(2, 1.5, 8, 13));
    p.setBrush(QColor(120, 70, 30));
    // The door leaf covers the left part of the frame; the arrow, drawn last, starts inside the
    // frame and ends at x = 15.
    p.drawPolygon(QPolygonF({{2, 1.5}, {7, 3}, {7, 15.5}, {2, 14.5}}));
    p.setPen(QPen(QColor(200, 30, 30), 1.8));
    p.drawLine(QPointF(9, 8), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
}

void Bulle(QPainter &p, QColor fond, const QString &signe) {
    p.setPen(fond.darker(150));
    p.setBrush(fond);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont police = p.font();
    // The size is in grid units, since the painter is already scaled: in a 32 pixel picture the
    // sign is 22 pixels high.
    police.setPixelSize(11);
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, signe);
}

void Drapeau(QPainter &p, bool francais) {
    const QRectF cadre(1, 3, 14, 10);
    if (francais) {
        p.fillRect(QRectF(1, 3, 14.0 / 3, 10), QColor(0, 35, 149));
        p.fillRect(QRectF(1 + 14.0 / 3, 3, 14.0 / 3, 10), Qt::white);
        p.fillRect(QRectF(1 + 28.0 / 3, 3, 14.0 / 3, 10), QColor(237, 41, 57));
    } else {
        p.fillRect(cadre, QColor(1, 33, 105));
        // The thick diagonals would stick out at the corners, so drawing is held inside the flag.
        p.setClipRect(cadre);
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(cadre.topLeft(), cadre.bottomRight());
        p.drawLine(cadre.bottomLeft(), cadre.topRight());
        p.setPen(QPen(QColor(200, 16, 46), 1));
        p.drawLine(cadre.topLeft(), cadre.bottomRight());
        p.drawLine(cadre.bottomLeft(), cadre.topRight());
        // The upright cross must come after the diagonals to cover their middle. Its white bars
        // are 3 wide and the red ones 1.6, centred on them, which leaves a white edge of 0.7 on
        // each side.
        p.fillRect(QRectF(6.5, 3, 3, 10), Qt::white);
        p.fillRect(QRectF(1, 6.5, 14, 3), Qt::white);
        p.fillRect(QRectF(7.2, 3, 1.6, 10), QColor(200, 16, 46));
        p.fillRect(QRectF(1, 7.2, 14, 1.6), QColor(200, 16, 46));
        // Clipping ends before the frame is drawn, because half of the outline's width falls
        // outside the rectangle.
        p.setClipping(false);
    }
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cadre);
}

// The balance triangle with a few markers: the meal report.
void Balance(QPainter &p) {
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(225, 225, 225));
    p.drawPolygon(QPolygonF({{8, 1.5}, {15, 14}, {1, 14}}));
    // No outline for the three discs; they overlap, so the later ones cover the earlier.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(QPointF(6, 10), 1.8, 1.8);
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QPointF(9, 9), 2.3, 2.3);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QPointF(8.5, 11.5), 1.8, 1.8);
}

// A list with coloured bullets: the available foods.
void Liste(QPainter &p) {
    p.setPen(QColor(110, 110, 110));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    const QColor puces[] = {QColor(0, 128, 0), QColor(230, 140, 0), QColor(30, 90, 200)};
    for (int i = 0; i < 3; ++i) {
        // The rows fall at 4.5, 8 and 11.5, inside the white sheet. The pen is removed again on
        // each turn because the line of the previous row set one.
        const double y = 4.5 + i * 3.5;
        p.setPen(Qt::NoPen);
        p.setBrush(puces[i]);
        p.drawEllipse(QPointF(4, y), 1.3, 1.3);
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.drawLine(QPointF(6.5, y), QPointF(12.5, y));
    }
}

// Expects a painter already scaled to the 16 x 16 grid. An unknown index draws nothing and returns
// false.
bool Dessine(QPainter &p, int index) {
    switch (index) {
    case 51:
        Dossier(p);
        return true;
    case 8:
        Disquette(p, QColor(60, 110, 190));
        return true;
    case 52:
        // The pencil is drawn second so that it lies over the disk.
        Disquette(p, QColor(60, 110, 190));
        Crayon(p);
        return true;
    case 48:
        Sortie(p);
        return true;
    case 56:
        Liste(p);
        return true;
    case 55:
        Balance(p);
        return true;
    case 12:
        Crayon(p);
        return true;
    case 53:
        Drapeau(p, true);
        return true;
    case 54:
        Drapeau(p, false);
        return true;
    case 50:
        Bulle(p, QColor(40, 110, 200), QStringLiteral("?"));
        return true;
    case 45:
        Bulle(p, QColor(30, 140, 90), QStringLiteral("i"));
        return true;
    default:
        return false;
    }
}

// Answers without a painter, so the list must hold the same indexes as the cases of Dessine. An
// index only here would give a fully transparent picture; one only there would give an empty icon.
bool Connu(int index) {
    static constexpr int kConnus[] = {8, 12, 45, 48, 50, 51, 52, 53, 54, 55, 56};
    return std::find(std::begin(kConnus), std::end(kConnus), index) != std::end(kConnus);
}

// Draws the picture at the size asked, when it is first asked, and keeps it: at start-up only the
// tool bar's size is drawn, and only once it is shown.
class TMoteurImage : public QIconEngine {
public:
    explicit TMoteurImage(int index) : index(index) {}

    QPixmap pixmap(const QSize &taille, QIcon::Mode mode, QIcon::State) override {
        // Pictures are square, on the smaller side: 24 x 16 gives 16. The minimum of 1 keeps an
        // empty size from producing a null pixmap, which would count as not drawn yet.
        const int cote = std::max(1, std::min(taille.width(), taille.height()));
        // The key leaves out the on/off state, so both share one picture. The reference stays
        // valid while Derivee calls back into this method and adds the normal picture, since a
        // std::map does not move its entries on insertion.
        QPixmap &image = images[{cote, mode}];
        if (image.isNull())
            image = mode == QIcon::Normal ? Dessinee(cote) : Derivee(cote, mode);
        return image;
    }
    void paint(QPainter *peintre, const QRect &cadre, QIcon::Mode mode,
               QIcon::State etat) override {
        // The picture is asked for in device pixels and drawn into the logical rectangle: 16 x 16
        // at a ratio of 2 uses a 32 pixel picture, which stays sharp.
        const qreal echelle = peintre->device() ? peintre->device()->devicePixelRatioF() : 1.0;
        peintre->drawPixmap(cadre, pixmap(cadre.size() * echelle, mode, etat));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    // The copy takes along the pictures already drawn; QPixmap shares its data, so this costs
    // little.
    QIconEngine *clone() const override { return new TMoteurImage(*this); }

private:
    QPixmap Dessinee(int cote) const {
        QPixmap image(cote, cote);
        // A new pixmap's content is undefined until filled, and the shapes leave part of it
        // uncovered.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(cote / 16.0, cote / 16.0);
        Dessine(p, index);
        return image;
    }
    // The disabled or selected look the style gives the drawn picture.
    QPixmap Derivee(int cote, QIcon::Mode mode) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        // Taken through pixmap so that the normal picture is kept as well. Normal mode leads to
        // Dessinee, never back here, so the calls end.
        const QPixmap normale = pixmap(QSize(cote, cote), QIcon::Normal, QIcon::Off);
        return QApplication::style() ? QApplication::style()->generatedIconPixmap(mode, normale, &option)
                                     : normale;
    }

    int index;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> images;
};

} // namespace

// The QIcon owns the engine and deletes it. An unknown index gives a null icon.
QIcon ImageAction(int index) {
    return Connu(index) ? QIcon(new TMoteurImage(index)) : QIcon();
}
