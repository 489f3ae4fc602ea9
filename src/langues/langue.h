// Choosing the interface language, switching it, and showing every window's texts again.
#pragma once

#include "langues/traducteur.h"

class QAction;
class QMenu;
class TForm1;

// French when the native name of the user's language is exactly "français", English otherwise.
void DetecteLangue();
// Sets the language and refreshes the main window, the food editor and the report window,
// in that order; does nothing until the main window has finished its start-up.
void AppliqueLangue(TForm1 *fenetre, langues langue);
// Re-captions every menu title and item of the menu bar and the tool bar in the current language.
void TraduitBarres(TForm1 *fenetre);
void TraduitElement(QAction *element);
