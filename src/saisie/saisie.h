// Food editor window (TForm2): adds, modifies, renames and deletes foods of the food table,
// with one level of undo, and shows the composition of the food being edited.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "model/aliment.h"
#include "model/tableau.h"
#include "plateforme/accessibles.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm2;

// What Annule can undo: the food as it stood before the last change (for an addition, the food
// added) and the change, 0 nothing, 1 rename, 2 modification, 3 deletion, 4 addition.
struct TSauvegarde {
    static constexpr std::uint8_t kRien = 0, kRenommage = 1, kModification = 2, kSuppression = 3,
                                  kAjout = 4;
    TAliment aliment;
    std::uint8_t operation = 0;
};

// The program's editor, alive from start-up to exit (null before and after).
extern TForm2 *Form2;

// Module state of the editor, constructed at program start.
extern TTableau_aliments *TableauSaisie; // the table edited, set by FixeTableauSaisie
extern TAliment AlimentSaisi;            // the food being edited
extern TSauvegarde Sauvegarde;

// Puts the editor's module state back to its start values.
void ReinitialiseEtatSaisie();

class TForm2 : public QDialog {
public:
    explicit TForm2(QWidget *parent = nullptr);

    // Controls, named as their objects.
    QLineEdit *FenNomAlim = nullptr;
    QPushButton *Ajoute = nullptr;
    QPushButton *Annule = nullptr;
    QPushButton *Modifie = nullptr;
    QLineEdit *GEdit = nullptr;
    QComboBox *NomGroupe = nullptr;
    QPushButton *Supprime = nullptr;
    QLineEdit *PEdit = nullptr;
    QLineEdit *LEdit = nullptr;
    QPushButton *Renomme = nullptr;
    QLineEdit *NouvNom = nullptr;
    QLabel *EtNomAlim = nullptr;
    QLabel *GLabel = nullptr;
    QLabel *PLabel = nullptr;
    QLabel *LLabel = nullptr;
    QLabel *GLabPourCent = nullptr;
    QLabel *PLabPourCent = nullptr;
    QLabel *LLabPourCent = nullptr;
    QLabel *GPourcent = nullptr;
    QLabel *PPourcent = nullptr;
    QLabel *LPourcent = nullptr;
    QLabel *PourcentDe = nullptr;
    QLabel *Effectif = nullptr;
    QLabel *ValEnerg = nullptr;
    QObject *ActionManager1 = nullptr; // owns the actions below

    QAction *CreeFiche = nullptr;
    QAction *nomchange = nullptr;
    QAction *GChange = nullptr;
    QAction *PChange = nullptr;
    QAction *LChange = nullptr;
    QAction *GroupeChange = nullptr;
    QAction *AjouteAl = nullptr;
    QAction *ModifieAl = nullptr;
    QAction *SupprimeAl = nullptr;
    QAction *RenommeAl = nullptr;
    QAction *Annule_saisie = nullptr;

    void FixeTableauSaisie(TTableau_aliments *tableau);

    // Texts in the current language and, when a table is set, the food to show.
    void CreeFicheExecute(QObject *Sender);
    // The name field: loads the food of that name, or renames the food shown to a new one.
    void nomchangeExecute(QObject *Sender);
    // The number fields: G, P or L of the food shown, brought down so that G + P + L ≤ 100.
    // A write from code applies the rule at once; what the user types is left as typed until
    // the entry is complete (Enter, the field left, a command, the window closed).
    void GChangeExecute(QObject *Sender);
    void PChangeExecute(QObject *Sender);
    void LChangeExecute(QObject *Sender);
    void GroupeChangeExecute(QObject *Sender);
    // Changes to the table, each undoable once.
    void AjouteAlExecute(QObject *Sender);
    void ModifieAlExecute(QObject *Sender);
    void SupprimeAlExecute(QObject *Sender);
    // First press opens the new name field, the second renames.
    void RenommeAlExecute(QObject *Sender);
    void Annule_saisieExecute(QObject *Sender);
    // Applies the rule to every number field whose typed entry has not been applied yet.
    void TermineSaisies();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreeControles();
    void CreeActions();
    void Relie();
    // The change rule of one number field.
    void ChangeComposante(QLineEdit *champ, float &composante);
    // The rule of a number field, when the user's entry in it is complete.
    void TermineSaisie(QLineEdit *champ);
};

// Refresh after a change to the table: main window, report of the available foods, editor.
void RafraichitApresSaisie(TAliment aliment);
// Shows a food in the editor: fields, group, percentages, energy, file and count.
void AfficheComposition(TAliment aliment);
// The shares and the energy of the editor spoken with the values they show.
void ParleValeurs(TForm2 *fenetre);
// Names and descriptions of the editor's controls for screen readers.
std::vector<TAccessible> AccessiblesEditeur();
