// The name rules that the food editor and the meal-as-food command share.
#pragma once

#include <QString>
#include <optional>

#include "model/tableau.h"

// Why a name cannot be kept by the food file (20 bytes of Windows-1252, no control character),
// in the current language; nothing when it can. `complet` adds the check of a finished name: no
// trailing blank, which the file would drop.
std::optional<QString> NomRefuse(const QString &nom, bool complet);
// Why `nom` cannot name a new food of `table`: empty, already there, or refused by NomRefuse;
// nothing when it can.
std::optional<QString> NouveauNomRefuse(const QString &nom, const TTableau_aliments &table);
