// The current food file and the one the command line asked for.
#include "etat/fichier_courant.h"

#include <QDir>
#include <QFile>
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
    const QFileInfo propose(nomPropose);
    // A document's own path is proposed where it is; a bare name goes to the last folder used.
    const QString dossier = !nomPropose.isEmpty() && propose.isAbsolute() ? propose.absolutePath()
                            : !FichierCourant.dernierDossier.isEmpty()
                                ? FichierCourant.dernierDossier
                                : QFileInfo(FichierCourant.NomFichier).absolutePath();
    const QString nom = propose.fileName();
    dialogue.InitialDir = dossier;
    dialogue.FileName.clear();
    if (!nom.isEmpty() && (dialogue.SorteDuDialogue() == TDialogueFichier::Enregistrer ||
                           QFileInfo(QDir(dossier).filePath(nom)).isFile()))
        dialogue.FileName = QDir(dossier).filePath(nom);
    if (!dialogue.Execute())
        return false;
    FichierCourant.dernierDossier = QFileInfo(dialogue.FileName).absolutePath();
    return true;
}

TCibleEnregistrement CibleEnregistrement(const QString &cible, const QString &propre,
                                         const TEmpreinteFichier &empreinte) {
    if (!propre.isEmpty() && cible == propre)
        return TCibleEnregistrement::Propre;
    // Only a regular file is replaced; the save says why anything else cannot be.
    const TEmpreinteFichier surDisque = EmpreinteDuChemin(QFile::encodeName(cible).toStdString());
    if (!surDisque.Existe() || !QFileInfo(cible).isFile())
        return TCibleEnregistrement::Nouvelle;
    const bool meme = empreinte.Existe() && surDisque.appareil == empreinte.appareil &&
                      surDisque.noeud == empreinte.noeud;
    return meme ? TCibleEnregistrement::Propre : TCibleEnregistrement::Autre;
}
