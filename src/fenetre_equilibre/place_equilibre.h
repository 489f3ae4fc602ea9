// Where the balance dialog opens: beside the window whose triangle shows its preview, never over
// that triangle when the screen has room.
#pragma once

#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

// The frame of a dialog of outer size `taille` beside the window of frame `fenetre`: to its
// right, else its left, below, above, the first that lies on `zone` (the screen's available
// area) without covering `aEviter`; when none does, the one of them brought onto the zone that
// covers least of it.
QRect PlaceACote(const QRect &fenetre, const QRect &aEviter, QSize taille, const QRect &zone);

// Before it is shown: when the dialog, centred over its parent as Qt would put it, would cover
// `diagramme`, it goes beside the diagram's window instead.
void PlaceHorsDuDiagramme(QDialog *dialogue, const QWidget *diagramme);
