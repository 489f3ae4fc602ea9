// The open and save dialogs of the file actions: a file name, a starting folder, a default
// extension and a filter in the "Description|*.ext" form.
#pragma once

#include <QString>

class QWidget;

class TDialogueFichier {
public:
    enum Sorte { Ouvrir, Enregistrer };

    TDialogueFichier(Sorte sorte, QWidget *parent) : sorte(sorte), parent(parent) {}

    // Shows the dialog; true when the user accepted a file, which is then FileName.
    bool Execute();
    Sorte SorteDuDialogue() const { return sorte; }

    QString FileName;
    QString InitialDir;
    QString DefaultExt;
    QString Filter;
    // Whether saving over a file that is there asks first; off where the command asks itself.
    bool ConfirmeRemplacement = true;

private:
    Sorte sorte;
    QWidget *parent;
};

// "Fichier d'aliments|*.ngon" → "Fichier d'aliments (*.ngon)".
QString FiltreQt(const QString &filtre);
