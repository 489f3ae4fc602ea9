#include "bilan/BilanRepas.h"

#include "etat/accessibles.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "plateforme/application.h"
#include "plateforme/controles.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "importation/export_csv.h"
#include "langues/traducteur.h"
#include "model/groupes.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/imprimante.h"
#include "plateforme/liste_lignes.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "systeme/nombres.h"
#include "systeme/sauvegarde.h"
#include "plateforme/texte_qt.h"

TBilan *Bilan = nullptr;
TTableau_aliments *TableauBilan = nullptr;

namespace {

const std::string kTab = "\t";

// The list's tab stops are given in points; the screen has 96 pixels to the inch.
constexpr double kPixelsParPoint = 96.0 / 72.0;
// Column step of the labels: 30 points, the step of the list's tab stops.
constexpr qreal kPasTabulation = 30 * kPixelsParPoint;
constexpr int kHauteurEtiquette = 13;

QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}

std::string Premiers3(const std::string &texte) {
    return texte.substr(0, 3);
}

std::string F(double x, char separateur = SeparateurDecimalLocal()) {
    return FormatMotif(x, "000.0", separateur);
}
std::string Fq(double x) {
    return FormatMotif(x, "000.0 ", SeparateurDecimalLocal());
}
std::string Fp(double x) {
    return FormatMotif(x, "00.0", SeparateurDecimalLocal());
}

const TTableau_aliments &TableAffichee() {
    static const TTableau_aliments vide;
    return TableauBilan ? *TableauBilan : vide;
}

// The low byte of the chosen item, as the food's group byte is compared with it.
groupe_d_aliment Octet(int groupe) {
    return static_cast<groupe_d_aliment>(static_cast<std::uint8_t>(groupe));
}

// Whether a food of the table is listed for group g: above a tenth of a gram (a food held at
// 0.1 g, as near as a float goes, is left out) and in the group.
bool EstListe(const TAliment_contenu &contenu, groupe_d_aliment g) {
    return contenu.quantite > 0.1f && (contenu.groupe == g || g == tous_les_groupes);
}

// One line of text laid out with the labels' tab columns.
struct LigneTabulee {
    QTextLayout miseEnPage;
    QTextLine ligne;

    LigneTabulee(const QString &texte, const QFont &police, const QPaintDevice *support)
        : miseEnPage(texte, police, support) {
        QTextOption option;
        option.setTabStopDistance(kPasTabulation);
        option.setWrapMode(QTextOption::NoWrap);
        miseEnPage.setTextOption(option);
        miseEnPage.beginLayout();
        ligne = miseEnPage.createLine();
        miseEnPage.endLayout();
    }
};

} // namespace

// ---- Labels with tab columns ----------------------------------------------------------------

TEtiquette::TEtiquette(const QString &texte, QWidget *parent) : QLabel(texte, parent) {
    setTextFormat(Qt::PlainText);
}

int TEtiquette::LargeurTexte() const {
    LigneTabulee l(text(), font(), this);
    return l.ligne.isValid() ? static_cast<int>(std::ceil(l.ligne.naturalTextWidth())) : 0;
}

QSize TEtiquette::sizeHint() const {
    return QSize(LargeurTexte(), kHauteurEtiquette);
}

void TEtiquette::FixeTexte(const QString &texte) {
    setText(texte);
    if (LargeurTexte() > width())
        resize(LargeurTexte(), height());
}

void TEtiquette::paintEvent(QPaintEvent *) {
    LigneTabulee l(text(), font(), this);
    if (!l.ligne.isValid())
        return;
    QPainter peintre(this);
    peintre.setPen(palette().color(foregroundRole()));
    // The line's box centred on the design height, whatever the label's height.
    const qreal haut = std::floor((kHauteurEtiquette - l.ligne.height()) / 2);
    l.miseEnPage.draw(&peintre, QPointF(0, haut));
}

// ---- The report window ----------------------------------------------------------------------

TBilan::TBilan(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Bilan"));
    setWindowTitle(QStringLiteral("Bilan"));
    // The windows' font has about the widths of the classic dialog font: the names and the
    // captions of the printed summary keep within their columns.
    setFont(PoliceDesFenetres());
    resize(343, 320);
    move(336, 44);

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
    PlaceControle(ListeAliments, "ListeAliments", 8, 48, 313, 153);
    ListeAliments->setReadOnly(true);
    ListeAliments->setAcceptRichText(false);
    ListeAliments->setUndoRedoEnabled(false);
    ListeAliments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text starts at x 16 of the window, under the first letter of Titres, so that the
    // columns of the list stand under the column names.
    ListeAliments->document()->setDocumentMargin(16 - 8 - ListeAliments->frameWidth());
    ListeAliments->setPlainText(QStringLiteral("ListeAliments"));

    NomGroupe = new QComboBox(this);
    PlaceControle(NomGroupe, "NomGroupe", 176, 208, 145, 21);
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
    addAction(imprimeClavier);
    connect(imprimeClavier, &QAction::triggered, this, [this] { ImpressionExecute(Imprime); });
    // Only the user's changes of group list the table again, not the refills of the box.
    connect(NomGroupe, &QComboBox::activated, this, [this] { Affiche_TableauExecute(NomGroupe); });
    connect(NomGroupe->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texte) {
        const int index = NomGroupe->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            NomGroupe->setCurrentIndex(index);
        Affiche_TableauExecute(NomGroupe);
    });

    InitialisationExecute(this);
}

TBilan::~TBilan() {
    // The program's report window goes with its table: a new one starts with none.
    if (Bilan == this)
        TableauBilan = nullptr;
}

void TBilan::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Affiche_TableauExecute(this);
}

void TBilan::closeEvent(QCloseEvent *event) {
    FermeBilanExecute(this);
    event->accept();
}

int TBilan::GroupeChoisi() const {
    const int index = NomGroupe->currentIndex();
    return index >= 0 && NomGroupe->currentText() == NomGroupe->itemText(index) ? index : -1;
}

void TBilan::InitialisationExecute(QObject *) {
    const Traducteur t;
    Tgroupes groupes;
    QStringList noms;
    for (int g = aliments_protidiques; g <= tous_les_groupes; ++g)
        noms.append(VersQString(groupes.NomDuGroupe(Octet(g))));
    NomGroupe->clear();
    NomGroupe->addItems(noms);
    NomGroupe->setCurrentIndex(tous_les_groupes);

    Titres->FixeTexte(VersQString(t.Traduit("nom") + kTab + kTab + kTab +
                                  Premiers3(t.Traduit("Glucides")) + kTab +
                                  Premiers3(t.Traduit("Protides")) + kTab +
                                  Premiers3(t.Traduit("Lipides")) + kTab + t.Traduit("Qt\xE9")));
    Pourcentde->FixeTexte(
        VersQString(t.Traduit("Pourcentage de ") + t.Traduit(TAliment::BasePourcentage())));
    LMasses->FixeTexte(VersQString(t.Traduit("masse")));
    Lpourcent->FixeTexte(VersQString(t.Traduit("Pourcentage de ")));
    Imprime->setText(VersQString(t.Traduit("Impression")));
    Exporte->setText(SelonLangue("Exporter…", "Export…"));
    AppliqueAccessibles(this, AccessiblesBilan());
    setWindowTitle(VersQString(t.Traduit(std::string("R\xE9") + "capitulation")));
}

void TBilan::Affiche_TableauExecute(QObject *Sender) {
    RemplitListe(false);
    CalculsExecute(Sender);
}

void TBilan::CalculsExecute(QObject *) {
    const TAliment T = TotalGroupe(TableAffichee(), Octet(GroupeChoisi()));
    Total->FixeTexte(VersQString(F(T.Glucides()) + kTab + F(T.Protides()) + kTab + F(T.Lipides()) +
                                 kTab + Fq(T.Quantite()) + "gr"));
    Pourcentages->FixeTexte(VersQString(
        Fp(T.PourcentageGlucides()) + kTab + Fp(T.PourcentageProtides()) + kTab +
        Fp(T.PourcentageLipides()) + kTab + Fq(T.ValeurEnergetique()) + TAliment::UniteEnergie()));
}

void TBilan::ImpressionExecute(QObject *Sender) {
    RemplitListe(true);
    Affiche_TableauExecute(Sender);
}

void TBilan::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TBilan::ExporteExecute(QObject *) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, this);
    dialogue.DefaultExt = QStringLiteral("csv");
    dialogue.Filter =
        SelonLangue("Tableau CSV|*.csv|Document PDF|*.pdf", "CSV table|*.csv|PDF document|*.pdf");
    dialogue.FileName = SelonLangue("Bilan.csv", "Report.csv");
    if (!FichierCourant.NomFichier.isEmpty())
        dialogue.InitialDir = QFileInfo(FichierCourant.NomFichier).absolutePath();
    if (!dialogue.Execute())
        return;
    if (dialogue.FileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        ExportePdf(dialogue.FileName);
    else
        ExporteCsv(dialogue.FileName);
}

bool TBilan::ExporteCsv(const QString &fichier) {
    const Traducteur t;
    const char sep = SeparateurDecimalLocal();
    const auto n = [sep](double x) { return FormatMotif(x, "0.0", sep); };
    const groupe_d_aliment g = Octet(GroupeChoisi());
    std::vector<std::vector<std::string>> lignes;
    lignes.push_back({t.Traduit("nom"), Premiers3(t.Traduit("Glucides")),
                      Premiers3(t.Traduit("Protides")), Premiers3(t.Traduit("Lipides")),
                      t.Traduit("Qt\xE9")});
    for (const auto &[nom, contenu] : TableAffichee())
        if (EstListe(contenu, g))
            lignes.push_back({nom, n(contenu.glucides), n(contenu.protides), n(contenu.lipides),
                              n(contenu.quantite)});
    const TAliment T = TotalGroupe(TableAffichee(), g);
    lignes.push_back({t.Traduit("masse"), n(T.Glucides()), n(T.Protides()), n(T.Lipides()),
                      n(T.Quantite()), "gr"});
    lignes.push_back({t.Traduit("Pourcentage de ") + t.Traduit(TAliment::BasePourcentage()),
                      n(T.PourcentageGlucides()), n(T.PourcentageProtides()),
                      n(T.PourcentageLipides()), n(T.ValeurEnergetique()),
                      TAliment::UniteEnergie()});
    const std::string texte = TexteCsv(lignes, SeparateurChampsCsv(sep));
    const bool ecrit = EcritFichierTexte(QFile::encodeName(fichier).toStdString(), texte);
    if (!ecrit)
        MessageBox(this,
                   SelonLangue("Le bilan n'a pas pu être exporté dans « %1 ».",
                               "The report could not be exported to \u201c%1\u201d.")
                       .arg(fichier),
                   windowTitle(), MB_OK);
    return ecrit;
}

bool TBilan::ExportePdf(const QString &fichier) {
    pdfExporte = fichier;
    pdfEcrit = false;
    RemplitListe(true);
    pdfExporte.clear();
    Affiche_TableauExecute(this);
    return pdfEcrit;
}

void TBilan::FermeBilanExecute(QObject *Sender) {
    // The main window runs its marked command again: it removes its mark and hides the window.
    SignaleRapportFerme(Sender);
}

void TBilan::AjouteLigne(const std::string &ligne) {
    if (!listeVide)
        texteListe += '\n';
    texteListe += ligne;
    listeVide = false;
}

QTextBlockFormat TBilan::FormatTabule() {
    QTextBlockFormat format;
    QList<QTextOption::Tab> arrets;
    for (int index = 0; index <= 4; ++index)
        arrets.append(QTextOption::Tab((index * 30 + 90) * kPixelsParPoint, QTextOption::LeftTab));
    format.setTabPositions(arrets);
    return format;
}

std::string TBilan::Ligne(const LigneDonnee &ligne, char separateur) {
    const auto n = [&](int i) { return F(std::bit_cast<float>(ligne.valeurs[i]), separateur); };
    return ligne.nom + kTab + n(0) + kTab + n(1) + kTab + n(2) + kTab + n(3);
}

std::array<std::uint32_t, 4> TBilan::Valeurs(const TAliment_contenu &c) {
    // The bits, not the values: a line is the same only when its numbers are written the same.
    return {std::bit_cast<std::uint32_t>(c.glucides), std::bit_cast<std::uint32_t>(c.protides),
            std::bit_cast<std::uint32_t>(c.lipides), std::bit_cast<std::uint32_t>(c.quantite)};
}

bool TBilan::MemesLignes(const std::function<bool(const TAliment_contenu &)> &listee,
                         char separateur) const {
    if (!lignesDonnees || separateur != separateurDonne || !ListeAliments->Intacte())
        return false;
    const std::vector<LigneDonnee> &donnees = *lignesDonnees;
    std::size_t k = 0;
    for (const auto &[nom, contenu] : TableAffichee()) {
        if (!listee(contenu))
            continue;
        if (k == donnees.size() || donnees[k].nom != nom || donnees[k].valeurs != Valeurs(contenu))
            return false;
        ++k;
    }
    return k == donnees.size();
}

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
    const groupe_d_aliment g = Octet(GroupeChoisi());
    const auto listee = [g](const TAliment_contenu &c) { return EstListe(c, g); };
    const char separateur = SeparateurDecimalLocal();

    if (!pourImpression) {
        if (MemesLignes(listee, separateur)) {
            // The screen shows these very lines: nothing to write again.
            RemetVue();
            return;
        }
        auto lignes = std::make_shared<std::vector<LigneDonnee>>();
        for (const auto &[nom, contenu] : TableAffichee())
            if (listee(contenu))
                lignes->push_back({nom, Valeurs(contenu)});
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
                    texte += Ligne((*lignes)[static_cast<std::size_t>(i)], separateur);
                }
                return VersQString(texte);
            },
            FormatTabule());
        return;
    }

    const Traducteur t;
    Tgroupes groupes;
    texteListe.clear();
    listeVide = true;
    AjouteLigne(std::string());
    AjouteLigne(t.Traduit("nom") + kTab + Premiers3(t.Traduit("Glucides")) + kTab +
                Premiers3(t.Traduit("Protides")) + kTab + Premiers3(t.Traduit("Lipides")) + kTab +
                t.Traduit("Qt\xE9"));
    for (const auto &[nom, contenu] : TableAffichee())
        if (listee(contenu))
            AjouteLigne(Ligne({nom, Valeurs(contenu)}, separateur));
    const std::string titre =
        t.Traduit("Bilan repas") + " " + t.Traduit("pour le groupe ") + groupes.NomDuGroupe(g);
    AjouteResume(titre);
    ListeAliments->DonneTexte(VersQString(texteListe), FormatTabule());
    // A printed list is no screen list: the next listing for the screen gives its lines again.
    lignesDonnees.reset();
    const QString echec = SelonLangue(
        "L'impression sur « %1 » a échoué.\nVérifiez l'imprimante ou le fichier choisi.",
        "Printing to \"%1\" failed.\nCheck the printer or the chosen file.");
    if (pdfExporte.isEmpty())
        ImprimeDocument(this, *ListeAliments->document(), VersQString(titre), echec);
    else
        pdfEcrit = ImprimeDocumentPdf(this, *ListeAliments->document(), VersQString(titre),
                                      pdfExporte, echec);
}

void TBilan::AjouteResume(const std::string &titre) {
    const Traducteur t;
    const TAliment T = TotalGroupe(TableAffichee(), Octet(GroupeChoisi()));
    AjouteLigne(std::string());
    AjouteLigne(titre);
    AjouteLigne(std::string());
    AjouteLigne(t.Traduit("masse") + kTab + F(T.Glucides()) + kTab + F(T.Protides()) + kTab +
                F(T.Lipides()) + kTab + Fq(T.Quantite()) + "gr");
    AjouteLigne(t.Traduit("Pourcentage de ") + t.Traduit(TAliment::BasePourcentage()) + kTab +
                Fp(T.PourcentageGlucides()) + kTab + Fp(T.PourcentageProtides()) + kTab +
                Fp(T.PourcentageLipides()) + kTab + Fq(T.ValeurEnergetique()) +
                TAliment::UniteEnergie());
}

void FixeTableauBilan(QObject *Sender, TTableau_aliments *tableau) {
    TableauBilan = tableau;
    RafraichitBilan(Bilan, Sender);
}

void RafraichitBilan(TBilan *fenetre, QObject *Sender) {
    if (!fenetre)
        return;
    fenetre->InitialisationExecute(Sender);
    if (TableauBilan)
        fenetre->Affiche_TableauExecute(Sender);
}

std::vector<TAccessible> AccessiblesBilan() {
    return {
        Accessible("ListeAliments", "Liste du bilan", "Report list",
          "Une ligne par aliment : nom, glucides, protides, lipides et quantité en grammes",
          "One line per food: name, carbohydrate, protein, fat and quantity in grams"),
        Accessible("NomGroupe", "Groupe affiché", "Group shown", "Groupe d'aliments que le bilan présente",
          "Food group the report lists"),
        Accessible("Imprime", nullptr, nullptr, "Imprime le bilan", "Prints the report"),
    };
}
