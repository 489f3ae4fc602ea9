// The meal window: the meal's foods with their grams, energy, G/P/L and fibre, the grams typed
// in place.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

class QLabel;
class TChampAjout;
class QLineEdit;
class QPushButton;
class QTableView;
class TModeleLignes;

class TFenetreRepas : public QWidget {
public:
    explicit TFenetreRepas(QWidget *parent);
    ~TFenetreRepas() override;

    QLineEdit *AlimentAjoute = nullptr; // "Pain blanc", "Beurre 10", "2 tranches pain blanc"
    QPushButton *BoutonAjoute = nullptr;
    QTableView *TableRepas = nullptr;     // name, grams, energy, G, P, L, fibre; their total last
    TModeleLignes *ModeleRepas = nullptr; // its rows
    QPushButton *BoutonRetire = nullptr;
    QLabel *MessageRepas = nullptr; // why the last typed text was refused
    QPushButton *BoutonDefait = nullptr;    // takes back the meal's last change
    QPushButton *BoutonEquilibre = nullptr; // the shell opens the balance dialog from it

    // Rows and texts again, from the meal state.
    void Rafraichit();
    // The add field's text: the food enters the meal (or gains those grams). False if refused.
    bool Ajoute(const QString &texte);
    // The text typed in the grams cell of a row. False if refused (the cell shows its value).
    bool TapeGrammes(int ligne, const QString &texte);
    // Takes the food of a row out of the meal.
    void RetireLigne(int ligne);
    // The meal as before its last change made here or by the balance dialog.
    void Defait();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::string NomDeLigne(int ligne) const;
    // The table's current row (-1 for none).
    int LigneCourante() const;
    // The grams typed in a row's cell reach the meal once the editor has closed, as the rows are
    // then made anew; on to the next food, ready to be typed into.
    void GrammesTapes(int ligne, const QString &texte);
    TChampAjout *champAjout = nullptr; // suggestions and reading of AlimentAjoute
    void Refuse(const QString &texte);
};

// The window, once it was first opened; null before.
extern TFenetreRepas *FenetreRepas;

// Shows the meal window (made on first use, beside `principale`, its parent).
void MontreFenetreRepas(QWidget *principale);
