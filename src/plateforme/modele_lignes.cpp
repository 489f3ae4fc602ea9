// The windows' table model: rows kept, compared with the next ones, edits handed back.
#include "plateforme/modele_lignes.h"

#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <utility>

namespace {

// Keeps the rows of a table and serves them to Qt views. FixeLignes takes the next full set of
// rows, compares it by position with the kept one and signals just the differences, so views are
// not reset and keep their selection and scrolling. Edits travel the other way: setData updates
// the kept row, signals the view, then calls the window's callback. Per-column switches are bits
// of a 32-bit mask, column 0 being the lowest bit; columns outside 0 to 31 read as off.
bool Bit(std::uint32_t bits, int colonne) {
    return colonne >= 0 && colonne < 32 && (bits >> colonne & 1u);
}

} // namespace

TModeleLignes::TModeleLignes(int colonnes, QObject *parent)
    : QAbstractTableModel(parent), colonnes(colonnes),
      alignements(static_cast<std::size_t>(colonnes), Qt::AlignLeft | Qt::AlignVCenter) {}

void TModeleLignes::FixeEntetes(const QStringList &nouveaux) {
    if (nouveaux == entetes)
        return;
    entetes = nouveaux;
    emit headerDataChanged(Qt::Horizontal, 0, colonnes - 1);
}

// at() throws for a column outside the count given at construction.
void TModeleLignes::FixeAlignement(int colonne, Qt::Alignment alignement) {
    alignements.at(static_cast<std::size_t>(colonne)) = alignement;
}

void TModeleLignes::FixeModification(TModification m) {
    modification = std::move(m);
}

void TModeleLignes::FixeCoche(TCoche c) {
    coche = std::move(c);
}

// Called once the new row is in place, `avant` being the one it replaced. Changed cells are
// signalled in runs of neighbouring columns, to spare the view a repaint of the whole row.
void TModeleLignes::SignaleDifferences(int ligne, const TLigneAffichee &avant) {
    const TLigneAffichee &l = lignes[static_cast<std::size_t>(ligne)];
    // The font and whether a cell may be typed into are of the whole row.
    if (l.gras != avant.gras || l.modifiables != avant.modifiables || l.cle != avant.cle ||
        l.cases != avant.cases || l.cochees != avant.cochees) {
        emit dataChanged(index(ligne, 0), index(ligne, colonnes - 1));
        return;
    }
    int debut = -1;
    // Goes one step past the last column, where `change` is false, to close a run that reaches the
    // edge. With 5 columns and changes in 1, 2 and 4, it signals 1 to 2, then 4 to 4. A cell
    // missing from either row counts as empty text.
    for (int c = 0; c <= colonnes; ++c) {
        const bool change =
            c < colonnes &&
            Texte(ligne, c) != (c < avant.cellules.size() ? avant.cellules[c] : QString());
        if (change && debut < 0)
            debut = c;
        if (!change && debut >= 0) {
            emit dataChanged(index(ligne, debut), index(ligne, c - 1));
            debut = -1;
        }
    }
}

// Surplus rows go first, then the common ones are compared, then new rows are added at the end, so
// rowCount() agrees with each signal sent. Rows are matched by position, not by key: one inserted
// at the top shows as changes to the rows below it plus one row added at the end.
void TModeleLignes::FixeLignes(std::vector<TLigneAffichee> nouvelles) {
    const int avant = static_cast<int>(lignes.size());
    const int apres = static_cast<int>(nouvelles.size());
    const int communes = std::min(avant, apres);
    if (apres < avant) {
        // Both bounds are inclusive: going from 5 rows to 3 removes rows 3 to 4.
        beginRemoveRows({}, apres, avant - 1);
        lignes.resize(static_cast<std::size_t>(apres));
        endRemoveRows();
    }
    for (int r = 0; r < communes; ++r) {
        auto &l = lignes[static_cast<std::size_t>(r)];
        auto &n = nouvelles[static_cast<std::size_t>(r)];
        if (l == n)
            continue;
        // The new row must be in place before the signal, as views read it back through data();
        // the old one is kept aside for the comparison.
        TLigneAffichee ancienne = std::exchange(l, std::move(n));
        SignaleDifferences(r, ancienne);
    }
    if (apres > avant) {
        beginInsertRows({}, avant, apres - 1);
        // The common rows may have been moved out of `nouvelles` above; only those from `avant` on
        // are still whole and are taken here.
        lignes.insert(lignes.end(), std::make_move_iterator(nouvelles.begin() + avant),
                      std::make_move_iterator(nouvelles.end()));
        endInsertRows();
    }
}

// A row may hold fewer cells than the table has columns; the missing ones read as empty.
QString TModeleLignes::Texte(int ligne, int colonne) const {
    if (ligne < 0 || ligne >= rowCount() || colonne < 0)
        return {};
    const QStringList &cellules = lignes[static_cast<std::size_t>(ligne)].cellules;
    return colonne < cellules.size() ? cellules[colonne] : QString();
}

int TModeleLignes::rowCount(const QModelIndex &parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(lignes.size());
}

int TModeleLignes::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : colonnes;
}

QVariant TModeleLignes::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TLigneAffichee &l = lignes[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Texte(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignements[static_cast<std::size_t>(index.column())]);
    case Qt::FontRole: {
        if (!l.gras)
            return {};
        // Bold over the view's own font.
        QFont gras;
        // Only the weight is set on this default font; the item delegate takes the family and size
        // from the view.
        gras.setBold(true);
        return gras;
    }
    case Qt::UserRole:
        // The row's key is carried by column 0 alone; other columns give an empty value.
        return index.column() == 0 ? l.cle : QVariant();
    case Qt::CheckStateRole:
        // An empty value, unlike Unchecked, makes the view draw no check box at all.
        if (!Bit(l.cases, index.column()))
            return {};
        return Bit(l.cochees, index.column()) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

QVariant TModeleLignes::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < entetes.size())
        return entetes[section];
    // Row headers, and columns beyond the names given, fall back to Qt's numbering from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TModeleLignes::flags(const QModelIndex &index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const TLigneAffichee &l = lignes[static_cast<std::size_t>(index.row())];
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Bit(l.modifiables, index.column()))
        f |= Qt::ItemIsEditable;
    if (Bit(l.cases, index.column()))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TModeleLignes::setData(const QModelIndex &index, const QVariant &valeur, int role) {
    if (role == Qt::CheckStateRole) {
        // flags() also rejects an invalid index and columns past 31, so the row lookup and the
        // shift below stay in range.
        if (!(flags(index) & Qt::ItemIsUserCheckable))
            return false;
        const bool cochee = valeur.value<Qt::CheckState>() == Qt::Checked;
        TLigneAffichee &l = lignes[static_cast<std::size_t>(index.row())];
        const std::uint32_t bit = 1u << index.column();
        if (cochee != Bit(l.cochees, index.column())) {
            l.cochees = cochee ? l.cochees | bit : l.cochees & ~bit;
            emit dataChanged(index, index, {Qt::CheckStateRole});
        }
        // Called even when the state was already the one asked for.
        if (coche)
            coche(index.row(), index.column(), cochee);
        return true;
    }
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int ligne = index.row();
    const int colonne = index.column();
    const QString texte = valeur.toString();
    QStringList &cellules = lignes[static_cast<std::size_t>(ligne)].cellules;
    // Short rows are padded up to the edited column so that it can be assigned. Typing nothing
    // into a missing cell compares empty with empty and counts as no change.
    while (cellules.size() <= colonne)
        cellules.append(QString());
    const bool change = cellules[colonne] != texte;
    if (change) {
        cellules[colonne] = texte;
        emit dataChanged(index, index);
    }
    // The callback runs after the kept text is updated, and also for an unchanged text, with
    // `change` false. Its answer becomes the result of the edit; with no callback the edit is
    // accepted.
    return modification ? modification(ligne, colonne, texte, change) : true;
}

void MesureColonnesAuContenu(QTableView *vue) {
    // The last row (a total) holds the widest figures: measuring costs a thousand rows, so only
    // when one of its texts got longer. Hidden, the header sizes the view when shown.
    QAbstractItemModel *modele = vue->model();
    const int lignes = modele ? modele->rowCount() : 0;
    if (!vue->isVisible() || lignes == 0)
        return;
    QList<int> longueurs;
    for (int c = 0; c < modele->columnCount(); ++c)
        longueurs << modele->index(lignes - 1, c).data().toString().size();
    const QList<int> avant = vue->property("longueursDerniereLigne").value<QList<int>>();
    // The lengths are kept on the view itself, so each view has its own record. They are stored
    // before the returns below, so the next call compares with this one even if nothing is
    // measured now.
    vue->setProperty("longueursDerniereLigne", QVariant::fromValue(longueurs));
    // The first rows: the header measured them as they came.
    if (avant.isEmpty())
        return;
    bool plusLongue = avant.size() != longueurs.size();
    // Lengths are in characters: 999 becoming 1000 triggers a measure, 111 becoming 999 does not.
    // A total that gets shorter leaves the widths alone. A different number of columns counts as
    // longer.
    for (qsizetype c = 0; !plusLongue && c < longueurs.size(); ++c)
        plusLongue = longueurs[c] > avant[c];
    if (!plusLongue)
        return;
    QHeaderView *entete = vue->horizontalHeader();
    // Columns in other resize modes, such as those the user drags or that stretch, keep their
    // width.
    for (int c = 0; c < entete->count(); ++c)
        if (entete->sectionResizeMode(c) == QHeaderView::ResizeToContents)
            vue->resizeColumnToContents(c);
}
