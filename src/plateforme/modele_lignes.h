// The one table model of the windows: rows made elsewhere (from the pure rows of a meal, a day),
// shown by a QTableView, the cells the user may type into handed back to the window.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

// One row as shown: its cells' texts, whether it stands out (a total, the current meal), which
// cells may be typed into, a key the window finds the row's thing by, and which cells are check
// boxes the user ticks, and which of them are ticked.
struct TLigneAffichee {
    QStringList cellules;
    bool gras = false;
    std::uint32_t modifiables = 0; // one bit a column
    QVariant cle;                  // Qt::UserRole of the row's first cell
    std::uint32_t cases = 0;       // one bit a column
    std::uint32_t cochees = 0;

    bool operator==(const TLigneAffichee &) const = default;
};

class QTableView;

// A view's columns sized to their contents measured again: its header does so on rows added,
// not on figures that grew in place (a total). Once per change, over the rows in view.
void MesureColonnesAuContenu(QTableView *vue);

class TModeleLignes : public QAbstractTableModel {
public:
    // A text typed into cell (ligne, colonne), `change` when it differs from the one shown (an
    // Enter on a cell left as it was gives it too); false when the window refuses it.
    using TModification =
        std::function<bool(int ligne, int colonne, const QString &texte, bool change)>;

    // A check box of cell (ligne, colonne) ticked or not by the user.
    using TCoche = std::function<void(int ligne, int colonne, bool cochee)>;

    TModeleLignes(int colonnes, QObject *parent);

    void FixeEntetes(const QStringList &entetes);
    // How the texts of a column stand in their cells (left and centred by default).
    void FixeAlignement(int colonne, Qt::Alignment alignement);
    void FixeModification(TModification modification);
    void FixeCoche(TCoche coche);
    // The rows now. A row equal to the one shown is left alone and a changed one is told cell by
    // cell, so that a cell being typed into keeps its text unless it changed; rows beyond the
    // shown ones are added at the end, or taken away from it.
    void FixeLignes(std::vector<TLigneAffichee> lignes);
    const std::vector<TLigneAffichee> &Lignes() const { return lignes; }
    // A cell's text as shown ("" outside the table).
    QString Texte(int ligne, int colonne) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A text typed into a cell the row allows, or a box ticked: shown, then given to the window.
    bool setData(const QModelIndex &index, const QVariant &valeur, int role) override;

private:
    // Tells the view of the cells of row `ligne` whose texts differ from `avant`.
    void SignaleDifferences(int ligne, const TLigneAffichee &avant);

    int colonnes;
    QStringList entetes;
    std::vector<Qt::Alignment> alignements;
    std::vector<TLigneAffichee> lignes;
    TModification modification;
    TCoche coche;
};
