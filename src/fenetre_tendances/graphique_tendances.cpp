// The Trends chart's paint box: drawing, and the day under the mouse.
#include "fenetre_tendances/graphique_tendances.h"

#include <QMouseEvent>

#include "fenetre_tendances/textes_tendances.h"
#include "plateforme/canevas_image.h"

TGraphiqueTendances::TGraphiqueTendances(QWidget *parent) : TBoiteDessin(parent) {
    setObjectName(QStringLiteral("GraphiqueTendances"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // read by a screen reader as the others
    FixeDessinateur([this] {
        CanevasImage canevas(Image(), PoliceDuDessin());
        cadre = Dessin::DessineTendances(canevas, bilan, textes);
    });
}

void TGraphiqueTendances::Montre(TBilanPeriode b, Dessin::TTextesTendances t) {
    bilan = std::move(b);
    textes = std::move(t);
    Redessine();
}

std::optional<std::size_t> TGraphiqueTendances::JourSousPoint(QPointF point) const {
    const qreal ratio = devicePixelRatioF();
    return Dessin::JourSous(
        cadre, {static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio)});
}

void TGraphiqueTendances::mousePressEvent(QMouseEvent *event) {
    const auto jour = JourSousPoint(event->position());
    if (event->button() != Qt::LeftButton || !jour) {
        TBoiteDessin::mousePressEvent(event);
        return;
    }
    if (surClic)
        surClic(*jour);
}

void TGraphiqueTendances::mouseMoveEvent(QMouseEvent *event) {
    // Over a day, the day's figures and the hand that says it opens.
    const auto jour = JourSousPoint(event->position());
    if (jour && *jour < bilan.jours.size()) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(TexteJourPeriode(bilan, *jour));
    } else {
        unsetCursor();
        setToolTip(QString());
    }
    TBoiteDessin::mouseMoveEvent(event);
}
