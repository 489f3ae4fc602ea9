// The commands added to the main window's menus beyond the original ones: one call per
// capability, each after a separator below a menu's own items, in both languages.
#pragma once

class TForm1;

// Builds the added commands of every capability; called once from the main window's constructor.
void CreeCommandesAjoutees(TForm1 *fenetre);
// Keyboard shortcuts of the described file and help commands.
void CreeRaccourcis(TForm1 *fenetre);
