// The "Your body" box of the goals dialog: sex, age, height, weight and level of activity give
// the resting energy (Mifflin–St Jeor) and the day's energy proposed, which a button puts into
// the dialog's energy field.
#pragma once

#include <QGroupBox>
#include <functional>
#include <optional>

#include "journal/types.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TBoiteCorps : public QGroupBox {
public:
    // Filled with the body last given and the latest weight known; `utilise` gets the energy
    // proposed, in the unit shown, when the user asks for it.
    TBoiteCorps(QWidget *parent, std::function<void(double)> utilise);
    // Whether the dialog's energy field takes a value (not while the goals are grams a day).
    void PermetUtiliser(bool permis);
    // Appliquer: the body and the weight kept, when they changed since the dialog opened.
    void Garde() const;

private:
    TCorpsJournal Corps() const;
    std::optional<float> Kg() const;
    // What keeps the formula from giving an energy, in words; none when nothing does.
    QStringList Manques() const;
    void Calcule();

    QRadioButton *femme, *homme;
    QDoubleSpinBox *age, *taille, *poids;
    QComboBox *activite;
    QLabel *description, *repos, *proposee;
    QPushButton *utiliser;
    std::function<void(double)> utilise;
    std::optional<double> propose; // in the unit shown
    bool permis = true;
    TCorpsJournal ouvert;
    std::optional<float> kgOuvert;
};
