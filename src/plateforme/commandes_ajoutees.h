// Commands added to a menu: each after one separator below the menu's own items, with a caption
// and an optional hint in each of the interface's two languages.
#pragma once

class QAction;
class QMenu;
class QObject;

// A text in the two languages, UTF-8.
struct TLibelleAjout {
    const char *francais;
    const char *anglais;
};

// A new action named `nom` at the end of `menu`, after one separator shared by every added
// command of that menu, captioned in `langue` (0 the first text, 1 the second). `indice`
// (optional) is shown as tool tip and status tip.
QAction *AjouteCommandeEn(int langue, QMenu *menu, const char *nom, TLibelleAjout libelle,
                          TLibelleAjout indice = {nullptr, nullptr});
// Whether the action was added so, and keeps its own captions.
bool EstCommandeAjoutee(const QAction *action);
// Captions every added command under `racine` in `langue`.
void TraduitCommandesAjouteesEn(int langue, QObject *racine);
