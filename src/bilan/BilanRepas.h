// Report window (TBilan): the meal or the food table by group, with totals and percentages,
// printed on demand.
#pragma once

#include <QWidget>

#include "model/tableau.h"

class TBilan : public QWidget {
public:
    explicit TBilan(QWidget *parent = nullptr);
};

// The table the report shows (null until first set).
extern TTableau_aliments *TableauBilan;

// Points the report at a table and shows it again.
void FixeTableauBilan(QObject *Sender, TTableau_aliments *tableau);
// Re-translates the report's texts, brings the group back to all groups and lists the table.
void RafraichitBilan(TBilan *fenetre, QObject *Sender);
