// Commands beyond the original menus: each sits after a separator below a menu's own items,
// with its caption and hint in both languages, re-captioned at every language switch.
#pragma once

class QAction;
class QMenu;
class TForm1;

struct TLibelleAjout {
    const char *francais; // UTF-8
    const char *anglais;  // UTF-8
};

// A new action named `nom` at the end of `menu`, after one separator shared by every added
// command of that menu. `indice` (optional) is shown as tool tip and status tip.
QAction *AjouteCommande(QMenu *menu, const char *nom, TLibelleAjout libelle,
                        TLibelleAjout indice = {nullptr, nullptr});
// Whether TraduitBarres must leave the action alone (its captions are not in the table).
bool EstCommandeAjoutee(const QAction *action);
// Captions every added command of the window in the current language.
void TraduitCommandesAjoutees(TForm1 *fenetre);

// Builds the added commands of every capability; called once from the main window's constructor.
void CreeCommandesAjoutees(TForm1 *fenetre);
// Keyboard shortcuts of the described file and help commands.
void CreeRaccourcis(TForm1 *fenetre);
