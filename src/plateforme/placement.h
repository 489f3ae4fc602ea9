// Keeping windows on the screen: the design places hold where a window fits, otherwise the
// window is brought onto the screen's available area.
#pragma once

#include <QRect>

class QWidget;

// Where a window whose frame is `cadre` goes on the available area `zone`: unchanged when it
// lies on it; otherwise moved the least to lie on it, and cut to the zone's size where it is
// larger.
QRect PlaceSurEcran(const QRect &cadre, const QRect &zone);

// Applies PlaceSurEcran to a top-level window on the screen it is on.
void RamenePlacement(QWidget *fenetre);
