// The meal window's add field: the ranked suggestions of the food finder as the user types, with
// each food's portions, and what Enter asks to add.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "repas/phrase_repas.h"

class QCompleter;
class QLineEdit;
class QStandardItemModel;

class TChampAjout : public QObject {
public:
    // `ajoute` runs when Enter (or the add button) asks to add the field's text; a pick in the
    // suggestions only puts the food's name in the field.
    TChampAjout(QLineEdit *champ, std::function<void(const QString &)> ajoute);

    // The foods to find, as the food table lists them; built again only when they changed.
    void FixeNoms(std::vector<std::string> noms);
    // What the text says, against the current foods.
    TPhraseRepas Comprend(const QString &texte);
    const std::string &Nom(std::uint32_t position) const;
    // Shows the suggestions `phrase` gives for `texte` (none: the list closes).
    void Propose(const QString &texte, const TPhraseRepas &phrase);

private:
    void Tape(const QString &texte);
    // Closes the list, the keyboard back in the field.
    void Ferme();

    QLineEdit *champ;
    QCompleter *completion;
    QStandardItemModel *modele;
    TChercheurAliments chercheur;
    std::function<void(const QString &)> ajoute;
    bool choixDansLaListe = false; // the Enter that picked a suggestion adds nothing
};

// A food's portions as the suggestions show them: "tranche 28 g, tranche fine 20 g".
QString TextePortions(const std::string &nomAliment);
