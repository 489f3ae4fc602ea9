// What "Balance this meal" aims at on a day of the journal whose other meals hold food: the rest
// of the day, the week, or the meal alone, with the reason in words.
#pragma once

#include <optional>

#include "etat/visee_courante.h"

class QComboBox;
class QLabel;
class QWidget;

struct TChoixVisee {
    QComboBox *choix = nullptr;                // "VisePour"; null: the meal alone, as without a day
    QLabel *explication = nullptr;             // "ExplicationVisee"
    std::optional<TViseeRepas> reste, semaine; // the two aims, when there is a rest of the day
    // Made in `parent` only when there is a rest of the day to aim at; the rest of the day chosen,
    // or the meal alone when `repasSeul`.
    static TChoixVisee Cree(QWidget *parent, bool repasSeul);
    // The aim of the choice made; nothing for the meal alone.
    std::optional<TViseeRepas> Visee() const;
    // What the solver aims at: the aim's grams, or the reference shown's for the meal alone, at
    // `energieKcal`.
    TCibleEquilibre Cible(double energieKcal) const;
    // The explanation shown again for the choice made.
    void Explique() const;
};
