// The choice box's items refilled in one call, and its type-ahead over the folded names: the
// ranked list under the box, and what a typed text chooses.
#include "plateforme/boite_recherche.h"

#include <QAbstractListModel>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <future>
#include <optional>
#include <vector>

#include "plateforme/completeur.h"
#include "plateforme/texte_qt.h"
#include "recherche/recherche.h"

namespace {

// More than one could read; enough to scroll on to the name meant.
constexpr std::size_t kPropositions = 100;

// Above this many names the finder folds them on another thread: the first paint does not wait
// (10,000 names take 0.8 ms); a thread costs more than the fold of fewer.
constexpr std::size_t kRepliAPart = 2'000;

constexpr std::size_t kOctetsParNom = 20;

// The box's items: the names of the table, side by side in one buffer, each made a QString only
// when shown; the finder folds the same names and refers to them by position.
class TModeleNoms : public QAbstractListModel {
public:
    explicit TModeleNoms(QObject *parent) : QAbstractListModel(parent) {}
    ~TModeleNoms() override { Attend(); }

    TNomsAliments noms;

    // The finder over `noms`, once it has folded them.
    TChercheurAliments &Chercheur() {
        Attend();
        return chercheur;
    }

    // `table`'s names become the items.
    void Remplit(const TTableau_aliments &table) {
        Attend(); // the fold reads the names
        beginResetModel();
        // One pass over the names: room for the 20 bytes a food file's name has at most, more
        // only if longer names come.
        noms = TNomsAliments();
        noms.Reserve(table.size(), table.size() * kOctetsParNom);
        for (const auto &entree : table)
            noms.Ajoute(entree.first);
        endResetModel();
        // The names stay as they are until the next refill, which waits for the fold first.
        if (noms.Taille() < kRepliAPart)
            chercheur.ConstruitSur(noms);
        else
            repli = std::async(std::launch::async, [this] { chercheur.ConstruitSur(noms); });
    }
    bool MemesNoms(const TTableau_aliments &table) const {
        if (noms.Taille() != table.size())
            return false;
        std::size_t i = 0;
        return std::all_of(table.begin(), table.end(),
                           [&](const auto &entree) { return noms[i++] == entree.first; });
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(noms.Taille());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() ||
            (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return VersQString(noms[static_cast<std::size_t>(index.row())]);
    }

private:
    void Attend() {
        if (repli.valid())
            repli.get();
    }

    TChercheurAliments chercheur;
    std::future<void> repli; // the fold under way
};

// The rows of the box's model that answer the text typed, best first. The completer shows them
// as they are; mapping back to the box's rows lets the box select the item chosen.
class TModeleRecherche : public QAbstractProxyModel {
public:
    TModeleRecherche(QComboBox *boite, TModeleNoms *noms) : QAbstractProxyModel(boite), noms(noms) {
        setObjectName(QStringLiteral("RechercheAliments"));
        setSourceModel(noms);
    }

    TModeleNoms *const noms;             // the box's items
    std::function<TFoisAliments()> fois; // the foods the user took lately, if set

    void Filtre(const QString &texte) {
        beginResetModel();
        TChercheurAliments &chercheur = noms->Chercheur();
        if (fois)
            chercheur.SuitFois(fois());
        lignes = chercheur.Cherche(DepuisQStringApprox(texte), kPropositions);
        filtre = texte;
        endResetModel();
    }
    // The rows answer `texte`, which may have been written into the field by the program.
    void FiltreSiAutre(const QString &texte) {
        if (texte != filtre)
            Filtre(texte);
    }
    // Before the box's items change: nothing is shown until the next text typed.
    void Oublie() {
        beginResetModel();
        lignes.clear();
        filtre.clear();
    }
    void Reprend(const TTableau_aliments &table) {
        noms->Remplit(table);
        endResetModel();
    }
    // The item whose name the text spells, if any.
    int Nomme(const QString &texte) const {
        const auto i = noms->Chercheur().Nomme(DepuisQStringApprox(texte));
        return i ? static_cast<int>(*i) : -1;
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(lignes.size());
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
        if (!i.isValid() || i.row() >= static_cast<int>(lignes.size()))
            return QModelIndex();
        return sourceModel()->index(static_cast<int>(lignes[i.row()]), 0);
    }
    QModelIndex mapFromSource(const QModelIndex &source) const override {
        if (!source.isValid())
            return QModelIndex();
        const auto it =
            std::find(lignes.begin(), lignes.end(), static_cast<std::uint32_t>(source.row()));
        return it != lignes.end() ? createIndex(static_cast<int>(it - lignes.begin()), 0)
                                  : QModelIndex();
    }

private:
    std::vector<std::uint32_t> lignes; // positions of the box's items, best first
    QString filtre;                    // the text they answer
};

class TCompleteur : public QCompleter {
public:
    TCompleteur(QAbstractItemModel *modele, QObject *parent) : QCompleter(modele, parent) {
        SansSurlignagePropre(this);
    }
    QString pathFromIndex(const QModelIndex &index) const override {
        return index.data(Qt::DisplayRole).toString();
    }
};

// Watches the box, its field and its list: the keys that end a choice, leaving and closing.
class TSurveillant : public QObject {
public:
    TSurveillant(QComboBox *boite, TModeleRecherche *modele, QCompleter *completeur)
        : QObject(boite), boite(boite), modele(modele), completeur(completeur) {}

    void TexteTape(const QString &texte) {
        modele->Filtre(texte);
        const int i = modele->Nomme(texte);
        if (i < 0)
            return;
        // Choosing shows the item's name in the field; while the user types, the field keeps
        // what was typed ("pain blanc" for "Pain blanc") and where the cursor is.
        QLineEdit *champ = boite->lineEdit();
        const int curseur = champ->cursorPosition();
        boite->setCurrentIndex(i);
        if (champ->text() != texte) {
            champ->setText(texte);
            champ->setCursorPosition(curseur);
        }
        emit boite->activated(i);
    }

    // The user is done with the text: a name is chosen, any other text gives way to the current
    // item. `annule`: the current item whatever the text.
    void Termine(bool annule) {
        if (Liste()->isVisible())
            Liste()->hide();
        const int i = annule ? -1 : modele->Nomme(boite->currentText());
        if (i >= 0 && i != boite->currentIndex()) {
            boite->setCurrentIndex(i);
            emit boite->activated(i);
        }
        const int courant = boite->currentIndex();
        if (courant >= 0 && boite->currentText() != boite->itemText(courant))
            boite->setEditText(boite->itemText(courant));
    }

    bool eventFilter(QObject *objet, QEvent *event) override {
        // While the box and its list are destroyed they still send events (hiding them): then
        // they are no longer a combo box and a completer, and there is nothing to finish.
        if (!qobject_cast<QComboBox *>(static_cast<QObject *>(boite)) ||
            !qobject_cast<QCompleter *>(static_cast<QObject *>(completeur)))
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return Touche(objet, static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            // The field's focus goes to the box: a click that brings it selects the whole text
            // once the click is over, so that what is typed then replaces it.
            if (objet == boite)
                selectionneAuRelache =
                    static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            break;
        case QEvent::MouseButtonRelease:
            // Also when the box already had the keys (at start-up, after a dialog) but shows
            // the food chosen rather than text being typed: a click there means a new search.
            if (objet == boite->lineEdit() && !boite->lineEdit()->hasSelectedText() &&
                (selectionneAuRelache || MontreLeChoix()))
                boite->lineEdit()->selectAll();
            selectionneAuRelache = false; // a text dragged over stays as selected
            break;
        case QEvent::FocusOut:
            // Opening the list or leaving the window keeps the box where it was.
            if (objet == boite) {
                const Qt::FocusReason raison = static_cast<QFocusEvent *>(event)->reason();
                if (raison != Qt::PopupFocusReason && raison != Qt::ActiveWindowFocusReason)
                    Termine(false);
            }
            break;
        case QEvent::EnabledChange:
            if (objet == boite && !boite->isEnabled())
                Termine(false);
            break;
        case QEvent::Hide:
            // The list closed by a click elsewhere. It also closes when nothing answers the
            // text or the text is erased, while the user types on: then it had no rows. A choice
            // in it completes after it hides.
            if (objet == Liste())
                QTimer::singleShot(0, this, [this] {
                    if (!Liste()->isVisible() && modele->rowCount() > 0)
                        Termine(false);
                });
            break;
        default:
            break;
        }
        return false;
    }

private:
    QAbstractItemView *Liste() const { return completeur->popup(); }
    bool MontreLeChoix() const {
        const int courant = boite->currentIndex();
        return courant >= 0 && !Liste()->isVisible() &&
               boite->currentText() == boite->itemText(courant);
    }

    bool Touche(QObject *objet, QKeyEvent *touche) {
        if (touche->key() == Qt::Key_Escape) {
            Termine(true);
            return true;
        }
        if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
            return false;
        // A name highlighted in the list: the completer chooses it.
        if (objet == Liste() && Liste()->isVisible() && Liste()->currentIndex().isValid())
            return false;
        modele->FiltreSiAutre(boite->currentText());
        if (modele->Nomme(boite->currentText()) >= 0) {
            Termine(false);
        } else if (modele->rowCount() == 1) {
            // The one food the text can mean.
            const int i = modele->mapToSource(modele->index(0, 0)).row();
            boite->setCurrentIndex(i);
            emit boite->activated(i);
            Termine(false);
        } else if (!Liste()->isVisible() && modele->rowCount() > 0) {
            completeur->complete(); // the names the text answers, to pick one
        }
        return true;
    }

    QComboBox *boite;
    TModeleRecherche *modele;
    QCompleter *completeur;
    bool selectionneAuRelache = false;
};

TModeleRecherche *Modele(QComboBox *boite) {
    return boite->findChild<TModeleRecherche *>(QStringLiteral("RechercheAliments"),
                                                Qt::FindDirectChildrenOnly);
}

} // namespace

void InstalleRecherche(QComboBox *boite) {
    auto *noms = new TModeleNoms(boite);
    const QString texte = boite->currentText(); // a new model empties the field
    boite->setModel(noms);
    boite->setEditText(texte);
    // Rows of one height: its list needs not measure every name either.
    if (auto *vue = qobject_cast<QListView *>(boite->view()))
        vue->setUniformItemSizes(true);
    auto *modele = new TModeleRecherche(boite, noms);
    auto *completeur = new TCompleteur(modele, boite);
    // The model filters and ranks; the completer shows its rows as they are.
    completeur->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completeur->setCaseSensitivity(Qt::CaseInsensitive);
    completeur->setMaxVisibleItems(12);
    // Rows of one height: the list needs not measure every answer.
    auto *liste = new QListView;
    liste->setUniformItemSizes(true);
    completeur->setPopup(liste);
    boite->setCompleter(completeur);
    // The box's own lookup when its field is done would choose a name differing only in case
    // even where another name folds alike: the watcher decides instead.
    QObject::disconnect(boite->lineEdit(), &QLineEdit::editingFinished, boite, nullptr);
    // Installed after the completer's: it sees the keys first.
    auto *surveillant = new TSurveillant(boite, modele, completeur);
    for (QObject *objet : {static_cast<QObject *>(boite), static_cast<QObject *>(boite->lineEdit()),
                           static_cast<QObject *>(liste)})
        objet->installEventFilter(surveillant);
    QObject::connect(boite->lineEdit(), &QLineEdit::textEdited, surveillant,
                     [surveillant](const QString &texte) { surveillant->TexteTape(texte); });
}

namespace {

TModeleRecherche *ModeleInstalle(QComboBox *boite) {
    if (TModeleRecherche *modele = Modele(boite))
        return modele;
    InstalleRecherche(boite);
    return Modele(boite);
}

} // namespace

void SuitFoisDansBoite(QComboBox *boite, std::function<TFoisAliments()> fois) {
    ModeleInstalle(boite)->fois = std::move(fois);
}

void RemplitBoite(QComboBox *boite, const TTableau_aliments &table, const std::string &nomChoisi) {
    TModeleRecherche *modele = ModeleInstalle(boite);
    const QSignalBlocker bloque(boite);
    if (QCompleter *completeur = boite->completer(); completeur && completeur->popup())
        completeur->popup()->hide();
    if (!modele->noms->MemesNoms(table) || boite->count() != static_cast<int>(table.size())) {
        modele->Oublie();
        modele->Reprend(table);
    }
    const auto choisi = table.find(nomChoisi);
    const int index = choisi != table.end() ? static_cast<int>(choisi - table.begin()) : 0;
    boite->setCurrentIndex(index);
    // Also when the index stays: the edit field shows the item, not what was typed in it.
    if (boite->count() > 0 && boite->currentText() != boite->itemText(index))
        boite->setEditText(boite->itemText(index));
}
