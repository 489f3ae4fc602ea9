// The report window: its controls, its group choice, the list of the table shown for the screen
// and the totals under it.
#include "bilan/BilanRepas.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "etat/accessibles.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "model/groupes.h"
#include "plateforme/application.h"
#include "plateforme/controles.h"
#include "plateforme/locale.h"
#include "plateforme/placement.h"
#include "plateforme/texte_qt.h"

// Shows the foods of one table, narrowed to a food group, with their masses and shares totalled
// below. The table is borrowed through TableauBilan: FixeTableauBilan points it at the meal or the
// available foods, then RafraichitBilan rewrites the captions and lists it. A listing goes through
// Affiche_TableauExecute, which fills the list and then has CalculsExecute total the same table
// and group. Both read the group from the box at that moment, so the box must be set before they
// run. Closing the window reports back to the main window, which keeps the check mark in step.
TBilan *Bilan = nullptr;
// Not owned, and null until FixeTableauBilan sets it. The table changes in place under this
// pointer, so whoever changes it must ask for a new listing.
TTableau_aliments *TableauBilan = nullptr;

namespace {
// The report's outer size, its frame included.
constexpr QSize kTailleBilan(343, 320);
// The list at the window's design size, and the least it is ever given.
constexpr QRect kListeConception(8, 48, 313, 153);
constexpr QSize kListeMinimale(120, 40);

// For literals held in UTF-8, such as "Qté". The keys given to Traduit write their accents as
// single bytes instead (\xE9) and must not pass through here.
QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

TBilan::TBilan(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Bilan"));
    setWindowTitle(QStringLiteral("Bilan"));
    // The windows' font has about the widths of the classic dialog font: the names and the
    // captions of the printed summary keep within their columns.
    setFont(PoliceDesFenetres());
    // The frame is not known yet: the outer size stands for the inner one until it is.
    resize(kTailleBilan);
    move(336, 44);

    // The texts given here only hold the place: InitialisationExecute replaces the captions, and
    // CalculsExecute writes the two lines of totals. The object names are the ones
    // AccessiblesBilan lists, so a control renamed here must be renamed there too.
    const auto etiquette = [&](const char *nom, const char *texte, int x, int y, int largeur) {
        auto *e = new TEtiquette(QString(), this);
        PlaceControle(e, nom, x, y, largeur, kHauteurEtiquette);
        e->FixeTexte(U(texte));
        return e;
    };

    Titres = etiquette(
        "Titres", "Nom                             G             P            L              Qté",
        16, 24, 264);

    ListeAliments = new TListeLignes(this);
    PlaceControle(ListeAliments, "ListeAliments", kListeConception.x(), kListeConception.y(),
                  kListeConception.width(), kListeConception.height());
    ListeAliments->setReadOnly(true);
    ListeAliments->setAcceptRichText(false);
    ListeAliments->setUndoRedoEnabled(false);
    // A bar that came and went with the number of lines would change the width left for the
    // columns.
    ListeAliments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text starts at x 16 of the window, under the first letter of Titres, so that the
    // columns of the list stand under the column names.
    ListeAliments->document()->setDocumentMargin(16 - 8 - ListeAliments->frameWidth());
    ListeAliments->setPlainText(QStringLiteral("ListeAliments"));

    NomGroupe = new QComboBox(this);
    PlaceControle(NomGroupe, "NomGroupe", 176, 208, 145, 21);
    // Text can be typed, but NoInsert keeps it from becoming an item, which would break the match
    // between item index and group number. With no completer, the text compared with the group
    // names is exactly what was typed.
    NomGroupe->setEditable(true);
    NomGroupe->setInsertPolicy(QComboBox::NoInsert);
    NomGroupe->setCompleter(nullptr);
    NomGroupe->setEditText(QStringLiteral("NomGroupe"));

    Imprime = new QPushButton(QStringLiteral("Imprime"), this);
    PlaceControle(Imprime, "Imprime", 96, 208, 75, 25);
    Imprime->setAutoDefault(false);

    LMasses = etiquette("LMasses", "LMasses", 8, 240, 42);
    Total = etiquette("Total", "Total", 136, 240, 24);
    Lpourcent = etiquette("Lpourcent", "Lpourcent", 8, 256, 48);
    Pourcentages = etiquette("Pourcentages", "Pourcentages", 136, 256, 66);
    Pourcentde = etiquette("Pourcentde", "Pourcentde", 136, 272, 55);

    ActionManager1 = new QObject(this);
    ActionManager1->setObjectName(QStringLiteral("ActionManager1"));
    // The actions belong to ActionManager1, itself a child of the window, so they are destroyed
    // with it.
    const auto action = [this](const char *nom, void (TBilan::*gestionnaire)(QObject *)) {
        auto *a = new QAction(QString::fromLatin1(nom), ActionManager1);
        a->setObjectName(QString::fromLatin1(nom));
        RelieGestionnaire(this, a, &QAction::triggered, gestionnaire);
        return a;
    };
    Affiche_Tableau = action("Affiche_Tableau", &TBilan::Affiche_TableauExecute);
    Initialisation = action("Initialisation", &TBilan::InitialisationExecute);
    Calculs = action("Calculs", &TBilan::CalculsExecute);
    Impression = action("Impression", &TBilan::ImpressionExecute);

    connect(Imprime, &QPushButton::clicked, this, [this] { ImpressionExecute(Imprime); });

    Exporte = new QPushButton(QStringLiteral("Exporte"), this);
    PlaceControle(Exporte, "Exporte", 8, 208, 84, 25);
    Exporte->setAutoDefault(false);
    connect(Exporte, &QPushButton::clicked, this, [this] { ExporteExecute(Exporte); });
    auto *imprimeClavier = new QAction(this);
    imprimeClavier->setObjectName(QStringLiteral("ImprimeClavier"));
    imprimeClavier->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // A shortcut fires only once its action is attached to a widget; being a child of the window
    // is not enough.
    addAction(imprimeClavier);
    connect(imprimeClavier, &QAction::triggered, this, [this] { ImpressionExecute(Imprime); });
    // Only the user's changes of group list the table again, not the refills of the box.
    connect(NomGroupe, &QComboBox::activated, this, [this] { Affiche_TableauExecute(NomGroupe); });
    // textEdited reports typing only, not text set by the program. A name typed in full selects
    // its item; any other text leaves the old index in place, and GroupeChoisi then answers -1
    // because text and item differ.
    connect(NomGroupe->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texte) {
        const int index = NomGroupe->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            NomGroupe->setCurrentIndex(index);
        Affiche_TableauExecute(NomGroupe);
    });

    // Each control is kept with its design height, the fixed base from which resizeEvent works out
    // its place. A control added under the list must be entered here or it will not follow.
    for (QWidget *w : std::initializer_list<QWidget *>{NomGroupe, Imprime, Exporte, LMasses, Total,
                                                      Lpourcent, Pourcentages, Pourcentde})
        sousLaListe.emplace_back(w, w->y());

    // Last, because it writes to nearly every control made above. It lists no food; the first show
    // does that.
    InitialisationExecute(this);
}

// Destroying a TBilan other than the program's own leaves the table pointer alone.
TBilan::~TBilan() {
    // The program's report window goes with its table: a new one starts with none.
    if (Bilan == this)
        TableauBilan = nullptr;
}

// The frame is known from here on, so the outer size can be applied. A spontaneous show, such as a
// restore from the task bar, needs no new listing. When FixeTableauBilan has just filled the
// hidden window, the second listing normally finds the same lines and only resets the view.
void TBilan::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    DonneTailleExterieure(this, kTailleBilan);
    if (!event->spontaneous())
        Affiche_TableauExecute(this);
}

// Told before the window goes, the main window clears its mark. If the mark stayed, the next use
// of that command would try to hide a closed report instead of showing it.
void TBilan::closeEvent(QCloseEvent *event) {
    FermeBilanExecute(this);
    event->accept();
}

void TBilan::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (!ListeAliments)
        return; // still being built
    // The list takes what the window has beyond its design size; what is under it follows.
    const QSize ecart = size() - TailleInterieureDeConception(this, kTailleBilan);
    // The difference may be negative, hence the floor. A window 40 wider and 20 taller than
    // designed gives a list of 353 by 173 and moves the controls down by 20.
    const QSize liste = (kListeConception.size() + ecart).expandedTo(kListeMinimale);
    ListeAliments->resize(liste);
    // Negative when the list shrinks: at the least height, 40 - 153 = -113 brings the group box
    // from y 208 to 95, still below the list's end at 88.
    const int descente = liste.height() - kListeConception.height();
    for (const auto &[controle, y] : sousLaListe)
        controle->move(controle->x(), y + descente);
}

// The index alone is not enough, since it keeps its old value while other text is typed. Answers
// -1 when the text is not that of the current item.
int TBilan::GroupeChoisi() const {
    const int index = NomGroupe->currentIndex();
    return index >= 0 && NomGroupe->currentText() == NomGroupe->itemText(index) ? index : -1;
}

// Called again at each refresh, so it must bear repetition: the box is emptied and refilled, and
// the choice returns to all the groups. Changing the box from code does not emit activated, so the
// caller has to list the table afterwards.
void TBilan::InitialisationExecute(QObject *) {
    const Traducteur t;
    Tgroupes groupes;
    QStringList noms;
    // The item's index serves as the group's number, here and in GroupeChoisi, so the names must
    // go in by group order, without gaps, the last being tous_les_groupes.
    for (int g = aliments_protidiques; g <= tous_les_groupes; ++g)
        noms.append(VersQString(groupes.NomDuGroupe(OctetGroupe(g))));
    NomGroupe->clear();
    NomGroupe->addItems(noms);
    NomGroupe->setCurrentIndex(tous_les_groupes);

    Titres->FixeTexte(VersQString(TexteEnteteBilan(EnteteBilan(), 3)));
    Pourcentde->FixeTexte(
        VersQString(t.Traduit("Pourcentage de ") + t.Traduit(TAliment::BasePourcentage())));
    LMasses->FixeTexte(VersQString(t.Traduit("masse")));
    Lpourcent->FixeTexte(VersQString(t.Traduit("Pourcentage de ")));
    Imprime->setText(VersQString(t.Traduit("Impression")));
    Exporte->setText(SelonLangue("Exporter…", "Export…"));
    AppliqueAccessibles(this, AccessiblesBilan());
    ParleTotaux();
    // The literal is cut in two because a hexadecimal escape takes every hex digit after it: the c
    // and a that follow would be read as part of \xE9.
    setWindowTitle(VersQString(t.Traduit(std::string("R\xE9") + "capitulation")));
}

void TBilan::Affiche_TableauExecute(QObject *Sender) {
    RemplitListe(false);
    CalculsExecute(Sender);
}

// Totals come from the table itself, not from the lines on screen, so they hold even while the
// list has yet to take in all its lines.
void TBilan::CalculsExecute(QObject *) {
    const TAliment T = TotalGroupe(TableAffichee(), OctetGroupe(GroupeChoisi()));
    const char separateur = SeparateurDecimalLocal();
    Total->FixeTexte(VersQString(TexteLigneBilan(LigneMassesBilan(T), separateur, false)));
    Pourcentages->FixeTexte(
        VersQString(TexteLigneBilan(LignePourcentagesBilan(T), separateur, false)));
    ParleTotaux();
}

// The columns are parted by tabs, which mean nothing when spoken: "12", "8" and "5" are given as
// "12, 8, 5". Must run after each change of the two labels.
void TBilan::ParleTotaux() {
    const QString gabarit = GabaritValeur();
    for (TEtiquette *totaux : {Total, Pourcentages})
        NommeAvecValeur(totaux, gabarit,
                        totaux->text().replace(QLatin1Char('\t'), QStringLiteral(", ")));
}

// Goes through close(), so closeEvent also clears the main window's mark.
void TBilan::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TBilan::FermeBilanExecute(QObject *Sender) {
    // The main window runs its marked command again: it removes its mark and hides the window.
    SignaleRapportFerme(Sender);
}

// Five left stops, at 90, 120, 150, 180 and 210 points, converted to pixels.
QTextBlockFormat TBilan::FormatTabule() {
    QTextBlockFormat format;
    QList<QTextOption::Tab> arrets;
    for (int index = 0; index <= 4; ++index)
        arrets.append(QTextOption::Tab((index * 30 + 90) * kPixelsParPoint, QTextOption::LeftTab));
    format.setTabPositions(arrets);
    return format;
}

std::string TBilan::NomAffiche(const std::string &nom) {
    return NomAfficheBilan(nom);
}

// The empty table is static so that the reference stays valid after the return; callers need no
// test for a null TableauBilan.
const TTableau_aliments &TBilan::TableAffichee() {
    static const TTableau_aliments vide;
    return TableauBilan ? *TableauBilan : vide;
}

TRangsBilan TBilan::Lignes() const {
    return LignesBilan(TableAffichee(), OctetGroupe(GroupeChoisi()));
}

// The count includes the final paragraph mark, so the last position is one less, and 0 in an empty
// document. The cursor moves first because setting it can scroll the view; the bars then bring
// back the top left.
void TBilan::RemetVue() {
    const int fin = ListeAliments->document()->characterCount() - 1;
    if (ListeAliments->textCursor().position() != fin ||
        ListeAliments->textCursor().hasSelection()) {
        QTextCursor curseur(ListeAliments->document());
        curseur.setPosition(fin);
        ListeAliments->setTextCursor(curseur);
    }
    ListeAliments->horizontalScrollBar()->setValue(0);
    ListeAliments->verticalScrollBar()->setValue(0);
}

void TBilan::RemplitListe(bool pourImpression) {
    if (pourImpression) {
        ImprimeListe();
        return;
    }
    const char separateur = SeparateurDecimalLocal();
    // Shared, because the list calls the writer below after this function has returned, while
    // lignesDonnees keeps the same lines for the next comparison.
    auto lignes = std::make_shared<const std::vector<TRangBilan>>(
        LignesAlimentsBilan(TableAffichee(), OctetGroupe(GroupeChoisi())));
    // The separator counts as well as the lines: equal values must be written again when the
    // decimal sign changes. Before the first listing lignesDonnees is null and the list is always
    // filled.
    if (lignesDonnees && separateur == separateurDonne && ListeAliments->Intacte() &&
        *lignesDonnees == *lignes) {
        // The screen shows these very lines: nothing to write again.
        RemetVue();
        return;
    }
    lignesDonnees = lignes;
    separateurDonne = separateur;
    // Each line is written when the list takes it in: a long list is not written at once.
    ListeAliments->DonneLignes(
        static_cast<qsizetype>(lignes->size()),
        [lignes, separateur](qsizetype premiere, qsizetype nombre) {
            std::string texte;
            for (qsizetype i = premiere; i < premiere + nombre; ++i) {
                if (i > premiere)
                    texte += '\n';
                texte += TexteLigneBilan((*lignes)[static_cast<std::size_t>(i)], separateur);
            }
            return VersQString(texte);
        },
        FormatTabule());
}

// Works without a window too: the pointer is kept, and the window lists that table when it is
// shown.
void FixeTableauBilan(QObject *Sender, TTableau_aliments *tableau) {
    TableauBilan = tableau;
    RafraichitBilan(Bilan, Sender);
}

void RafraichitBilan(TBilan *fenetre, QObject *Sender) {
    if (!fenetre)
        return;
    // Before the listing, because it resets the group that the listing reads. With no table, only
    // the captions are renewed.
    fenetre->InitialisationExecute(Sender);
    if (TableauBilan)
        fenetre->Affiche_TableauExecute(Sender);
}

// Each entry gives the name in French and English, then the description in both. The two buttons
// have a null name, since their caption already says it.
std::vector<TAccessible> AccessiblesBilan() {
    return {
        Accessible(
            "ListeAliments", "Liste du bilan", "Report list",
            "Une ligne par aliment : nom, glucides, protides, lipides et quantité en grammes",
            "One line per food: name, carbohydrate, protein, fat and quantity in grams"),
        Accessible("NomGroupe", "Groupe affiché", "Group shown",
                   "Groupe d'aliments que le bilan présente", "Food group the report lists"),
        Accessible("Imprime", nullptr, nullptr, "Imprime le bilan", "Prints the report"),
        Accessible("Exporte", nullptr, nullptr, "Écrit les lignes du bilan dans un fichier CSV",
                   "Writes the report's lines into a CSV file"),
        Accessible("Total", "Masses du groupe", "Masses of the group",
                   "Glucides, protides, lipides et quantité des aliments listés, en grammes",
                   "Carbohydrate, protein, fat and quantity of the foods listed, in grams"),
        Accessible("Pourcentages", "Parts du groupe", "Shares of the group",
                   "Pourcentages de glucides, protides et lipides, puis l'énergie des aliments "
                   "listés",
                   "Percentages of carbohydrate, protein and fat, then the energy of the foods "
                   "listed"),
    };
}
