// The meal window: its table of foods and grams, the add field, and its refresh.
#include "fenetre_repas/FenetreRepas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/fibres_courantes.h"
#include "etat/langue.h"
#include "etat/portions_courantes.h"
#include "etat/rafraichissement.h"
#include "etat/repas_courant.h"
#include "fenetre_repas/accessibles_repas.h"
#include "fenetre_repas/champ_ajout.h"
#include "plateforme/application.h"
#include "plateforme/locale.h"
#include "plateforme/modele_lignes.h"
#include "plateforme/texte_qt.h"
#include "plateforme/vue_lignes.h"
#include "repas/etat_repas.h"

// Shows the current meal as an editable table, with a field to add foods above it and buttons to
// balance, undo and remove below. Adding, editing and removing all set the grams of one food
// through AppliqueGrammes, which changes the shared meal and signals it, without touching the
// rows. The repaint that follows reaches Rafraichit, which rebuilds the rows from TableauRepas.
// The last row is the total, so the last food is at rowCount() - 2. This pointer holds the one
// window, made by MontreFenetreRepas when first asked for.
TFenetreRepas *FenetreRepas = nullptr;

namespace {

// Rafraichit must list its headers and its cells in this same order and number; this column is the
// one that can be edited and where the cursor goes after an entry.
constexpr int kColonneGrammes = 1;
constexpr int kColonnes = 7;
// Every change of one food goes through the same state and refresh as a step.
// Each can be taken back with Défaire.
void AppliqueGrammes(QObject *Sender, const std::string &nom, float grammes) {
    // Signals only when the meal really changed, which saves a repaint when the grams are the
    // same. Removing a food goes this way too, with 0 grams.
    if (FixeGrammesAnnulable(nom, grammes, EnModeChoix()))
        SignaleRepasChange(Sender);
}

} // namespace

// ---- Window ---------------------------------------------------------------------------------

TFenetreRepas::TFenetreRepas(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Repas"));
    setFont(PoliceDesFenetres());
    resize(560, 360);

    AlimentAjoute = new QLineEdit(this);
    AlimentAjoute->setObjectName(QStringLiteral("AlimentAjoute"));
    // Text validated in the field itself takes the same path as a click on the button beside it.
    champAjout = new TChampAjout(AlimentAjoute, [this](const QString &texte) { Ajoute(texte); });
    BoutonAjoute = new QPushButton(this);
    BoutonAjoute->setObjectName(QStringLiteral("BoutonAjoute"));
    BoutonAjoute->setAutoDefault(false);

    TableRepas = new TVueLignes(this);
    TableRepas->setObjectName(QStringLiteral("TableRepas"));
    ModeleRepas = new TModeleLignes(kColonnes, TableRepas);
    for (int c = 1; c < kColonnes; ++c)
        ModeleRepas->FixeAlignement(c, Qt::AlignRight | Qt::AlignVCenter);
    // Enter on a cell left as it was goes on to the next food all the same.
    ModeleRepas->FixeModification([this](int ligne, int, const QString &texte, bool) {
        // The answer is yes even for text that is not a number: the reading is put off by
        // GrammesTapes, and a refusal shows later, as a message and a refreshed table.
        GrammesTapes(ligne, texte);
        return true;
    });
    TableRepas->setModel(ModeleRepas);
    TableRepas->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableRepas->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing on the selected row opens the cell at once, so a column of grams can be filled
    // without a double click.
    TableRepas->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    TableRepas->verticalHeader()->hide();
    // The row height follows the font, which is why setFont comes first in this constructor.
    TableRepas->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    TableRepas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < kColonnes; ++c)
        TableRepas->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // A filter sees a key before the table does, which lets Delete remove the food before the
    // table can act on it.
    TableRepas->installEventFilter(this);

    BoutonRetire = new QPushButton(this);
    BoutonRetire->setObjectName(QStringLiteral("BoutonRetire"));
    BoutonRetire->setAutoDefault(false);
    BoutonDefait = new QPushButton(this);
    BoutonDefait->setObjectName(QStringLiteral("BoutonDefait"));
    BoutonDefait->setAutoDefault(false);
    BoutonEquilibre = new QPushButton(this);
    BoutonEquilibre->setObjectName(QStringLiteral("BoutonEquilibre"));
    BoutonEquilibre->setAutoDefault(false);
    auto *defait = new QShortcut(QKeySequence::Undo, this);
    // Limits Ctrl+Z to this window and its children, so the main window's own use of the key is
    // left alone.
    defait->setContext(Qt::WidgetWithChildrenShortcut);
    connect(defait, &QShortcut::activated, this, [this] { Defait(); });
    MessageRepas = new QLabel(this);
    MessageRepas->setObjectName(QStringLiteral("MessageRepas"));
    MessageRepas->setWordWrap(true);

    auto *ajout = new QHBoxLayout;
    ajout->addWidget(AlimentAjoute, 1);
    ajout->addWidget(BoutonAjoute);
    auto *bas = new QHBoxLayout;
    bas->addWidget(MessageRepas, 1);
    bas->addWidget(BoutonEquilibre);
    bas->addWidget(BoutonDefait);
    bas->addWidget(BoutonRetire);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(ajout);
    disposition->addWidget(TableRepas, 1);
    disposition->addLayout(bas);

    // The message of a refusal goes at the next key.
    connect(AlimentAjoute, &QLineEdit::textEdited, MessageRepas, &QLabel::clear);
    connect(BoutonAjoute, &QPushButton::clicked, this, [this] { Ajoute(AlimentAjoute->text()); });
    connect(BoutonRetire, &QPushButton::clicked, this, [this] { RetireLigne(LigneCourante()); });
    connect(BoutonDefait, &QPushButton::clicked, this, [this] { Defait(); });
    connect(BoutonEquilibre, &QPushButton::clicked, this, [this] { DemandeEquilibreRepas(this); });
    // The table follows every repaint of the main window while it is shown.
    InscritSuiviDuRepas(this, [this] {
        // A hidden window does no work at a repaint; showEvent catches up when it is shown again.
        if (isVisible())
            Rafraichit();
    });
    // Its rows and texts come when it is first shown.
}

// The main window is the parent and may delete this one. Clearing the pointer lets
// MontreFenetreRepas build another instead of using a dead one.
TFenetreRepas::~TFenetreRepas() {
    if (FenetreRepas == this)
        FenetreRepas = nullptr;
}

void TFenetreRepas::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Only when shown by the program: the platform's own show events come while a cell may be
    // open for typing.
    if (event->spontaneous())
        return;
    // Opened again, the window starts afresh: a text refused before and its message are gone.
    AlimentAjoute->clear();
    // Needed besides the line above: clearing the field by program does not emit textEdited, the
    // signal that wipes the message when the user types.
    MessageRepas->clear();
    Rafraichit();
    AlimentAjoute->setFocus();
}

// Sets the fixed texts again along with the rows, so that a change of language or unit shows
// without the window being built anew. It can run at any time, and keeps the current row as best
// it can.
void TFenetreRepas::Rafraichit() {
    setWindowTitle(SelonLangue("Repas", "Meal"));
    AppliqueAccessibles(this, AccessiblesRepas());
    BoutonAjoute->setText(SelonLangue("Ajouter", "Add"));
    BoutonRetire->setText(SelonLangue("Retirer", "Remove"));
    BoutonDefait->setText(SelonLangue("&Défaire", "&Undo"));
    BoutonDefait->setToolTip(SelonLangue("Reprend le dernier changement du repas (Ctrl+Z)",
                                         "Takes back the meal's last change (Ctrl+Z)"));
    BoutonEquilibre->setText(SelonLangue("É&quilibrer…", "&Balance…"));
    BoutonEquilibre->setToolTip(SelonLangue("Propose les grammes qui équilibrent ce repas",
                                            "Proposes the grams that balance this meal"));
    BoutonDefait->setEnabled(PeutAnnulerRepas());
    // Read from the meal rather than from the table, which has a total row even when there is no
    // food.
    BoutonEquilibre->setEnabled(!TableauRepas.empty());
    AlimentAjoute->setPlaceholderText(
        SelonLangue("beurre doux 10, 2 tranches pain blanc… puis Entrée (nom seul : 1 portion "
                    "ou 100 g)",
                    "unsalted butter 10, 2 slices white bread… then Enter (name alone: 1 "
                    "portion or 100 g)"));
    ModeleRepas->FixeEntetes({SelonLangue("Aliment", "Food"), SelonLangue("Grammes", "Grams"),
                              VersQString(TAliment::UniteEnergie()), QStringLiteral("G"),
                              QStringLiteral("P"), QStringLiteral("L"),
                              SelonLangue("Fibres g", "Fibre g")});

    champAjout->FixeNoms(TableauDisponibles);

    // The total of the rows shown, summed as the report sums them.
    const auto lignes = LignesTable(TableauRepas, TotalGroupe(TableauRepas, tous_les_groupes),
                                    DepuisQStringApprox(SelonLangue("Total", "Total")),
                                    SeparateurDecimalLocal(), PortionsDe, FibresDe);
    // A cell showing its text already keeps it: a switch of unit changes one column of the rows.
    const std::vector<TLigneAffichee> &montrees = ModeleRepas->Lignes();
    // `montrees` refers to the rows the model holds now, so the new ones are built completely
    // before FixeLignes replaces them.
    std::vector<TLigneAffichee> affichees;
    affichees.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const TLigneTable &l = lignes[i];
        // In the order of the headers above; swapping two entries would put figures under the
        // wrong title without any error.
        const std::string *textes[kColonnes] = {&l.libelle,  &l.grammes,  &l.energie, &l.glucides,
                                                &l.protides, &l.lipides, &l.fibres};
        QStringList cellules;
        cellules.reserve(kColonnes);
        // The table may have had fewer rows or cells before; a cell without a predecessor is
        // converted from its text alone.
        for (int c = 0; c < kColonnes; ++c)
            cellules << (i < montrees.size() && c < montrees[i].cellules.size()
                             ? VersQString(*textes[c], montrees[i].cellules[c])
                             : VersQString(*textes[c]));
        // The third value is a mask of the columns open to editing: 1u << 1 = 2 for a food, its
        // grams only, and 0 for the total. The last is the food's name as bytes, which NomDeLigne
        // reads back; the label shown is a separate text and does not serve as a key. The total
        // has no name.
        affichees.push_back({std::move(cellules), l.total, l.total ? 0u : 1u << kColonneGrammes,
                             l.total ? QVariant() : QVariant(QByteArray::fromStdString(l.nom))});
    }
    // Both are read before the rows are replaced, since the current cell may not survive that.
    const int ligneCourante = LigneCourante();
    const int colonneCourante = TableRepas->currentIndex().column();
    ModeleRepas->FixeLignes(std::move(affichees));
    MesureColonnesAuContenu(TableRepas);
    const int nombre = ModeleRepas->rowCount();
    // When the last of four foods, row 3, is removed, four rows remain with the total, and min(3,
    // 4 - 2) puts the cursor on row 2, the new last food. With the total alone there is nothing to
    // select.
    if (ligneCourante >= 0 && nombre > 1)
        TableRepas->setCurrentIndex(
            ModeleRepas->index(std::min(ligneCourante, nombre - 2), std::max(colonneCourante, 0)));
}

// Empty for the total and for a row that does not exist, such as the -1 of LigneCourante. Callers
// take an empty name as "no food here" and do nothing.
std::string TFenetreRepas::NomDeLigne(int ligne) const {
    const QVariant nom = ModeleRepas->index(ligne, 0).data(Qt::UserRole);
    return nom.isValid() ? nom.toByteArray().toStdString() : std::string();
}

int TFenetreRepas::LigneCourante() const {
    const QModelIndex courant = TableRepas->currentIndex();
    return courant.isValid() ? courant.row() : -1;
}

// Called while the table is still closing the cell's editor. Queued, the change and the refresh it
// brings wait until that is over, instead of replacing the rows under an open editor. The row and
// text are copied for that reason, and Qt drops the call if the window is gone by then.
void TFenetreRepas::GrammesTapes(int ligne, const QString &texte) {
    QMetaObject::invokeMethod(
        this,
        [this, ligne, texte] {
            if (TapeGrammes(ligne, texte)) {
                // Counted after the change, since the refresh may have altered the number of rows.
                // With three foods, an entry on row 0 moves to row 1, and one on row 2 stays there
                // rather than going to the total.
                const int derniere = ModeleRepas->rowCount() - 2;
                if (derniere >= 0)
                    TableRepas->setCurrentIndex(
                        ModeleRepas->index(std::min(ligne + 1, derniere), kColonneGrammes));
            }
        },
        Qt::QueuedConnection);
}

void TFenetreRepas::Refuse(const QString &texte) {
    MessageRepas->setText(texte);
}

// True only when the food was added, which also empties the field. A refusal keeps the text so
// that it can be corrected.
bool TFenetreRepas::Ajoute(const QString &texte) {
    const TPhraseRepas phrase = champAjout->Comprend(texte);
    switch (phrase.etat) {
    case TPhraseRepas::Vide:
        return false;
    case TPhraseRepas::Comprise: {
        // Held as a copy: AppliqueGrammes sets off a refresh, which gives champAjout its names
        // again while this one is in use.
        const std::string nom = champAjout->Nom(phrase.position);
        const auto dejaLa = TableauRepas.find(nom);
        // The grams typed are added to those already in the meal: 20 g of butter and an entry of
        // 10 make 30 g. Looking the food up with find avoids creating an entry for one that is
        // absent.
        const float avant = dejaLa == TableauRepas.end() ? 0.0f : dejaLa->second.quantite;
        MessageRepas->clear();
        AlimentAjoute->clear();
        AppliqueGrammes(this, nom, avant + static_cast<float>(phrase.grammes));
        return true;
    }
    case TPhraseRepas::Ambigue:
        // The ranked answers open; the user picks one, nothing is added yet.
        Refuse(SelonLangue("Plusieurs aliments répondent à « %1 » : choisissez-en un dans la "
                           "liste (flèches, puis Entrée).",
                           "Several foods answer \u201c%1\u201d: pick one in the list (arrow "
                           "keys, then Enter).")
                   .arg(VersQString(phrase.texteAliment)));
        // Once the key that asked has gone through: the list closes on Enter itself.
        QMetaObject::invokeMethod(
            champAjout, [this, texte, phrase] { champAjout->Propose(texte, phrase); },
            Qt::QueuedConnection);
        // Leaves here without selecting the text, because the list about to open works from it.
        return false;
    case TPhraseRepas::Quantite: {
        const std::string &nom = champAjout->Nom(phrase.position);
        Refuse(SelonLangue("« %1 » : la quantité n'est ni des grammes (Beurre 10) ni une portion "
                           "de « %2 » (%3).",
                           "\u201c%1\u201d: the quantity is neither grams (Butter 10) nor a "
                           "portion of \u201c%2\u201d (%3).")
                   .arg(texte, VersQString(nom), TextePortions(nom)));
        // Goes on to the selection at the end, as an unknown name does.
        break;
    }
    case TPhraseRepas::Inconnue:
        Refuse(SelonLangue("« %1 » ne nomme aucun aliment de la table (suivi ou précédé, au "
                           "besoin, de grammes ou de portions).",
                           "\u201c%1\u201d names no food of the table (followed or preceded, if "
                           "need be, by grams or portions).")
                   .arg(texte));
        break;
    }
    // Typing again replaces the refused text.
    AlimentAjoute->selectAll();
    return false;
}

bool TFenetreRepas::TapeGrammes(int ligne, const QString &texte) {
    const std::string nom = NomDeLigne(ligne);
    // The total row has no name, so nothing typed there can reach the meal.
    if (nom.empty())
        return false;
    const auto grammes = LitGrammes(DepuisQStringApprox(texte), SeparateurDecimalLocal());
    if (!grammes) {
        Refuse(SelonLangue("« %1 » n'est pas un nombre de grammes : rien n'a changé.",
                           "\u201c%1\u201d is not a number of grams: nothing changed.")
                   .arg(texte));
        // Puts the meal's own grams back in the cell in place of the refused text; no signal will
        // do it, as the meal did not change. False also keeps the cursor from moving on.
        Rafraichit();
        return false;
    }
    MessageRepas->clear();
    AppliqueGrammes(this, nom, *grammes);
    return true;
}

// When nothing could be undone no repaint is asked for, so the window refreshes itself and the
// state of the Undo button is brought up to date.
void TFenetreRepas::Defait() {
    // A change shows here through the repaint it asks for.
    if (AnnuleChangementRepas(EnModeChoix()))
        SignaleRepasChange(this);
    else
        Rafraichit();
}

// Safe to call with no row selected or on the total, which both give an empty name. Being a change
// of grams to 0, a removal can be undone like any other.
void TFenetreRepas::RetireLigne(int ligne) {
    const std::string nom = NomDeLigne(ligne);
    if (!nom.empty())
        AppliqueGrammes(this, nom, 0);
}

void TFenetreRepas::keyPressEvent(QKeyEvent *event) {
    // Closing only hides the window: it is kept, and MontreFenetreRepas shows the same one again.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TFenetreRepas::eventFilter(QObject *objet, QEvent *event) {
    // Keys reach the table itself only while no cell is being edited.
    if (objet == TableRepas && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The key is consumed even when no food is selected, so the table does not get to
        // interpret it.
        RetireLigne(LigneCourante());
        return true;
    }
    return QWidget::eventFilter(objet, event);
}

void MontreFenetreRepas(QWidget *principale) {
    // Built once, then reused, so it is placed only the first time and stays where the user moved
    // it afterwards.
    if (!FenetreRepas) {
        FenetreRepas = new TFenetreRepas(principale);
        // First shown beside the main window, which it does not hide.
        FenetreRepas->move(principale->frameGeometry().topRight() + QPoint(8, 0));
    }
    FenetreRepas->show();
    // For a window already visible, show does nothing; raising and activating it are what bring it
    // to the front.
    FenetreRepas->raise();
    FenetreRepas->activateWindow();
}
