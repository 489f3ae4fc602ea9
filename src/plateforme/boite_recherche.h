// The food choice box: refilled in one call (or not at all when its items stay the same), and
// a type-ahead that finds a food by any part of its name, whatever the case and the accents.
#pragma once

#include <string>

#include "model/tableau.h"

class QComboBox;

// Gives the editable box its type-ahead: a list under the box of the items that contain the
// text typed (recherche.h). Choosing there selects the item as choosing from the box's own list
// does, through the box's `activated` signal.
void InstalleRecherche(QComboBox *boite);

// The names of `table` become the box's items, in the table's order, unless they are its items
// already; the box then shows `nomChoisi` when that name is an item, otherwise item 0. The box's
// own signals stay silent meanwhile.
void RemplitBoite(QComboBox *boite, const TTableau_aliments &table, const std::string &nomChoisi);
