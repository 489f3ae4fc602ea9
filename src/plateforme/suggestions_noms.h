// Suggestions under a name field: the food finder's answers as the user types, best first; a
// pick puts the name in the field, while any other name can still be typed freely.
#pragma once

#include <QString>
#include <functional>

#include "model/tableau.h"
#include "recherche/recherche.h"

class QLineEdit;

// `table` gives the table whose names to suggest (Windows-1252; none when it gives nullptr),
// asked again at each key, its names copied and folded anew only when they changed. Nothing is
// highlighted until the user moves into the list, so Enter keeps the typed text; Enter or a click
// on a suggestion writes its name into the field (as the user's own edit). A press elsewhere closes
// the list and acts on what it was meant for: a button clicks, a field takes the focus. `nomListe`
// names the list, for tests and accessibility. `fois`, when set, gives the foods the user took
// lately, asked at each key, which rank first (recherche.h, SuitFois).
void InstalleSuggestionsNoms(QLineEdit *champ, std::function<const TTableau_aliments *()> table,
                             const QString &nomListe,
                             std::function<TFoisAliments()> fois = nullptr);
