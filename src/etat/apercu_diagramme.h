// What the diagram draws besides its own markers: the preview of a proposal being considered, and
// the day's meals and a period's days when the user asks for them. Empty, the diagram is exactly
// the usual one.
#pragma once

#include <optional>

#include "dessin/ajouts_diagramme.h"

// The meal a dialog is proposing, while it is open.
std::optional<TAliment> &ApercuDiagramme();
// Whether the day's meals and total are drawn (an option of the Paramètres menu, off at start).
bool &JourneeSurLeDiagramme();

// Everything to draw besides the usual markers, in drawing order.
std::vector<TAjoutDiagramme> AjoutsDuDiagramme();
