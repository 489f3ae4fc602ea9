// The day window: its table of meals, the current meal, and the edits of names and shares.
#include "fenetre_journee/FenetreJournee.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "etat/etat_module.h"
#include "etat/journee_courante.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "fenetre_journee/commandes_journee.h"
#include "plateforme/application.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "systeme/nombres.h"

TFenetreJournee *FenetreJournee = nullptr;

namespace {

enum Colonne {
    Numero,
    Nom,
    Part,
    Energie,
    Cible,
    G,
    P,
    L,
    PartG,
    PartP,
    PartL,
    Verdict,
    kColonnes
};

QString PasUnNombre() {
    return SelonLangue("« %1 » n'est pas une part de 0 à 100 : rien n'a changé.",
                       "\u201c%1\u201d is not a share from 0 to 100: nothing changed.");
}

} // namespace

TFenetreJournee::TFenetreJournee(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Journee"));
    setFont(PoliceDesFenetres());
    resize(900, 300);

    EnergieJour = new QDoubleSpinBox(this);
    EnergieJour->setObjectName(QStringLiteral("EnergieJour"));
    EnergieJour->setDecimals(0);
    TableJournee = new QTableWidget(0, kColonnes, this);
    TableJournee->setObjectName(QStringLiteral("TableJournee"));
    TableJournee->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableJournee->setSelectionMode(QAbstractItemView::SingleSelection);
    TableJournee->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    TableJournee->verticalHeader()->hide();
    for (int c = 0; c < kColonnes; ++c)
        TableJournee->horizontalHeader()->setSectionResizeMode(
            c, c == Verdict ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    MessageJournee = new QLabel(this);
    MessageJournee->setObjectName(QStringLiteral("MessageJournee"));
    MessageJournee->setWordWrap(true);

    const auto bouton = [this](const char *nom) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setAutoDefault(false);
        return b;
    };
    ChoisitRepasJour = bouton("ChoisitRepasJour");
    AjouteRepasJour = bouton("AjouteRepasJour");
    RetireRepasJour = bouton("RetireRepasJour");
    OuvreJournee = bouton("OuvreJournee");
    EnregistreJournee = bouton("EnregistreJournee");
    ExporteJournee = bouton("ExporteJournee");

    etiquetteEnergie = new QLabel(this);
    etiquetteEnergie->setBuddy(EnergieJour);
    auto *haut = new QHBoxLayout;
    haut->addWidget(etiquetteEnergie);
    haut->addWidget(EnergieJour);
    haut->addStretch(1);
    auto *repas = new QHBoxLayout;
    for (QPushButton *b : {ChoisitRepasJour, AjouteRepasJour, RetireRepasJour})
        repas->addWidget(b);
    repas->addStretch(1);
    for (QPushButton *b : {OuvreJournee, EnregistreJournee, ExporteJournee})
        repas->addWidget(b);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addWidget(TableJournee, 1);
    disposition->addWidget(MessageJournee);
    disposition->addLayout(repas);

    connect(EnergieJour, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (remplit ||
            !FixeEnergieDuJour(static_cast<float>(v / UnitesParKcal())))
            return;
        Rafraichit();
        SignaleRepasChange(this); // the diagram's day ring and the balance's target
    });
    connect(TableJournee, &QTableWidget::cellChanged, this,
            [this](int ligne, int colonne) { Change(ligne, colonne); });
    connect(TableJournee, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int colonne) {
        if (colonne == Numero)
            Choisit(ligne);
    });
    connect(ChoisitRepasJour, &QPushButton::clicked, this,
            [this] { Choisit(TableJournee->currentRow()); });
    connect(AjouteRepasJour, &QPushButton::clicked, this, [this] {
        const std::size_t i = AjouteRepasAuJour();
        Rafraichit();
        TableJournee->setCurrentCell(static_cast<int>(i), Nom);
    });
    connect(RetireRepasJour, &QPushButton::clicked, this, [this] {
        if (RetireRepasDuJour(static_cast<std::size_t>(std::max(0, TableJournee->currentRow()))))
            SignaleRepasChange(this);
        Rafraichit();
    });
    connect(OuvreJournee, &QPushButton::clicked, this, [this] { DemandeOuvertureJournee(this); });
    connect(EnregistreJournee, &QPushButton::clicked, this,
            [this] { DemandeEtEnregistreJournee(this); });
    connect(ExporteJournee, &QPushButton::clicked, this,
            [this] { DemandeExportationJournee(this); });
    // Every change of the meal and every refresh shows in the day.
    // One change of the meal reaches the window several times (the refresh, the repaint): the
    // rows are made again once, when the change is over.
    InscritSuiviDuRepas(this, [this] { RafraichitPlusTard(); });
    InscritRafraichisseur(TOrdreRafraichissement::Ajouts, this,
                          [this](QObject *) { RafraichitPlusTard(); });
}

TFenetreJournee::~TFenetreJournee() {
    if (FenetreJournee == this)
        FenetreJournee = nullptr;
}

void TFenetreJournee::RafraichitPlusTard() {
    if (!isVisible() || rafraichissementDemande)
        return;
    rafraichissementDemande = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rafraichissementDemande = false;
            if (isVisible())
                Rafraichit();
        },
        Qt::QueuedConnection);
}

void TFenetreJournee::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    Rafraichit();
}

void TFenetreJournee::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        TableJournee->hasFocus()) {
        Choisit(TableJournee->currentRow());
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFenetreJournee::Choisit(int ligne) {
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= JourneeCourante().repas.size() ||
        static_cast<std::size_t>(ligne) == JourneeCourante().courant)
        return;
    ChoisitRepasDuJour(static_cast<std::size_t>(ligne));
    Rafraichit();
}

void TFenetreJournee::Change(int ligne, int colonne) {
    if (remplit || ligne < 0 || static_cast<std::size_t>(ligne) >= JourneeCourante().repas.size())
        return;
    const QString texte = TableJournee->item(ligne, colonne)->text().trimmed();
    const auto i = static_cast<std::size_t>(ligne);
    refus.clear();
    if (colonne == Nom) {
        const auto nom = DepuisQString(texte);
        const auto refusNom = nom ? RefusNomRepas(JourneeCourante(), i, *nom)
                                  : std::optional<TRefusNom>(TRefusNom::caractere);
        if (refusNom || !RenommeRepasDuJour(i, *nom))
            refus =
                (SelonLangue("« %1 » ne peut pas nommer un repas : vide, trop long, déjà pris ou "
                             "avec un caractère de contrôle.",
                             "\u201c%1\u201d cannot name a meal: empty, too long, already taken "
                             "or with a control character.")
                     .arg(texte));
    } else if (colonne == Part) {
        QString chiffres = texte;
        chiffres.remove(QLatin1Char('%'));
        const auto part =
            LitDecimal(DepuisQStringApprox(chiffres.trimmed()), SeparateurDecimalLocal());
        if (!part || !FixePartDuJour(i, *part))
            refus = PasUnNombre().arg(texte);
        else
            SignaleRepasChange(this);
    }
    // Queued: the table is still in the edit that called.
    QMetaObject::invokeMethod(
        this, [this] { Rafraichit(); }, Qt::QueuedConnection);
}

void TFenetreJournee::Rafraichit() {
    remplit = true;
    const QString unite = VersQString(TAliment::UniteEnergie());
    setWindowTitle(SelonLangue("Journée", "Day"));
    etiquetteEnergie->setText(SelonLangue("Énergie de la &journée :", "The &day's energy:"));
    EnergieJour->setLocale(LocaleDesNombres());
    EnergieJour->setRange(1, kEnergieJourMax * UnitesParKcal());
    EnergieJour->setSuffix(QLatin1Char(' ') + unite);
    EnergieJour->setValue(JourneeCourante().energieCible * UnitesParKcal());
    ChoisitRepasJour->setText(SelonLangue("É&diter ce repas", "&Edit this meal"));
    AjouteRepasJour->setText(SelonLangue("&Ajouter un repas", "&Add a meal"));
    RetireRepasJour->setText(SelonLangue("&Retirer le repas", "&Remove the meal"));
    OuvreJournee->setText(SelonLangue("&Ouvrir…", "&Open…"));
    EnregistreJournee->setText(SelonLangue("Enre&gistrer…", "&Save…"));
    ExporteJournee->setText(SelonLangue("E&xporter…", "E&xport…"));
    TableJournee->setHorizontalHeaderLabels(
        {QStringLiteral("#"), SelonLangue("Repas", "Meal"), SelonLangue("Part %", "Share %"), unite,
         SelonLangue("Cible", "Target"), QStringLiteral("G g"), QStringLiteral("P g"),
         QStringLiteral("L g"), QStringLiteral("G %"), QStringLiteral("P %"), QStringLiteral("L %"),
         SelonLangue("Verdict", "Verdict")});

    const TJournee &j = JourneeCourante();
    const TBilanJournee bilan = BilanJournee(j, TableauDisponibles);
    const langues langue = Traducteur::LangueCourante();
    const std::string uniteCp = TAliment::UniteEnergie();
    const TAliment_contenu &reference = EquilibreAffiche.Contenu();
    TableJournee->setRowCount(static_cast<int>(j.repas.size()) + 1);
    // Cells written in place: a change of a share or a meal touches only what it changes.
    const auto ecrit = [this](int r, int c, const QString &texte, bool modifiable, bool gras) {
        QTableWidgetItem *item = TableJournee->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            if (c != Nom && c != Verdict)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TableJournee->setItem(r, c, item);
        }
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (modifiable)
            f |= Qt::ItemIsEditable;
        if (item->flags() != f)
            item->setFlags(f);
        if (item->text() != texte)
            item->setText(texte);
        if (item->font().bold() != gras) {
            QFont police = item->font();
            police.setBold(gras);
            item->setFont(police);
        }
    };
    const auto totaux = [&](int r, const TTotaux &t, const QString &verdict, bool gras) {
        ecrit(r, Energie, TexteNombre(t.energieKcal * UnitesParKcal(), 0), false, gras);
        ecrit(r, Cible, TexteNombre(t.cibleKcal * UnitesParKcal(), 0), false, gras);
        ecrit(r, G, TexteNombre(t.glucides, 1), false, gras);
        ecrit(r, P, TexteNombre(t.protides, 1), false, gras);
        ecrit(r, L, TexteNombre(t.lipides, 1), false, gras);
        ecrit(r, PartG, TexteNombre(t.partGlucides, 0), false, gras);
        ecrit(r, PartP, TexteNombre(t.partProtides, 0), false, gras);
        ecrit(r, PartL, TexteNombre(t.partLipides, 0), false, gras);
        ecrit(r, Verdict, verdict, false, gras);
    };
    for (std::size_t i = 0; i < j.repas.size(); ++i) {
        const int r = static_cast<int>(i);
        const bool courant = i == j.courant;
        // The current meal: the one the main window, the meal window and the report edit.
        ecrit(r, Numero, (courant ? QStringLiteral("\u25B6 ") : QString()) + QString::number(r + 1),
              false, courant);
        ecrit(r, Nom, VersQString(j.repas[i].nom), true, courant);
        ecrit(r, Part, TexteNombre(j.repas[i].part, 1), true, courant);
        totaux(r, bilan.repas[i],
               VersQString(TexteVerdict(Juge(bilan.repas[i], reference), langue, uniteCp)),
               courant);
    }
    const int total = static_cast<int>(j.repas.size());
    ecrit(total, Numero, QString(), false, true);
    ecrit(total, Nom, VersQString(NomJournee(langue)), false, true);
    ecrit(total, Part, TexteNombre(SommeParts(j), 1), false, true);
    totaux(total, bilan.journee,
           VersQString(TexteVerdict(Juge(bilan.journee, reference), langue, uniteCp, true)), true);
    // A refused edit says why until the next edit; else shares that do not make the whole day.
    if (!refus.isEmpty())
        MessageJournee->setText(refus);
    else if (!PartsCompletes(j))
        MessageJournee->setText(
            SelonLangue("Les parts des repas font %1 % de la journée, et non 100 %.",
                        "The meals' shares make %1 % of the day, not 100 %.")
                .arg(TexteNombre(SommeParts(j), 1)));
    else
        MessageJournee->clear();
    RetireRepasJour->setEnabled(j.repas.size() > 1);
    remplit = false;
}

namespace {

bool CadreConnu(const QWidget *fenetre) {
    return fenetre->windowHandle() && !fenetre->windowHandle()->frameMargins().isNull();
}

void PlaceSous(QWidget *fenetre, const QWidget *principale) {
    fenetre->move(principale->frameGeometry().bottomLeft() + QPoint(0, 8));
}

// At start-up the Day window comes before the window manager has framed the main window, whose
// frame's bottom is then unknown, and the manager may frame the Day window after it was moved:
// once both frames are known the Day window is put under the main window again, so that it does
// not cover the energy bar. Without a manager the first place was right.
class TSuitCadrePrincipal : public QObject {
public:
    TSuitCadrePrincipal(QWidget *fenetre, QWidget *principale)
        : QObject(principale), fenetre(fenetre), principale(principale) {
        principale->installEventFilter(this);
        fenetre->installEventFilter(this);
    }
    bool eventFilter(QObject *objet, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (!fenetre || (objet != principale && objet != fenetre) ||
            (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint))
            return false;
        const bool cadres = CadreConnu(principale) && CadreConnu(fenetre);
        if (cadres)
            PlaceSous(fenetre, principale);
        // Framed, or shown on the screen without a frame: a later move is the user's.
        if (cadres || (objet == fenetre && type == QEvent::Paint)) {
            principale->removeEventFilter(this);
            fenetre->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> fenetre;
    QWidget *principale;
};

} // namespace

void MontreFenetreJournee(QWidget *principale) {
    ActiveJournee();
    if (!FenetreJournee) {
        FenetreJournee = new TFenetreJournee(principale);
        // First shown under the main window.
        PlaceSous(FenetreJournee, principale);
        if (!CadreConnu(principale) || !CadreConnu(FenetreJournee))
            new TSuitCadrePrincipal(FenetreJournee, principale);
    }
    FenetreJournee->show();
    FenetreJournee->raise();
    FenetreJournee->activateWindow();
}
