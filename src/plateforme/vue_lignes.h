// A table view over a TModeleLignes whose columns sized to their contents measure few cells.
#pragma once

#include <QTableView>

// Qt measures a thousand rows of every column sized to its contents at each change of the
// model's texts. This view measures the rows in view and, over the whole model, the rows whose
// texts are the longest in the column (figures of one length are as wide as one another) and
// the bold ones: a few dozen cells a column, whatever the number of rows. Over another model it
// measures as QTableView does.
class TVueLignes : public QTableView {
public:
    explicit TVueLignes(QWidget *parent);

    int sizeHintForColumn(int colonne) const override;
};
