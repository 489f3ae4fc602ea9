// The interface language from the user's locale, and the menu captions in that language.
#pragma once

#include "langues/traducteur.h"

class QAction;
class QMenuBar;

// French when the native name of the user's language is exactly "français", English otherwise.
void DetecteLangue();
// Re-captions every menu title and item of the menu bar in the current language; the actions
// for which `laisse` answers true keep their captions (they are captioned elsewhere).
void TraduitBarres(QMenuBar *barre, bool (*laisse)(const QAction *) = nullptr);
void TraduitElement(QAction *element);
