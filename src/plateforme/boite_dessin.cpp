// The paint box draws its image at every paint and on demand, at the screen's pixel ratio.
#include "plateforme/boite_dessin.h"

#include <QPainter>

TBoiteDessin::TBoiteDessin(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoiteDessin::FixeDessinateur(std::function<void()> d) {
    dessinateur = std::move(d);
}

void TBoiteDessin::AjusteImage() {
    const QSize taille = (QSizeF(size()) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
    if (image.size() != taille) {
        image = QImage(taille, QImage::Format_RGB32);
        image.fill(QColor(192, 192, 192));
    }
}

QFont TBoiteDessin::PoliceDuDessin() const {
    QFont police = font();
    if (police.pixelSize() > 0)
        police.setPixelSize(qRound(police.pixelSize() * devicePixelRatioF()));
    else
        police.setPointSizeF(police.pointSizeF() * devicePixelRatioF());
    return police;
}

void TBoiteDessin::Dessine() {
    AjusteImage();
    if (dessinateur)
        dessinateur();
    else
        image.fill(QColor(192, 192, 192));
}

void TBoiteDessin::Redessine() {
    Dessine();
    update();
}

void TBoiteDessin::resizeEvent(QResizeEvent *) {
    Redessine();
}

void TBoiteDessin::paintEvent(QPaintEvent *) {
    Dessine();
    // One image pixel per device pixel: the image is laid over the box's logical rectangle.
    QPainter peintre(this);
    peintre.drawImage(rect(), image);
}
