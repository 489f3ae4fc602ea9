// Food editor window (TForm2): adds, modifies, renames and deletes foods of the food table.
#pragma once

#include <QDialog>

#include "model/tableau.h"

class TForm2 : public QDialog {
public:
    explicit TForm2(QWidget *parent = nullptr);

    void FixeTableauSaisie(TTableau_aliments *tableau);
    void CreeFicheExecute(QObject *Sender);
};
