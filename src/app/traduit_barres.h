// The menu captions of the main window in the current language.
#pragma once

class QAction;
class QMenuBar;

// Re-captions every menu title and item of the menu bar in the current language; the actions
// for which `laisse` answers true keep their captions (they are captioned elsewhere).
void TraduitBarres(QMenuBar *barre, bool (*laisse)(const QAction *) = nullptr);
void TraduitElement(QAction *element);
