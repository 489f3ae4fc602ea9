// The meal window: the meal's foods with their grams, energy and G/P/L, the grams typed in
// place; and the meal commands of the main window (open, save, the meal as a food).
#pragma once

#include <QString>
#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TForm1;

class TFenetreRepas : public QWidget {
public:
    explicit TFenetreRepas(QWidget *parent);
    ~TFenetreRepas() override;

    QLineEdit *AlimentAjoute = nullptr; // "Pain" or "Beurre 10"
    QPushButton *BoutonAjoute = nullptr;
    QTableWidget *TableRepas = nullptr; // name, grams, energy, G, P, L; their total last
    QPushButton *BoutonRetire = nullptr;
    QLabel *MessageRepas = nullptr; // why the last typed text was refused

    // Rows and texts again, from the meal state.
    void Rafraichit();
    // The add field's text: the food enters the meal (or gains those grams). False if refused.
    bool Ajoute(const QString &texte);
    // The text typed in the grams cell of a row. False if refused (the cell shows its value).
    bool TapeGrammes(int ligne, const QString &texte);
    // Takes the food of a row out of the meal.
    void RetireLigne(int ligne);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::string NomDeLigne(int ligne) const;
    void Refuse(const QString &texte);
};

// The window, once it was first opened; null before.
extern TFenetreRepas *FenetreRepas;

// Shows the meal again in the meal window, when it is open; called at every repaint of the
// main window.
void RafraichitFenetreRepas();

// The meal commands: Outils "Repas" (also on the tool bar) and "Ajouter le repas comme
// aliment…", Fichier "Ouvrir un repas…" and "Enregistrer le repas…".
void CreeCommandesRepas(TForm1 *fenetre);
// Shows the meal window (made on first use).
void MontreFenetreRepas();

// The commands without their dialogs. Each shows its own message when it fails.
bool OuvreRepas(const QString &chemin);
bool EnregistreRepas(const QString &chemin);
bool AjouteRepasCommeAliment(const QString &nom, int groupe);
