// Keeping windows on the screen: the design places hold where a window fits, otherwise the
// window is brought onto the screen's available area.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a window whose frame is `cadre` goes on the available area `zone`: unchanged when it
// lies on it; otherwise moved the least to lie on it, and cut to the zone's size where it is
// larger.
QRect PlaceSurEcran(const QRect &cadre, const QRect &zone);

// Applies PlaceSurEcran to a top-level window on the screen it is on.
void RamenePlacement(QWidget *fenetre);

// Makes `exterieure` the window's outer size, its frame included, once the window system has
// framed it: what is left for the window is the outer size less the frame. Called at each show;
// the window is resized the first time its frame is known, never again (the user's size stays).
void DonneTailleExterieure(QWidget *fenetre, QSize exterieure);
// The inner size that DonneTailleExterieure gave the window, or `exterieure` before it did:
// the size the window's design places are drawn for.
QSize TailleInterieureDeConception(const QWidget *fenetre, QSize exterieure);
