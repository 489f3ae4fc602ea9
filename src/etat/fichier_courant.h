// The food file in use: its name, whether its table changed since it was read or saved, and how
// many times a load replaced the table; and the food file named on the command line.
#pragma once

#include <QString>

#include "systeme/fichiers.h"
#include "systeme/verrou.h"

struct TFichierCourant {
    QString NomFichier; // full path of the current food file
    // Whether the food table was changed by the user since it was last loaded or saved.
    bool TableModifiee = false;
    // How many times the food table has been replaced by a load (or a new file).
    int ChargementsDeTable = 0;
    // The file as it was read or last saved: a save over it first checks it is still that one.
    TEmpreinteFichier empreinte;
    // Held while the file is current, so that another running copy opening it is told.
    TVerrouFichier verrou;
    // Opened while another copy held it, and the user chose not to write over it: Save asks for
    // a name.
    bool lectureSeule = false;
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

// A file dialog of the added commands: it proposes `nomPropose` (for opening, only a file that
// exists), in its own folder when it is a full path (a document's own file), otherwise in the
// folder last used in this run (the current food file's at first). True when the user chose a
// file, whose folder is then remembered.
bool ExecuteDialogueAjout(TDialogueFichier &dialogue, const QString &nomPropose);

// Where a document (a meal, a day) is about to be saved, against its own file `propre` as read or
// saved here (`empreinte`; both empty for a document never saved): its own file (the same path,
// or the same file on the disk), a name where nothing is, or another file that is there, which
// was never read here as this document and is replaced only if the user says so.
enum class TCibleEnregistrement { Propre, Nouvelle, Autre };
TCibleEnregistrement CibleEnregistrement(const QString &cible, const QString &propre,
                                         const TEmpreinteFichier &empreinte);
