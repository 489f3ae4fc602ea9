// The food choice box: refilled in one call (or not at all when its items stay the same), and
// a type-ahead that finds a food by its name typed in any case, with or without accents, its
// words in any order, best answers first.
#pragma once

#include <functional>
#include <string>

#include "model/tableau.h"
#include "recherche/recherche.h"

class QComboBox;

// Gives the editable box its type-ahead (recherche.h). Every choice reaches the owner through
// the box's `activated` signal, the box's current item being the food chosen:
//   - a text typed that spells an item's name (recherche.h, Nomme) chooses it at once;
//   - a text typed that answers several names lists them under the box, best first, and
//     chooses nothing: Enter or a click on a name of the list chooses it, Enter with none
//     highlighted leaves the list open (Enter takes the answer when there is only one);
//   - leaving the box, closing its list or disabling the box with a text that spells a name
//     chooses it, with any other text shows the current item again; Escape always shows the
//     current item again.
//   - a click that gives the box the focus selects its text, so that typing replaces it.
// So the box never keeps showing a text that is not its current item once the user is done.
void InstalleRecherche(QComboBox *boite);

// The names of `table` become the box's items, in the table's order, unless they are its items
// already; the box then shows `nomChoisi` when that name is an item, otherwise item 0. The box's
// own signals stay silent meanwhile.
void RemplitBoite(QComboBox *boite, const TTableau_aliments &table, const std::string &nomChoisi);

// The box's list ranks first the foods the user took lately (recherche.h, SuitFois): `fois` is
// asked at each search, and a list of another version is taken again, the names staying folded.
void SuitFoisDansBoite(QComboBox *boite, std::function<TFoisAliments()> fois);
