// Accessible texts of controls in the current language.
#pragma once

#include "plateforme/accessibles.h"

// A control's name (none: its caption) and description, in the current language.
TAccessible Accessible(const char *objet, const char *nomFr, const char *nomEn, const char *descFr,
                       const char *descEn);
// The same, for a combo box named by an invisible label.
TAccessible AvecEtiquette(TAccessible t);
// How a control's name and the value it shows are spoken together: "Part des glucides : 50".
QString GabaritValeur();
