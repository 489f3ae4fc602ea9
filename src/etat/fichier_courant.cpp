// The current food file and the one the command line asked for.
#include "etat/fichier_courant.h"

#include <QDir>
#include <QFileInfo>

#include "plateforme/dialogue_fichier.h"

// Keeps the current food file and the requested one, and runs file dialogs that start in the
// remembered folder.
TFichierCourant FichierCourant;

namespace {
QString &Demande() {
    static QString fichier;
    return fichier;
}
} // namespace

void RetientFichierDemande(const QString &fichier) {
    Demande() = fichier;
}

const QString &FichierDemande() {
    return Demande();
}

bool ExecuteDialogueAjout(TDialogueFichier &dialogue, const QString &nomPropose) {
    const QString dossier = !FichierCourant.dernierDossier.isEmpty()
                                ? FichierCourant.dernierDossier
                                : QFileInfo(FichierCourant.NomFichier).absolutePath();
    const QString nom = QFileInfo(nomPropose).fileName();
    dialogue.InitialDir = dossier;
    dialogue.FileName.clear();
    // A save may propose a new name; for opening, a name with no file in this folder leaves the
    // field empty.
    if (!nom.isEmpty() && (dialogue.SorteDuDialogue() == TDialogueFichier::Enregistrer ||
                           QFileInfo(QDir(dossier).filePath(nom)).isFile()))
        dialogue.FileName = QDir(dossier).filePath(nom);
    if (!dialogue.Execute())
        return false;
    // Reached only once a file is chosen, so a cancelled dialog leaves the remembered folder as it
    // was.
    FichierCourant.dernierDossier = QFileInfo(dialogue.FileName).absolutePath();
    return true;
}
