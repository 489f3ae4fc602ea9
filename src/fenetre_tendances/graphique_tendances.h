// The Trends chart in the window: a paint box drawing the period with the chart's painter, a
// click on a day's column choosing that day.
#pragma once

#include <functional>

#include "dessin/tendances.h"
#include "plateforme/boite_dessin.h"
#include "tendances/bilan_periode.h"

class TGraphiqueTendances : public TBoiteDessin {
public:
    explicit TGraphiqueTendances(QWidget *parent);

    // The period drawn from now on, in these words; drawn again now.
    void Montre(TBilanPeriode bilan, Dessin::TTextesTendances textes);
    const TBilanPeriode &Bilan() const { return bilan; }
    const Dessin::TTextesTendances &Textes() const { return textes; }
    // Where the last drawing put things, in the image's pixels.
    const Dessin::TCadreTendances &Cadre() const { return cadre; }

    // A day's column clicked: its index in the period's days.
    std::function<void(std::size_t jour)> surClic;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The day under a point of the widget.
    std::optional<std::size_t> JourSousPoint(QPointF point) const;

    TBilanPeriode bilan;
    Dessin::TTextesTendances textes;
    Dessin::TCadreTendances cadre;
};
