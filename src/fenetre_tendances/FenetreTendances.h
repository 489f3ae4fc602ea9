// The Trends window: a period of days from the journal, drawn day by day against the goals, its
// averages, its days logged, the days closest to and furthest from the goals, and the weight's
// moving average; exported as PDF, PNG or CSV, printed; a day clicked opens in the Day window.
#pragma once

#include <QWidget>
#include <cstdint>

#include "plateforme/rafraichissement_differe.h"
#include "tendances/bilan_periode.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TGraphiqueTendances;

class TFenetreTendances : public QWidget {
public:
    explicit TFenetreTendances(QWidget *parent);
    ~TFenetreTendances() override;

    QComboBox *ChoixPeriode = nullptr; // the lengths, then "between two dates"
    QDateEdit *DebutPeriode = nullptr;
    QDateEdit *FinPeriode = nullptr;
    TGraphiqueTendances *Graphique = nullptr;
    QLabel *MoyenneEnergie = nullptr;
    QLabel *MoyenneParts = nullptr;
    QLabel *MoyenneFibres = nullptr;
    QLabel *JoursNotes = nullptr;
    QLabel *PoidsTendances = nullptr; // hidden without a weight
    QPushButton *JourPlusProche = nullptr;
    QPushButton *JourPlusLoin = nullptr;
    QPushButton *ExporteTendances = nullptr;
    QPushButton *ImprimeTendances = nullptr;
    QPushButton *FermeTendances = nullptr;

    // The period read from the journal again, and every text in the current language and unit.
    void Rafraichit();
    const TBilanPeriode &Bilan() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ChoisitDuree(int index);
    void ChoisitDates();
    void MontreJour(std::size_t jour);
    void MontrePoids(const TPeriode &periode);
    // Rafraichit once the event under way is over, however many times it is asked meanwhile.
    TRafraichissementDiffere plusTard{this, [this] { Rafraichit(); }};
    bool remplit = false; // the controls being set: their changes are not the user's
    std::uint64_t generationLue = 0;
    QLabel *etiquettePeriode = nullptr;
    QLabel *etiquetteDebut = nullptr;
    QLabel *etiquetteFin = nullptr;
    QLabel *etiquetteProche = nullptr;
    QLabel *etiquetteLoin = nullptr;
};

// The window once it was first opened; null before.
extern TFenetreTendances *FenetreTendances;

// Shows the Trends window (made on first use, its parent `principale`), its period read again.
void MontreFenetreTendances(QWidget *principale);
