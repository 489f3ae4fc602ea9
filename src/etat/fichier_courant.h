// The food file in use: its name, whether its table changed since it was read or saved, and how
// many times a load replaced the table; and the food file named on the command line.
#pragma once

#include <QString>

struct TFichierCourant {
    QString NomFichier; // full path of the current food file
    // Whether the food table was changed by the user since it was last loaded or saved.
    bool TableModifiee = false;
    // How many times the food table has been replaced by a load (or a new file).
    int ChargementsDeTable = 0;
    // The folder a file was last chosen in by a dialog of the added commands; none at first.
    QString dernierDossier;
};

// The main window's file; a new main window starts with none.
extern TFichierCourant FichierCourant;

// Remembered for the start-up of the main window: the food file named on the command line
// (an absolute path), or nothing for the default file.
void RetientFichierDemande(const QString &fichier);
const QString &FichierDemande();

class TDialogueFichier;

// A file dialog of the added commands: it opens in the folder last used in this run (the
// current food file's at first) and proposes `nomPropose` there (for opening, only a file that
// exists). True when the user chose a file, whose folder is then remembered.
bool ExecuteDialogueAjout(TDialogueFichier &dialogue, const QString &nomPropose);
