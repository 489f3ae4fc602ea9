// The balance's aim on a day already begun.
#include "fenetre_equilibre/visee_equilibre.h"

#include <QComboBox>
#include <QLabel>

#include "etat/etat_module.h"
#include "etat/langue.h"

namespace {
// Lets the user choose what the meal aims at and turns that choice into the solver's target. Cree
// reads both aims once and builds the box and its label; Visee maps the box's index to an aim, and
// Cible and Explique both go through it. These values are indexes in the box, so they must keep
// the order of the addItem calls.
enum Choix { ResteDuJour, Semaine, RepasSeul };
}

TChoixVisee TChoixVisee::Cree(QWidget *parent, bool repasSeul) {
    TChoixVisee c;
    // The other meals do not change while the dialog is open: each aim is read once.
    c.reste = ViseeDuRepasCourant(false);
    // Both pointers stay null: Visee then answers as for the meal alone and Explique does nothing.
    if (!c.reste)
        return c;
    c.semaine = ViseeDuRepasCourant(true);
    c.choix = new QComboBox(parent);
    c.choix->setObjectName(QStringLiteral("VisePour"));
    c.choix->addItem(SelonLangue("le reste de la journée", "the rest of the day"));
    c.choix->addItem(SelonLangue("la semaine (la visée du jour)", "the week (today's aim)"));
    c.choix->addItem(SelonLangue("ce repas seul", "this meal alone"));
    c.choix->setAccessibleName(SelonLangue("Viser", "Aim at"));
    c.choix->setAccessibleDescription(
        SelonLangue("Ce que le repas doit apporter : le reste de la journée, ce que la semaine "
                    "demande aujourd'hui, ou l'équilibre du repas seul",
                    "What the meal should bring: the rest of the day, what the week asks of "
                    "today, or the meal's own balance"));
    if (repasSeul)
        c.choix->setCurrentIndex(RepasSeul);
    c.explication = new QLabel(parent);
    c.explication->setObjectName(QStringLiteral("ExplicationVisee"));
    c.explication->setWordWrap(true);
    // Fills the label for the first choice only; no signal is connected here, so a later choice
    // needs another call.
    c.Explique();
    return c;
}

std::optional<TViseeRepas> TChoixVisee::Visee() const {
    if (!choix || choix->currentIndex() == RepasSeul)
        return std::nullopt;
    return choix->currentIndex() == Semaine ? semaine : reste;
}

TCibleEquilibre TChoixVisee::Cible(double energieKcal) const {
    TCibleEquilibre c;
    if (const auto v = Visee()) {
        c = v->cible;
    } else {
        c.glucides = EquilibreAffiche.Glucides();
        c.protides = EquilibreAffiche.Protides();
        c.lipides = EquilibreAffiche.Lipides();
    }
    // Set last, so that the caller's energy replaces whatever energy came with the aim.
    c.energieKcal = energieKcal;
    return c;
}

void TChoixVisee::Explique() const {
    if (!explication)
        return;
    const auto v = Visee();
    explication->setText(v ? v->explication
                           : SelonLangue("Le repas seul, vers l'équilibre de référence.",
                                         "The meal alone, towards the reference balance."));
}
