// The day window: the day's meals in order, each with its share of the day's energy, its totals
// against its target and a verdict in words; one of them is the current meal.
#pragma once

#include <QWidget>

#include "plateforme/rafraichissement_differe.h"

class QDateEdit;
class QDoubleSpinBox;
class QToolButton;
class QLabel;
class QPushButton;
class QTableView;
class TModeleLignes;

class TFenetreJournee : public QWidget {
public:
    explicit TFenetreJournee(QWidget *parent);
    ~TFenetreJournee() override;

    // The date shown, while the journal keeps the days (hidden without one).
    QToolButton *JourPrecedent = nullptr;
    QDateEdit *DateJour = nullptr; // its calendar marks the days holding foods
    QToolButton *JourSuivant = nullptr;
    QPushButton *AujourdhuiJour = nullptr;
    QPushButton *CopieVersJour = nullptr;  // the meal or the day to another date
    QDoubleSpinBox *EnergieJour = nullptr; // the day's target, in the unit shown
    QLabel *ViseeJour = nullptr;           // today's aim for the week, in words (with the journal)
    QDoubleSpinBox *PoidsJour = nullptr; // the date's weight, kg ("—" for none; with the journal)
    QTableView *TableJournee = nullptr;  // one row a meal, the day's total last
    TModeleLignes *ModeleJournee = nullptr; // its rows
    QLabel *MessageJournee = nullptr;       // shares that do not make 100 %, a refused name
    QPushButton *AjouteRepasJour = nullptr;
    QPushButton *RetireRepasJour = nullptr;
    QPushButton *ChoisitRepasJour = nullptr; // the selected meal becomes the current one
    QPushButton *OuvreJournee = nullptr;
    QPushButton *EnregistreJournee = nullptr;
    QPushButton *ExporteJournee = nullptr;

    // Rows and texts again, from the day and the meal state.
    void Rafraichit();
    // Meal `ligne` becomes the current meal.
    void Choisit(int ligne);
    // The journal's day at `date` shown (ISO "YYYY-MM-DD").
    void MontreDate(const std::string &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    // A name or a share typed in the table.
    void Change(int ligne, int colonne, const QString &texte);
    // The meal of the table's current row (-1 for none).
    int LigneCourante() const;
    // Rafraichit once the event under way is over, however many times it is asked meanwhile.
    TRafraichissementDiffere plusTard{this, [this] { Rafraichit(); }};
    bool remplit = false; // the texts being written: their changes are not the user's
    QString refus;        // why the last edit was refused, until the next one
    QLabel *etiquetteEnergie = nullptr;
    QLabel *etiquettePoids = nullptr;
};

// The window once it was first opened; null before.
extern TFenetreJournee *FenetreJournee;

// Shows the day window (made on first use, its parent `principale`); the day becomes active.
void MontreFenetreJournee(QWidget *principale);
