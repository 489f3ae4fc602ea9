// The dialog in which the user says which CSV column gives the name, G, P, L, the group and the
// fibre, over a preview of the first rows, the group each group text gives, the names that
// change, and whether foods already in the table are kept or replaced.
#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "importation/importation.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

// A group's name in the interface language; "no group" for tous_les_groupes.
QString NomDeGroupe(groupe_d_aliment groupe);

class TDialogueImportation : public QDialog {
public:
    // Columns recognised from the headings are selected at the start. `lignes` and `existant`
    // (the table the foods go into) must outlive the dialog.
    TDialogueImportation(QWidget *parent, const std::vector<TLigneCsv> &lignes,
                         const TTableau_aliments &existant);

    TCorrespondance Correspondance() const;
    // The groups and names the user chose.
    TOptionsImportation Options() const;
    // Whether foods already in the table take the imported values.
    bool Remplace() const;

private:
    void ActualiseOk();
    void ColonnesChangees();
    // The rows converted again with the user's choices; the lists of groups and names follow.
    void Convertit(bool groupesAussi);
    void RemplitGroupes();
    void RemplitNoms();
    // Widens the kept names' column to what they need.
    void AjusteColonneNomGarde();
    // The name typed for row `rang` of the names that change.
    void NomEdite(int rang, const QString &texte);

    const std::vector<TLigneCsv> &lignes;
    const TTableau_aliments &existant;
    TImportation plan; // the rows as the import would convert them now
    std::map<std::string, groupe_d_aliment> groupesChoisis;
    std::map<int, std::string> nomsChoisis;
    int colonneNom = -1; // of the names chosen

    // Name, G, P, L, group, fibre: item 0 is "none", item i + 1 column i.
    static constexpr int kValeurs = 6;
    QComboBox *colonnes[kValeurs] = {};
    QRadioButton *garder = nullptr;
    QTabWidget *onglets = nullptr;
    QTableView *groupes = nullptr;
    QTableView *noms = nullptr;
    QLabel *erreurNom = nullptr;
    QPushButton *ok = nullptr;
};
