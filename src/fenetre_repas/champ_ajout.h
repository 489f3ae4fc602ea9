// The meal window's add field: the ranked suggestions of the food finder as the user types, with
// each food's portions, the foods the user took most often at this meal while the field is
// empty, and what Enter asks to add.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "model/tableau.h"
#include "repas/phrase_repas.h"

class QCompleter;
class QLineEdit;
class QStandardItemModel;

class TChampAjout : public QObject {
public:
    // `ajoute` runs when Enter (or the add button) asks to add the field's text; a pick in the
    // suggestions only puts the food's name in the field.
    TChampAjout(QLineEdit *champ, std::function<void(const QString &)> ajoute);

    // The foods to find, those of `table` in its order; built again only when they changed,
    // which is told without copying a name.
    void FixeNoms(const TTableau_aliments &table);
    // What the text says, against the current foods, the user's own first (etat/vos_aliments.h).
    TPhraseRepas Comprend(const QString &texte);
    const std::string &Nom(std::uint32_t position) const;
    // Shows the suggestions `phrase` gives for `texte` (none: the list closes).
    void Propose(const QString &texte, const TPhraseRepas &phrase);
    // While the field is empty: the list of the foods the user took most often at meals named as
    // the current one (of all meals when it has no name), at most kVosAlimentsMax, those of the
    // table only, the first highlighted if `premier`. None: the list closes.
    void ProposeVosAliments(bool premier);
    static constexpr std::size_t kVosAlimentsMax = 8;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void Tape(const QString &texte);
    // Closes the list, the keyboard back in the field.
    void Ferme();
    // A row of the list: the name and its portions; a pick puts `texteChoisi` in the field.
    void AjouteLigne(const std::string &nom, const QString &texteChoisi);

    QLineEdit *champ;
    QCompleter *completion;
    QStandardItemModel *modele;
    TChercheurAliments chercheur;
    std::function<void(const QString &)> ajoute;
    bool choixDansLaListe = false; // the Enter that picked a suggestion adds nothing
    // The user's foods were listed, then closed while the field stayed empty: the focus coming
    // back does not open them again (Down does).
    bool vosAlimentsFermes = false;
    bool vosAlimentsMontres = false; // the list shows the user's foods, not suggestions
};

// A food's portions as the suggestions show them: "tranche 28 g, tranche fine 20 g".
QString TextePortions(const std::string &nomAliment);
