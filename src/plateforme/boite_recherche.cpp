// The choice box's items refilled in one call, and its type-ahead over the folded names.
#include "plateforme/boite_recherche.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "plateforme/texte_qt.h"
#include "recherche/recherche.h"

namespace {

// The rows of the box's model whose names contain the text typed. The completer shows them
// as they are; mapping back to the box's rows lets the box select the item chosen.
class TModeleRecherche : public QAbstractProxyModel {
public:
    explicit TModeleRecherche(QComboBox *boite) : QAbstractProxyModel(boite) {
        setObjectName(QStringLiteral("RechercheAliments"));
        setSourceModel(boite->model());
    }

    std::vector<std::string> noms; // the box's items, Windows-1252
    TIndexRecherche recherche;

    void Filtre(const QString &texte) {
        beginResetModel();
        lignes = texte.isEmpty() ? nullptr : &recherche.Cherche(DepuisQStringApprox(texte));
        endResetModel();
    }
    // Before the box's items change: nothing is shown until the next text typed.
    void Oublie() {
        beginResetModel();
        lignes = nullptr;
    }
    void Reprend(std::vector<std::string> nouveaux) {
        noms = std::move(nouveaux);
        recherche.Construit(noms);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() || !lignes ? 0 : static_cast<int>(lignes->size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 1;
    }
    QModelIndex index(int ligne, int colonne,
                      const QModelIndex &parent = QModelIndex()) const override {
        return hasIndex(ligne, colonne, parent) ? createIndex(ligne, colonne) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex &) const override { return QModelIndex(); }
    QModelIndex mapToSource(const QModelIndex &i) const override {
        if (!i.isValid() || !lignes || i.row() >= static_cast<int>(lignes->size()))
            return QModelIndex();
        return sourceModel()->index(static_cast<int>((*lignes)[i.row()]), 0);
    }
    QModelIndex mapFromSource(const QModelIndex &source) const override {
        if (!source.isValid() || !lignes)
            return QModelIndex();
        const auto ligne = static_cast<std::uint32_t>(source.row());
        const auto it = std::lower_bound(lignes->begin(), lignes->end(), ligne);
        return it != lignes->end() && *it == ligne
                   ? createIndex(static_cast<int>(it - lignes->begin()), 0)
                   : QModelIndex();
    }

private:
    const std::vector<std::uint32_t> *lignes = nullptr; // owned by `recherche`
};

TModeleRecherche *Modele(QComboBox *boite) {
    return boite->findChild<TModeleRecherche *>(QStringLiteral("RechercheAliments"),
                                                Qt::FindDirectChildrenOnly);
}

bool MemesNoms(const std::vector<std::string> &noms, const TTableau_aliments &table) {
    return noms.size() == table.size() &&
           std::equal(
               noms.begin(), noms.end(), table.begin(),
               [](const std::string &nom, const auto &entree) { return nom == entree.first; });
}

} // namespace

void InstalleRecherche(QComboBox *boite) {
    auto *modele = new TModeleRecherche(boite);
    auto *completeur = new QCompleter(modele, boite);
    // The model filters; the completer shows its rows as they are.
    completeur->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completeur->setCaseSensitivity(Qt::CaseInsensitive);
    completeur->setMaxVisibleItems(12);
    // Rows of one height: the list needs not measure every match.
    auto *liste = new QListView;
    liste->setUniformItemSizes(true);
    completeur->setPopup(liste);
    boite->setCompleter(completeur);
    QObject::connect(boite->lineEdit(), &QLineEdit::textEdited, modele,
                     [modele](const QString &texte) { modele->Filtre(texte); });
}

void RemplitBoite(QComboBox *boite, const TTableau_aliments &table, const std::string &nomChoisi) {
    TModeleRecherche *modele = Modele(boite);
    if (!modele) {
        InstalleRecherche(boite);
        modele = Modele(boite);
    }
    const QSignalBlocker bloque(boite);
    if (!MemesNoms(modele->noms, table) || boite->count() != static_cast<int>(table.size())) {
        std::vector<std::string> noms;
        noms.reserve(table.size());
        QStringList elements;
        elements.reserve(static_cast<qsizetype>(table.size()));
        for (const auto &entree : table) {
            noms.push_back(entree.first);
            elements.append(VersQString(entree.first));
        }
        modele->Oublie();
        boite->clear();
        boite->addItems(elements);
        modele->Reprend(std::move(noms));
    }
    const std::vector<std::string> &noms = modele->noms;
    const auto choisi = std::lower_bound(noms.begin(), noms.end(), nomChoisi);
    const int index =
        choisi != noms.end() && *choisi == nomChoisi ? static_cast<int>(choisi - noms.begin()) : 0;
    boite->setCurrentIndex(index);
    // Also when the index stays: the edit field shows the item, not what was typed in it.
    if (boite->count() > 0 && boite->currentText() != boite->itemText(index))
        boite->setEditText(boite->itemText(index));
}
