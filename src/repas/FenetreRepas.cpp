/*
 * Shows the meal being composed in a window of its own, where foods are added by a typed line,
 * grams are edited in a table and rows are removed. The meal lives in shared globals such as
 * TableauRepas and TotalRepas; the table is only a picture of them, made anew by Rafraichit. Edits
 * by hand meet in AppliqueGrammes, which has FixeGrammes change that state and then, if something
 * changed, has the main window show it. Opening a meal file instead builds a whole new meal aside
 * and swaps it in once the file has been read without fault. The commands at the end connect menu
 * entries to the window, the meal files and the dialog that turns the meal into a food.
 */
#include "repas/FenetreRepas.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Nutrigon1.h"
#include "app/ajouts.h"
#include "app/fenetres.h"
#include "app/rafraichissement.h"
#include "etat/langue.h"
#include "model/groupes.h"
#include "plateforme/application.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "systeme/sauvegarde.h"
#include "plateforme/texte_qt.h"
#include "repas/etat_repas.h"
#include "repas/format_repas.h"
#include "repas/recette.h"
#include "saisie/saisie.h"

// Null until MontreFenetreRepas first needs the window, and null again once that window is
// destroyed, so it is tested before use.
TFenetreRepas *FenetreRepas = nullptr;

namespace {

// The only column whose cells can be edited, and the one that has the delegate.
constexpr int kColonneGrammes = 1;
// Must equal the number of headings and of entries in `textes` in Rafraichit: the loop there
// indexes `textes` up to this count and would read past its end if only this number grew.
constexpr int kColonnes = 6;
// Beyond this a file is not a meal of ours.
constexpr qint64 kTailleMaxRepas = 16 * 1024 * 1024;

// Path of the last meal opened or saved, empty before the first. Callers assign through the
// reference, and only after success, so a failed command does not change the name proposed next.
QString &DernierRepas() {
    static QString chemin;
    return chemin;
}

// Every change of one food goes through the same state and refresh as a step.
void AppliqueGrammes(const std::string &nom, float grammes) {
    // Whether a choice is under way is read from the state of a button, so enabling or disabling
    // Modif elsewhere changes what FixeGrammes is told here.
    const bool modeChoix = Form1->Modif->isEnabled();
    if (FixeGrammes(
            {TableauRepas, AlimentChoisi, TotalRepas, TotalAvantChoix, ResteRepas, modeChoix},
            TableauDisponibles, nom, grammes))
        MontreRepasChange(Form1);
}

// The grams typed in a cell reach the meal once the editor has closed, as the rows are then
// made anew.
class TDelegueGrammes : public QStyledItemDelegate {
public:
    // The window is also the QObject parent: a table does not own its delegates, and this way the
    // delegate is deleted with the window it points to.
    explicit TDelegueGrammes(TFenetreRepas *fenetre)
        : QStyledItemDelegate(fenetre), fenetre(fenetre) {}
    // Writes nothing to the model. The text goes to TapeGrammes, and the cell shows a new amount
    // only when the table is refilled from the meal.
    void setModelData(QWidget *editeur, QAbstractItemModel *,
                      const QModelIndex &index) const override {
        const auto *champ = qobject_cast<QLineEdit *>(editeur);
        if (!champ)
            return;
        // Text and row are copied now, since the editor and the index may no longer be valid when
        // the queued call runs.
        const QString texte = champ->text();
        const int ligne = index.row();
        // A local copy lets the lambda capture the window rather than the delegate. The window is
        // also the context of the queued call, so Qt drops the call if the window is destroyed
        // first.
        TFenetreRepas *f = fenetre;
        QMetaObject::invokeMethod(
            f,
            [f, ligne, texte] {
                // After a refusal the current cell does not move on, so the same food can be typed
                // again.
                if (f->TapeGrammes(ligne, texte)) {
                    // On to the next food, ready to be typed into.
                    const int derniere = f->TableRepas->rowCount() - 2;
                    // The last row is the total, so the last food is at rowCount - 2. With three
                    // foods there are four rows: after row 0 comes row 1, and after row 2 the cell
                    // stays at min(3, 2) = 2. With the total alone, -1 means there is nowhere to
                    // go.
                    if (derniere >= 0)
                        f->TableRepas->setCurrentCell(std::min(ligne + 1, derniere),
                                                      kColonneGrammes);
                }
            },
            Qt::QueuedConnection);
    }

private:
    TFenetreRepas *fenetre;
};

QIcon IconeRepas() {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are given on a 16 by 16 grid and doubled to fill the 32 pixels. Later ellipses
    // cover earlier ones, so the order is plate, hollow, then the two foods.
    p.scale(2, 2);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 3.5, 13, 10));
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(QRectF(4, 5.5, 8, 6));
    p.setBrush(QColor(120, 180, 60));
    p.drawEllipse(QRectF(5, 6.5, 3.5, 3));
    p.setBrush(QColor(220, 140, 40));
    p.drawEllipse(QRectF(7.5, 8, 3.5, 3));
    return QIcon(image);
}

// The active window is the parent, so a refusal raised while the recipe dialog is open belongs to
// that dialog and not to the main window behind it.
void Message(const QString &texte) {
    MessageBox(QApplication::activeWindow(), texte, QCoreApplication::applicationName(), MB_OK);
}

// Faults of the file as a whole return a full sentence at once. Faults of one row only set
// `raison`, without a full stop, and the last line adds the row number and the punctuation.
QString PourquoiAbime(const TLectureRepas &lecture) {
    QString raison;
    switch (lecture.erreur) {
    case TErreurRepas::Vide:
        return SelonLangue("le fichier est vide.", "the file is empty.");
    case TErreurRepas::Version:
        return SelonLangue("sa première ligne n'est pas « %1 » : ce n'est pas un repas de "
                           "Nutrigon, ou d'une autre version.",
                           "its first line is not \u201c%1\u201d: it is not a Nutrigon meal, or "
                           "one of another version.")
            .arg(QString::fromUtf8(kVersionRepas.data(), kVersionRepas.size()));
    case TErreurRepas::Entete:
        return SelonLangue("sa deuxième ligne n'est pas « %1 ».",
                           "its second line is not \u201c%1\u201d.")
            .arg(QString::fromUtf8(kEnteteRepas.data(), kEnteteRepas.size()));
    case TErreurRepas::Separateur:
        raison = SelonLangue("il n'y a pas de « ; » entre le nom et les grammes",
                             "there is no \u201c;\u201d between the name and the grams");
        break;
    case TErreurRepas::Nom:
        raison = SelonLangue("le nom est vide, trop long ou hors du jeu de caractères Windows-1252",
                             "the name is empty, too long or outside the Windows-1252 "
                             "character set");
        break;
    case TErreurRepas::Grammes:
        raison = SelonLangue("les grammes ne sont pas un nombre positif raisonnable",
                             "the grams are not a reasonable positive number");
        break;
    case TErreurRepas::Double:
        raison =
            SelonLangue("cet aliment est déjà nommé plus haut", "this food is already named above");
        break;
    // Not reached from OuvreRepas, which asks for a reason only after a fault.
    case TErreurRepas::Aucune:
        break;
    }
    return SelonLangue("ligne %1 : %2.", "line %1: %2.").arg(lecture.ligne).arg(raison);
}

// Made anew for each command, so the language and the proposed name are current. The folder is
// that of the main window's own file; the name is the last meal's path, or a default one until a
// meal has been opened or saved.
TDialogueFichier DialogueRepas(TDialogueFichier::Sorte sorte) {
    TDialogueFichier dialogue(sorte, Form1);
    dialogue.DefaultExt = QStringLiteral("repas");
    dialogue.Filter = SelonLangue("Repas|*.repas", "Meals|*.repas");
    dialogue.InitialDir = QFileInfo(Form1->NomFichier).absolutePath();
    dialogue.FileName =
        DernierRepas().isEmpty() ? SelonLangue("Repas.repas", "Meal.repas") : DernierRepas();
    return dialogue;
}

// Asks a name and a group, and adds the meal as a food; the dialog stays while refused.
void DemandeRecette() {
    // An empty meal is refused before a name is asked for. AjouteRepasCommeAliment makes the same
    // test before it looks at its arguments, so the blank name and group 0 never matter.
    if (!RecetteDuRepas(TableauRepas, tous_les_groupes)) {
        AjouteRepasCommeAliment(QString(), 0); // says why
        return;
    }
    QDialog dialogue(Form1);
    dialogue.setObjectName(QStringLiteral("DialogueRecette"));
    dialogue.setWindowTitle(SelonLangue("Le repas comme aliment", "The meal as a food"));
    auto *nom = new QLineEdit(&dialogue);
    nom->setObjectName(QStringLiteral("NomRecette"));
    auto *groupe = new QComboBox(&dialogue);
    groupe->setObjectName(QStringLiteral("GroupeRecette"));
    Tgroupes groupes;
    // AjouteRepasCommeAliment casts the index in this list straight back to groupe_d_aliment, so
    // sorting, skipping or inserting entries here would put the food in another group.
    for (int g = aliments_protidiques; g <= sucres; ++g)
        groupe->addItem(VersQString(groupes.NomDuGroupe(static_cast<groupe_d_aliment>(g))));
    auto *boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
    auto *disposition = new QFormLayout(&dialogue);
    disposition->addRow(SelonLangue("Nom", "Name"), nom);
    disposition->addRow(SelonLangue("Groupe", "Group"), groupe);
    disposition->addRow(boutons);
    // Capturing by reference holds because exec runs until the dialog closes, while these locals
    // still exist. Only a successful addition accepts; after a refusal the typed name remains to
    // be corrected.
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, [&] {
        if (AjouteRepasCommeAliment(nom->text(), groupe->currentIndex()))
            dialogue.accept();
    });
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    dialogue.exec();
}

} // namespace

// ---- Window ---------------------------------------------------------------------------------

TFenetreRepas::TFenetreRepas(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Repas"));
    // Set before the table is built: the row height is worked out from this font's metrics, and
    // the bold font of the total row derives from it.
    setFont(PoliceDesFenetres());
    resize(440, 360);

    AlimentAjoute = new QLineEdit(this);
    AlimentAjoute->setObjectName(QStringLiteral("AlimentAjoute"));
    // The list starts empty and is filled by Rafraichit, which casts the completer's model back to
    // QStringListModel; another kind of model here would break that cast.
    auto *completion = new QCompleter(new QStringListModel(AlimentAjoute), AlimentAjoute);
    completion->setCaseSensitivity(Qt::CaseInsensitive);
    AlimentAjoute->setCompleter(completion);
    BoutonAjoute = new QPushButton(this);
    BoutonAjoute->setObjectName(QStringLiteral("BoutonAjoute"));
    BoutonAjoute->setAutoDefault(false);

    TableRepas = new QTableWidget(0, kColonnes, this);
    TableRepas->setObjectName(QStringLiteral("TableRepas"));
    TableRepas->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableRepas->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets a digit typed on a grams cell open its editor at once, which makes moving
    // down the column after each entry useful. Other cells lack the editable flag, so these
    // triggers do nothing there.
    TableRepas->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    TableRepas->setItemDelegateForColumn(kColonneGrammes, new TDelegueGrammes(this));
    TableRepas->verticalHeader()->hide();
    TableRepas->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    TableRepas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < kColonnes; ++c)
        TableRepas->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Lets eventFilter see the Delete key before the table handles it.
    TableRepas->installEventFilter(this);

    BoutonRetire = new QPushButton(this);
    BoutonRetire->setObjectName(QStringLiteral("BoutonRetire"));
    BoutonRetire->setAutoDefault(false);
    MessageRepas = new QLabel(this);
    MessageRepas->setObjectName(QStringLiteral("MessageRepas"));
    MessageRepas->setWordWrap(true);

    auto *ajout = new QHBoxLayout;
    ajout->addWidget(AlimentAjoute, 1);
    ajout->addWidget(BoutonAjoute);
    auto *bas = new QHBoxLayout;
    bas->addWidget(MessageRepas, 1);
    bas->addWidget(BoutonRetire);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(ajout);
    disposition->addWidget(TableRepas, 1);
    disposition->addLayout(bas);

    connect(AlimentAjoute, &QLineEdit::returnPressed, this,
            [this] { Ajoute(AlimentAjoute->text()); });
    connect(BoutonAjoute, &QPushButton::clicked, this, [this] { Ajoute(AlimentAjoute->text()); });
    connect(BoutonRetire, &QPushButton::clicked, this,
            [this] { RetireLigne(TableRepas->currentRow()); });
    // Comes last, as it writes to the widgets made above.
    Rafraichit();
}

// The main window is the parent and deletes this one with itself. Clearing the global keeps
// RafraichitFenetreRepas from following a dead pointer.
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
    // Changes made while the window was hidden were skipped by RafraichitFenetreRepas and are
    // caught up here.
    Rafraichit();
    AlimentAjoute->setFocus();
}

// Redoes the texts in the current language, the completion list and all the rows. Cells are
// replaced, not updated, so it must not run while one is open for typing. MessageRepas is left
// alone, so a refusal outlives the refresh.
void TFenetreRepas::Rafraichit() {
    setWindowTitle(SelonLangue("Repas", "Meal"));
    BoutonAjoute->setText(SelonLangue("Ajouter", "Add"));
    BoutonRetire->setText(SelonLangue("Retirer", "Remove"));
    AlimentAjoute->setPlaceholderText(SelonLangue("Aliment et grammes (Beurre 10), puis Entrée",
                                                  "Food and grams (Butter 10), then Enter"));
    TableRepas->setHorizontalHeaderLabels(
        {SelonLangue("Aliment", "Food"), SelonLangue("Grammes", "Grams"),
         VersQString(TAliment::UniteEnergie()), QStringLiteral("G"), QStringLiteral("P"),
         QStringLiteral("L")});

    QStringList noms;
    noms.reserve(static_cast<qsizetype>(TableauDisponibles.size()));
    for (const auto &entree : TableauDisponibles)
        noms << VersQString(entree.first);
    // Replacing the list resets the model and disturbs suggestions being shown, so it is done only
    // when the names differ.
    auto *modele = static_cast<QStringListModel *>(AlimentAjoute->completer()->model());
    if (modele->stringList() != noms)
        modele->setStringList(noms);

    // The total of the rows shown, summed as the report sums them.
    const auto lignes =
        LignesTable(TableauRepas, TotalGroupe(TableauRepas, tous_les_groupes),
                    DepuisQStringApprox(SelonLangue("Total", "Total")), SeparateurDecimalLocal());
    // The current cell is noted before the rows change, to be restored at the end.
    const int ligneCourante = TableRepas->currentRow();
    const int colonneCourante = TableRepas->currentColumn();
    // Until the function returns, the table emits no signals of its own for the refill or for
    // restoring the current cell.
    const QSignalBlocker bloque(TableRepas);
    TableRepas->setRowCount(static_cast<int>(lignes.size()));
    for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
        const auto &l = lignes[static_cast<std::size_t>(r)];
        // The last row is taken as the total; NomDeLigne and the rowCount - 2 limits depend on
        // that position.
        const bool total = r + 1 == static_cast<int>(lignes.size());
        // Same order as the headings.
        const std::string *textes[] = {&l.nom,      &l.grammes,  &l.energie,
                                       &l.glucides, &l.protides, &l.lipides};
        for (int c = 0; c < kColonnes; ++c) {
            auto *cellule = new QTableWidgetItem(VersQString(*textes[c]));
            Qt::ItemFlags drapeaux = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == kColonneGrammes && !total)
                drapeaux |= Qt::ItemIsEditable;
            cellule->setFlags(drapeaux);
            if (c > 0)
                cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (total) {
                QFont gras = font();
                gras.setBold(true);
                cellule->setFont(gras);
            }
            // Keeps the name's own bytes beside the displayed text, so an edit finds the food by
            // its exact name without converting back from QString. The total row gets none, which
            // is how NomDeLigne tells it from a food.
            if (c == 0 && !total)
                cellule->setData(Qt::UserRole, QByteArray::fromStdString(l.nom));
            // The table takes ownership of the cell and deletes the one it replaces.
            TableRepas->setItem(r, c, cellule);
        }
    }
    // Goes back to the same row, or to the last food if the rows are now fewer: with row 2 current
    // and three foods reduced to two, min(2, 1) gives row 1. The total never becomes current this
    // way, and a missing column (-1) becomes 0.
    if (ligneCourante >= 0 && TableRepas->rowCount() > 1)
        TableRepas->setCurrentCell(std::min(ligneCourante, TableRepas->rowCount() - 2),
                                   std::max(colonneCourante, 0));
}

// Empty for no row (-1), a row past the end and the total, so callers need only test for an empty
// name.
std::string TFenetreRepas::NomDeLigne(int ligne) const {
    const QTableWidgetItem *cellule = ligne >= 0 ? TableRepas->item(ligne, 0) : nullptr;
    if (!cellule || !cellule->data(Qt::UserRole).isValid())
        return {};
    return cellule->data(Qt::UserRole).toByteArray().toStdString();
}

// The text stays until Ajoute or TapeGrammes next accepts an entry. Callers report the failure
// themselves by returning false.
void TFenetreRepas::Refuse(const QString &texte) {
    MessageRepas->setText(texte);
}

// On a refusal the typed line stays in the field to be corrected; it is cleared only once
// understood.
bool TFenetreRepas::Ajoute(const QString &texte) {
    const auto ajout =
        AnalyseAjout(DepuisQStringApprox(texte), TableauDisponibles, SeparateurDecimalLocal());
    if (!ajout) {
        Refuse(SelonLangue("« %1 » ne nomme aucun aliment de la table (suivi, au besoin, "
                           "d'une espace et des grammes).",
                           "\u201c%1\u201d names no food of the table (followed, if need be, "
                           "by a space and the grams).")
                   .arg(texte));
        return false;
    }
    // AppliqueGrammes sets an amount rather than adding to it, so what is already there is added
    // first: 20 g of butter in the meal and "Butter 10" typed give 30 g.
    const auto dejaLa = TableauRepas.find(ajout->nom);
    const float avant = dejaLa == TableauRepas.end() ? 0.0f : dejaLa->second.quantite;
    MessageRepas->clear();
    AlimentAjoute->clear();
    AppliqueGrammes(ajout->nom, avant + ajout->grammes);
    return true;
}

// Unlike Ajoute, the number typed replaces the old amount. A row that no longer names a food,
// which can happen as the call is queued, is ignored without a message.
bool TFenetreRepas::TapeGrammes(int ligne, const QString &texte) {
    const std::string nom = NomDeLigne(ligne);
    if (nom.empty())
        return false;
    const auto grammes = LitGrammes(DepuisQStringApprox(texte), SeparateurDecimalLocal());
    if (!grammes) {
        Refuse(SelonLangue("« %1 » n'est pas un nombre de grammes : rien n'a changé.",
                           "\u201c%1\u201d is not a number of grams: nothing changed.")
                   .arg(texte));
        // Shows the meal's own amounts again, the refusal staying below the table.
        Rafraichit();
        return false;
    }
    MessageRepas->clear();
    AppliqueGrammes(nom, *grammes);
    return true;
}

// Removal is an amount of 0, so it follows the same path as an edit. No current row, or the total,
// does nothing.
void TFenetreRepas::RetireLigne(int ligne) {
    const std::string nom = NomDeLigne(ligne);
    if (!nom.empty())
        AppliqueGrammes(nom, 0);
}

// Gets the keys that the focused child left unhandled, so Escape in an open cell can cancel the
// typing first. Closing only hides the window, which MontreFenetreRepas can show again.
void TFenetreRepas::keyPressEvent(QKeyEvent *event) {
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
        // Returning true keeps the table from handling the key as well.
        RetireLigne(TableRepas->currentRow());
        return true;
    }
    return QWidget::eventFilter(objet, event);
}

// A hidden window is skipped, since showEvent refreshes it when it comes back.
void RafraichitFenetreRepas() {
    if (FenetreRepas && FenetreRepas->isVisible())
        FenetreRepas->Rafraichit();
}

void MontreFenetreRepas() {
    if (!FenetreRepas) {
        // Made once and then kept, so the position set here applies only the first time and a
        // window the user has moved stays where it was put.
        FenetreRepas = new TFenetreRepas(Form1);
        // First shown beside the main window, which it does not hide.
        FenetreRepas->move(Form1->frameGeometry().topRight() + QPoint(8, 0));
    }
    // Showing a hidden window refreshes it through showEvent. For one already open, the next two
    // calls bring it to the front.
    FenetreRepas->show();
    FenetreRepas->raise();
    FenetreRepas->activateWindow();
}

// ---- Commands -------------------------------------------------------------------------------

bool OuvreRepas(const QString &chemin) {
    // Only for the messages; the file is opened with the path as given.
    const QString nom = QDir::toNativeSeparators(chemin);
    QFile fichier(chemin);
    QByteArray octets;
    bool lu = fichier.open(QIODevice::ReadOnly);
    if (lu && fichier.size() > kTailleMaxRepas) {
        Message(SelonLangue("Le repas « %1 » n'a pas été ouvert : le fichier est trop grand "
                            "pour être un repas.",
                            "The meal \u201c%1\u201d was not opened: the file is too large to be "
                            "a meal.")
                    .arg(nom));
        return false;
    }
    if (lu) {
        // The read is bounded as well as the size tested above, so a file that yields more than
        // its reported size cannot fill the memory.
        octets = fichier.read(kTailleMaxRepas + 1);
        // Tells a failed read from an empty file: the latter is no error here and goes on to
        // LitRepas.
        lu = fichier.error() == QFileDevice::NoError;
    }
    if (!lu) {
        // Both values go in one arg call, so a file name that itself contains "%2" is not filled
        // in with the error text, as it would be with chained calls.
        Message(SelonLangue("Le repas « %1 » n'a pas pu être lu : %2",
                            "The meal \u201c%1\u201d could not be read: %2")
                    .arg(nom, fichier.errorString()));
        return false;
    }
    // The length is passed explicitly, so a zero byte in the file does not cut the text short.
    const TLectureRepas lecture =
        LitRepas(std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    // Nothing of the current meal has been touched yet, which is what the message promises.
    if (lecture.erreur != TErreurRepas::Aucune) {
        Message(SelonLangue("Le repas « %1 » n'a pas été ouvert, le repas en cours reste tel "
                            "quel. Le fichier est endommagé : %2",
                            "The meal \u201c%1\u201d was not opened; the current meal stays as it "
                            "was. The file is damaged: %2")
                    .arg(nom, PourquoiAbime(lecture)));
        return false;
    }

    // Built aside, so the current meal stays whole until the swap.
    TTableau_aliments repas;
    QStringList manquants;
    // A food missing from the table does not fail the opening; it is noted for the message at the
    // end. A food at 0 g is left out without a word.
    for (const auto &[aliment, grammes] : lecture.aliments) {
        const auto trouve = TableauDisponibles.find(aliment);
        if (trouve == TableauDisponibles.end()) {
            manquants << VersQString(aliment);
            continue;
        }
        if (grammes > 0) {
            // The file gives only names and grams; the rest comes from the food table as it is
            // now.
            TAliment a(*trouve);
            a.FixeQuantite(grammes);
            repas[aliment] = a.Contenu();
        }
    }
    // A new meal, as after a purge: its total is the meal before any choice.
    TableauRepas.swap(repas);
    // Computed after the swap, so it is the total of the new meal. The chosen food is emptied too,
    // as it belonged to the old one.
    TotalRepas = TotalGroupe(TableauRepas, tous_les_groupes);
    TotalAvantChoix = TotalRepas;
    AlimentChoisi = TAliment();
    DernierRepas() = chemin;
    // Called once the meal, its totals and the chosen food all agree, so that what these calls
    // read is the new state.
    AppliqueLangue(Form1, Traducteur::LangueCourante());
    Form1->ChoixAlimentExecute(Form1);
    MontreRepasChange(Form1);
    if (!manquants.isEmpty())
        Message(SelonLangue("Ces aliments du repas « %1 » manquent dans la table d'aliments et "
                            "n'ont pas été repris :\n%2",
                            "These foods of the meal \u201c%1\u201d are missing from the food "
                            "table and were left out:\n%2")
                    .arg(nom, manquants.join(QLatin1Char('\n'))));
    return true;
}

bool EnregistreRepas(const QString &chemin) {
    const std::string octets = EcritRepas(TableauRepas);
    // The failure message says an earlier file is unchanged; that promise rests on
    // EcritFichierTexte, and any other way of writing must keep it.
    const bool ecrit = EcritFichierTexte(QFile::encodeName(chemin).toStdString(), octets);
    if (!ecrit) {
        Message(SelonLangue("Le repas n'a pas pu être enregistré dans « %1 » ; un fichier qui "
                            "s'y trouvait est resté tel quel.",
                            "The meal could not be saved to \u201c%1\u201d; a file that was "
                            "there is unchanged.")
                    .arg(QDir::toNativeSeparators(chemin)));
        return false;
    }
    DernierRepas() = chemin;
    return true;
}

// The group is held within 0 to 6 before the cast, so the -1 of a list without a selection becomes
// 0.
bool AjouteRepasCommeAliment(const QString &nom, int groupe) {
    const auto recette =
        RecetteDuRepas(TableauRepas, static_cast<groupe_d_aliment>(std::clamp(groupe, 0, 6)));
    if (!recette) {
        Message(SelonLangue("Le repas est vide : il n'y a rien à ajouter comme aliment.",
                            "The meal is empty: there is nothing to add as a food."));
        return false;
    }
    if (const auto refus = NouveauNomRefuse(nom, TableauDisponibles)) {
        Message(*refus);
        return false;
    }
    // insert leaves an existing entry as it is, so a name already in the table would add nothing;
    // the name is checked just before for that reason.
    TableauDisponibles.insert({DepuisQStringApprox(nom), *recette});
    // Nothing here writes the food table to disk; only this flag records the change.
    Form1->TableModifiee = true;
    AppliqueLangue(Form1, Traducteur::LangueCourante());
    return true;
}

// Finds the menus by object name, so it must run after they have been created under these names.
void CreeCommandesRepas(TForm1 *fenetre) {
    auto *outils = fenetre->findChild<QMenu *>(QStringLiteral("MenuOutils"));
    auto *fichier = fenetre->findChild<QMenu *>(QStringLiteral("MenuFichier"));

    QAction *repas = AjouteCommande(
        outils, "Repas", {"Repas", "Meal"},
        {"Le repas, ses aliments et leurs grammes", "The meal, its foods and their grams"});
    repas->setIcon(IconeRepas());
    fenetre->ActionToolBar1->addAction(repas);
    QObject::connect(repas, &QAction::triggered, fenetre, [] { MontreFenetreRepas(); });

    QAction *recette = AjouteCommande(outils, "RepasEnAliment",
                                      {"Ajouter le repas comme aliment…", "Add meal as a food…"});
    QObject::connect(recette, &QAction::triggered, fenetre, [] { DemandeRecette(); });

    QAction *ouvre = AjouteCommande(fichier, "OuvreRepas", {"Ouvrir un repas…", "Open meal…"});
    // A cancelled dialog does nothing. The result of OuvreRepas is not needed, as it shows its own
    // messages.
    QObject::connect(ouvre, &QAction::triggered, fenetre, [] {
        TDialogueFichier dialogue = DialogueRepas(TDialogueFichier::Ouvrir);
        if (dialogue.Execute())
            OuvreRepas(dialogue.FileName);
    });
    QAction *enregistre =
        AjouteCommande(fichier, "EnregistreRepas", {"Enregistrer le repas…", "Save meal…"});
    QObject::connect(enregistre, &QAction::triggered, fenetre, [] {
        TDialogueFichier dialogue = DialogueRepas(TDialogueFichier::Enregistrer);
        if (dialogue.Execute())
            EnregistreRepas(dialogue.FileName);
    });
}
