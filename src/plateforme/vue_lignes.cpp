// The table view whose columns sized to their contents measure the longest texts only.
#include "plateforme/vue_lignes.h"

#include <QHeaderView>
#include <QSet>
#include <algorithm>
#include <vector>

#include "plateforme/modele_lignes.h"

namespace {

// Distinct texts measured a column among the longest: enough for figures, which differ in width
// by their length and separators only.
constexpr qsizetype kTextesMesures = 48;

} // namespace

TVueLignes::TVueLignes(QWidget *parent) : QTableView(parent) {}

int TVueLignes::sizeHintForColumn(int colonne) const {
    const auto *modele = dynamic_cast<const TModeleLignes *>(model());
    if (!modele || colonne < 0 || colonne >= modele->columnCount())
        return QTableView::sizeHintForColumn(colonne);
    ensurePolished();
    const std::vector<TLigneAffichee> &lignes = modele->Lignes();
    const int nombre = static_cast<int>(lignes.size());
    const auto texte = [&](int ligne) -> const QString * {
        const QStringList &cellules = lignes[static_cast<std::size_t>(ligne)].cellules;
        return colonne < cellules.size() ? &cellules[colonne] : nullptr;
    };
    std::vector<int> mesurees;
    // The rows in view, as Qt measures them.
    if (isVisible() && nombre > 0) {
        const int haut = std::max(0, verticalHeader()->visualIndexAt(0));
        int bas = verticalHeader()->visualIndexAt(viewport()->height());
        if (bas < 0)
            bas = nombre - 1;
        for (int v = haut; v <= bas; ++v)
            mesurees.push_back(verticalHeader()->logicalIndex(v));
    }
    // The longest texts, and those one character shorter (a separator is narrower than a
    // digit), each once; and every bold text (a total's), its font being wider.
    qsizetype longueur = 0;
    for (int r = 0; r < nombre; ++r)
        if (const QString *t = texte(r))
            longueur = std::max(longueur, t->size());
    QSet<QString> vus, vusGras;
    const auto retient = [&](int r, QSet<QString> &ensemble) {
        const QString *t = texte(r);
        if (t && ensemble.size() < kTextesMesures && !ensemble.contains(*t)) {
            ensemble.insert(*t);
            mesurees.push_back(r);
        }
    };
    for (const qsizetype voulue : {longueur, longueur - 1})
        for (int r = 0; r < nombre && vus.size() < kTextesMesures; ++r)
            if (!lignes[static_cast<std::size_t>(r)].gras && texte(r) && texte(r)->size() == voulue)
                retient(r, vus);
    for (int r = 0; r < nombre; ++r)
        if (lignes[static_cast<std::size_t>(r)].gras)
            retient(r, vusGras);
    int largeur = 0;
    for (const int r : mesurees)
        if (r >= 0 && r < nombre && !isRowHidden(r))
            largeur = std::max(largeur, sizeHintForIndex(modele->index(r, colonne)).width());
    return showGrid() ? largeur + 1 : largeur;
}
