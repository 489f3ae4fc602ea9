// Main window (TForm1) and the module state of a run: the food tables and the meal's running totals.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "model/aliment.h"
#include "model/tableau.h"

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

// Module state, constructed before any window in this order and destroyed in reverse.
extern TTableau_aliments TableauDisponibles; // every known food, with the balanced reference
extern TTableau_aliments TableauRepas;       // the meal: name → grams eaten
extern TAliment AlimentChoisi;               // selected food at its quantity in the meal
extern TAliment TotalRepas;
extern TAliment TotalAvantChoix; // TotalRepas when choose mode last began
extern TAliment ResteRepas;      // TotalAvantChoix − AlimentChoisi
extern TAliment EquilibreAffiche;
extern const TAliment EquilibreReference;
extern std::int32_t PasIncrement;

// Puts the module state back to its start values.
void ReinitialiseEtatModule();

// Paint box: owns the image the diagram is drawn into and shows it. The drawing function runs
// whenever the image has to be made anew (first show, resize) and on Redessine.
class TBoiteDessin : public QWidget {
public:
    explicit TBoiteDessin(QWidget *parent);

    QImage &Image() { return image; }
    void FixeDessinateur(std::function<void()> dessinateur);
    // Draws the image now and shows it.
    void Redessine();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void AjusteImage();

    QImage image;
    std::function<void()> dessinateur;
};

class TForm1 : public QMainWindow {
public:
    explicit TForm1(QWidget *parent = nullptr);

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

    QString NomFichier; // full path of the current food file
    bool Initialise = false;

    // Total of G, P, L and quantity of one group of a table (of all its foods for group 7).
    TAliment TotalGroupe(const TTableau_aliments &tableau, groupe_d_aliment g) const;

    void Action1Execute(QObject *Sender);

    // Sets a hint "short|long": the short part is the tool tip, the long part the status tip.
    static void FixeHint(QAction *action, const QString &hint);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    QAction *NouvelleAction(const char *nom, const QString &libelle, const QString &categorie,
                            int image, bool actif);
    void CreeActions();
    void CreeBarres();
    void CreeControles();

    QWidget *zoneClient = nullptr;
};

// Height of the menu bar plus the tool bar: where the client controls start.
constexpr int kHauteurBarres = 55;
