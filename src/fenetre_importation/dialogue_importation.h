// The dialog in which the user says which CSV column gives the name, G, P, L and the group,
// over a preview of the first rows.
#pragma once

#include <QDialog>

#include "importation/importation.h"

class QComboBox;
class QPushButton;

class TDialogueImportation : public QDialog {
public:
    // Columns recognised from the headings are selected at the start.
    TDialogueImportation(QWidget *parent, const std::vector<TLigneCsv> &lignes);

    TCorrespondance Correspondance() const;

private:
    void ActualiseOk();

    QComboBox *colonnes[5] = {}; // name, G, P, L, group: item 0 is "none", item i + 1 column i
    QPushButton *ok = nullptr;
};
