// Main window (TForm1): its controls, its actions and their handlers.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>

#include "etat/etat_module.h"
#include "etat/fichier_courant.h"
#include "etat/rafraichissement.h"
#include "model/aliment.h"
#include "model/tableau.h"
#include "plateforme/boite_dessin.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QToolBar;
class TDialogueFichier;

class TForm1 : public QMainWindow {
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls, named as their objects.
    QMenuBar *ActionMainMenuBar1 = nullptr;
    QToolBar *ActionToolBar1 = nullptr;
    QComboBox *BoitChoixAlim = nullptr;
    QPushButton *Choisir = nullptr;
    QPushButton *Modif = nullptr;
    QPushButton *Purge = nullptr;
    QPushButton *Ajuste = nullptr;
    QLineEdit *AjusteValEn = nullptr;
    QPushButton *Boutmoins = nullptr;
    QPushButton *Boutplus = nullptr;
    QGroupBox *Increment = nullptr;
    QButtonGroup *IncrementElements = nullptr; // items "5 g", "10 g", "50 g": ids 0, 1, 2
    QLabel *PoidsRepasUnite = nullptr;
    QProgressBar *PoidsRepas = nullptr;
    TBoiteDessin *Ecran1 = nullptr;
    QObject *ActionManager1 = nullptr; // owns every action below

    // Actions of the menus and tool bar.
    QAction *FileOpen1 = nullptr;
    QAction *Enregistre = nullptr;
    QAction *FileSaveAs1 = nullptr;
    QAction *FileExit1 = nullptr;
    QAction *AlimentsDisponibles = nullptr;
    QAction *BilanRepas = nullptr;
    QAction *BoiteSaisie = nullptr;
    QAction *EnergieEn = nullptr;
    QAction *PourcentEn = nullptr;
    QAction *Francais = nullptr;
    QAction *Anglais = nullptr;
    QAction *HelpContents1 = nullptr;
    QAction *Action1 = nullptr;
    // Actions reached only from controls and code.
    QAction *initialisation = nullptr;
    QAction *Rafraichit = nullptr;
    QAction *RafraichitEtape2 = nullptr;
    QAction *Charge = nullptr;
    QAction *SauveSous = nullptr;
    QAction *ChoixAliment = nullptr;
    QAction *ActiveChoisit = nullptr;
    QAction *ActiveModifie = nullptr;
    QAction *PurgeRepas = nullptr;
    QAction *AjusteValeurEnergetique = nullptr;
    QAction *Ajoute = nullptr;
    QAction *Enleve = nullptr;
    QAction *Fixe_increment = nullptr;

    // The current file and the end of start-up live in the run's state; these name them.
    QString &NomFichier = FichierCourant.NomFichier;
    bool &Initialise = ::Initialise;

    // Total of G, P, L and quantity of one group of a table (of all its foods for group 7).
    TAliment TotalGroupe(const TTableau_aliments &tableau, groupe_d_aliment g) const;

    void Action1Execute(QObject *Sender);

    // Start-up and refresh (every caption in the current language).
    void initialisationExecute(QObject *Sender);
    void RafraichitExecute(QObject *Sender);
    void EnergieEnExecute(QObject *Sender);
    void PourcentEnExecute(QObject *Sender);

    // The meal.
    void ChoixAlimentExecute(QObject *Sender);
    // The selected food was picked by the user in the box, not by a refill of the program (load,
    // purge, a meal opened or a day's meal edited): only such a choice at no grams has its segment.
    bool ChoixDeLUtilisateur = false;
    void ActiveChoisitExecute(QObject *Sender);
    void ActiveModifieExecute(QObject *Sender);
    void AjouteEnleve(QObject *Sender, char &Key);
    void AjouteExecute(QObject *Sender);
    void EnleveExecute(QObject *Sender);
    void Fixe_incrementExecute(QObject *Sender);
    void PurgeRepasExecute(QObject *Sender);
    void AjusteValeurEnergetiqueExecute(QObject *Sender);
    // Energy bar and diagram; also the paint handler of the window.
    void RafraichitEtape2Execute(QObject *Sender);

    // Languages and help.
    void FrancaisExecute(QObject *Sender);
    void AnglaisExecute(QObject *Sender);
    void HelpContents1Execute(QObject *Sender);

    // Food files.
    void ChargeExecute(QObject *Sender);
    void SauveSousExecute(QObject *Sender);
    void EnregistreExecute(QObject *Sender);
    void SauveFichier();
    TDialogueFichier *DialogueOuvrir = nullptr;      // the dialog of FileOpen1
    TDialogueFichier *DialogueEnregistrer = nullptr; // the dialog of FileSaveAs1
    bool &TableModifiee = FichierCourant.TableModifiee;
    int &ChargementsDeTable = FichierCourant.ChargementsDeTable;

    // The food editor and the report window.
    void BoiteSaisieExecute(QObject *Sender);
    void BilanRepasExecute(QObject *Sender);
    void AlimentsDisponiblesExecute(QObject *Sender);

    // Sets a hint "short|long": the short part is the tool tip, the long part the status tip.
    static void FixeHint(QAction *action, const QString &hint);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    // Saves to the current file (through the dialog when untitled); true when saved.
    bool Enregistre_();
    // With unsaved changes, asks whether to save them; false when the user cancels or the
    // save fails.
    bool PeutAbandonnerModifications();
    // Before quitting: one question for the unsaved table and the unsaved meal together.
    bool PeutQuitter();
    QAction *NouvelleAction(const char *nom, const QString &libelle, const QString &categorie,
                            int image, bool actif);
    void CreeActions();
    void CreeBarres();
    void CreeControles();
    void CreeDialogues();
    void Relie();

    QWidget *zoneClient = nullptr;
};

// After a change of the meal made elsewhere than by a step: the report and the energy bar follow.
void MontreRepasChange(TForm1 *fenetre);

// Height of the menu bar plus the tool bar: where the client controls start.
constexpr int kHauteurBarres = 55;
