// The day window: its table of meals, the current meal, and the edits of names and shares.
#include "fenetre_journee/FenetreJournee.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "etat/etat_module.h"
#include "etat/fibres_courantes.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "etat/poids_courant.h"
#include "etat/rafraichissement.h"
#include "etat/visee_courante.h"
#include "fenetre_journee/accessibles_journee.h"
#include "fenetre_journee/calendrier_journal.h"
#include "fenetre_journee/commandes_journee.h"
#include "journal/dates.h"
#include "journee/lignes_journee.h"
#include "plateforme/application.h"
#include "plateforme/locale.h"
#include "plateforme/modele_lignes.h"
#include "plateforme/texte_qt.h"
#include "plateforme/vue_lignes.h"
#include "systeme/nombres.h"

// Shows the current day as a table with one row per meal plus a total, and turns what the user
// does there into changes of that day. The day itself is shared state kept outside the window:
// handlers pass an edit to functions such as FixePartDuJour or RenommeRepasDuJour, then Rafraichit
// reads the day back and fills the widgets again. While it fills them, the flag remplit makes the
// value handlers ignore the signals this sets off. SignaleRepasChange announces changes to the
// rest of the program, and notices coming from there go through plusTard.
TFenetreJournee *FenetreJournee = nullptr;

namespace {

// These values index the model's columns, so three places must keep the same order: this list, the
// headings given to FixeEntetes and the cells built for each row in Rafraichit. kColonnes stays
// last because it serves as the column count. Nom and Part are also bit positions in the mask of
// editable cells.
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
    Fibres, // after the verdict, which stays where it was
    kColonnes
};

// The %1 stays in the returned text; the caller fills it with what was typed.
QString PasUnNombre() {
    return SelonLangue("« %1 » n'est pas une part de 0 à 100 : rien n'a changé.",
                       "\u201c%1\u201d is not a share from 0 to 100: nothing changed.");
}

} // namespace

// Builds the widgets, lays them out and connects them, but gives the buttons and labels no text.
// Rafraichit sets the texts, since they depend on the language, and showEvent calls it before the
// window is seen. A new button or label therefore needs its text there, not here.
TFenetreJournee::TFenetreJournee(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Journee"));
    setFont(PoliceDesFenetres());
    // Room for the date row, the week's aim and a day of four meals and its total.
    resize(900, 390);

    EnergieJour = new QDoubleSpinBox(this);
    EnergieJour->setObjectName(QStringLiteral("EnergieJour"));
    // The range and the suffix are left out here because both depend on the energy unit in use;
    // Rafraichit sets them.
    EnergieJour->setDecimals(0);
    TableJournee = new TVueLignes(this);
    TableJournee->setObjectName(QStringLiteral("TableJournee"));
    ModeleJournee = new TModeleLignes(kColonnes, TableJournee);
    for (int c = 0; c < kColonnes; ++c)
        if (c != Nom && c != Verdict)
            ModeleJournee->FixeAlignement(c, Qt::AlignRight | Qt::AlignVCenter);
    // The callback answers true even when Change refuses the text. A refusal is told through refus
    // and MessageJournee, and the later refresh puts the stored value back in the cell.
    ModeleJournee->FixeModification(
        [this](int ligne, int colonne, const QString &texte, bool change) {
            // As a cell left as it was: nothing to take.
            if (change)
                Change(ligne, colonne, texte);
            return true;
        });
    TableJournee->setModel(ModeleJournee);
    TableJournee->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableJournee->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing over a selected cell starts an edit as well as a double click does. Which cells
    // accept one is decided row by row, by the mask Rafraichit gives to each.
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

    const auto fleche = [this](const char *nom, Qt::ArrowType sens) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setArrowType(sens);
        b->setAutoRaise(false);
        return b;
    };
    JourPrecedent = fleche("JourPrecedent", Qt::LeftArrow);
    JourSuivant = fleche("JourSuivant", Qt::RightArrow);
    DateJour = new QDateEdit(this);
    DateJour->setObjectName(QStringLiteral("DateJour"));
    DateJour->setCalendarPopup(true);
    // Qt's own minimum for a date edit is in September 1752; an earlier day would be clamped
    // without this wider range.
    DateJour->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    MarqueJoursTenus(DateJour->calendarWidget());
    AujourdhuiJour = bouton("AujourdhuiJour");
    CopieVersJour = bouton("CopieVersJour");
    auto *dates = new QHBoxLayout;
    dates->addWidget(JourPrecedent);
    dates->addWidget(DateJour);
    dates->addWidget(JourSuivant);
    dates->addWidget(AujourdhuiJour);
    dates->addStretch(1);
    dates->addWidget(CopieVersJour);

    etiquetteEnergie = new QLabel(this);
    etiquetteEnergie->setBuddy(EnergieJour);
    PoidsJour = new QDoubleSpinBox(this);
    PoidsJour->setObjectName(QStringLiteral("PoidsJour"));
    PoidsJour->setDecimals(1);
    PoidsJour->setRange(0, 500);
    PoidsJour->setSingleStep(0.1);
    // Qt shows this text in place of the number when the box is at its minimum. With a minimum of
    // 0, a day without a weight reads as a dash, so 0 can't be a real weight here.
    PoidsJour->setSpecialValueText(QStringLiteral("\u2014"));
    PoidsJour->setSuffix(QStringLiteral(" kg"));
    // valueChanged then waits until the typing is finished: entering 72.5 records one weight, not
    // 7, then 72, then 72.5.
    PoidsJour->setKeyboardTracking(false);
    etiquettePoids = new QLabel(this);
    etiquettePoids->setBuddy(PoidsJour);
    auto *haut = new QHBoxLayout;
    haut->addWidget(etiquetteEnergie);
    haut->addWidget(EnergieJour);
    haut->addSpacing(16);
    haut->addWidget(etiquettePoids);
    haut->addWidget(PoidsJour);
    haut->addStretch(1);
    auto *repas = new QHBoxLayout;
    for (QPushButton *b : {ChoisitRepasJour, AjouteRepasJour, RetireRepasJour})
        repas->addWidget(b);
    repas->addStretch(1);
    for (QPushButton *b : {OuvreJournee, EnregistreJournee, ExporteJournee})
        repas->addWidget(b);
    ViseeJour = new QLabel(this);
    ViseeJour->setObjectName(QStringLiteral("ViseeJour"));
    ViseeJour->setWordWrap(true);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(dates);
    disposition->addLayout(haut);
    disposition->addWidget(ViseeJour);
    disposition->addWidget(TableJournee, 1);
    disposition->addWidget(MessageJournee);
    disposition->addLayout(repas);

    // The box shows the user's unit while the day keeps kcal, hence the division; with 4 units to
    // the kcal, 8000 in the box would store 2000. When remplit is set the value comes from
    // Rafraichit, and storing it again would be pointless and could carry rounding from the box
    // into the day.
    connect(EnergieJour, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (remplit || !FixeEnergieDuJour(static_cast<float>(v / UnitesParKcal())))
            return;
        Rafraichit();
        SignaleRepasChange(this); // the diagram's day ring and the balance's target
    });
    // Only the number column picks the meal on a double click, because the same gesture on the
    // name or the share opens the cell's editor.
    connect(TableJournee, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() == Numero)
            Choisit(index.row());
    });
    connect(ChoisitRepasJour, &QPushButton::clicked, this, [this] { Choisit(LigneCourante()); });
    connect(AjouteRepasJour, &QPushButton::clicked, this, [this] {
        // The refresh must come before the selection: the new meal's row exists in the model only
        // once the rows are made again.
        const std::size_t i = AjouteRepasAuJour();
        Rafraichit();
        TableJournee->setCurrentIndex(ModeleJournee->index(static_cast<int>(i), Nom));
    });
    connect(RetireRepasJour, &QPushButton::clicked, this, [this] {
        if (RetireRepasDuJour(static_cast<std::size_t>(std::max(0, LigneCourante()))))
            SignaleRepasChange(this);
        Rafraichit();
    });
    // 0 is the dash, so it is passed on as no weight at all. If the weight is not accepted, the
    // refresh puts the stored one back in the box.
    connect(PoidsJour, &QDoubleSpinBox::valueChanged, this, [this](double kg) {
        if (remplit)
            return;
        if (!FixePoidsDuJourCourant(kg > 0 ? std::optional<float>(static_cast<float>(kg))
                                           : std::nullopt))
            Rafraichit();
    });
    const auto decale = [this](int jours) {
        if (JourneeAuJournal())
            MontreDate(DateDecalee(DateJourneeCourante(), jours));
    };
    connect(JourPrecedent, &QToolButton::clicked, this, [decale] { decale(-1); });
    connect(JourSuivant, &QToolButton::clicked, this, [decale] { decale(1); });
    connect(AujourdhuiJour, &QPushButton::clicked, this, [this] { MontreDate(Aujourdhui()); });
    // Rafraichit sets this box too, which emits the same signal; remplit separates that from a
    // date picked by the user.
    connect(DateJour, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        if (!remplit && date.isValid())
            MontreDate(DepuisQDate(date));
    });
    connect(CopieVersJour, &QPushButton::clicked, this, [this] {
        DemandeCopieJournee(this);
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
    InscritSuiviDuRepas(this, [this] { plusTard.Demande(); });
    InscritRafraichisseur(TOrdreRafraichissement::Ajouts, this,
                          [this](QObject *) { plusTard.Demande(); });
}

// The global pointer is cleared only if it still designates this window, so destroying one
// instance can't erase the pointer to another.
TFenetreJournee::~TFenetreJournee() {
    if (FenetreJournee == this)
        FenetreJournee = nullptr;
}

void TFenetreJournee::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    Rafraichit();
}

// The journal is read again only on activation, as the && stops before the call for other events.
// The event still goes on to QWidget, which needs it for its own handling.
bool TFenetreJournee::event(QEvent *event) {
    // Back to the window: another copy may have changed the day meanwhile.
    if (event->type() == QEvent::WindowActivate && RelitJourneeDuJournal()) {
        SignaleRepasChange(this);
        plusTard.Demande();
    }
    return QWidget::event(event);
}

// The arrows, the keyboard, the calendar and the today button all come through here. An invalid
// date or the one already shown changes nothing. The refresh runs even when the day could not be
// opened, so that the date box goes back to the day that is really current.
void TFenetreJournee::MontreDate(const std::string &date) {
    if (!DateValide(date) || (date == DateJourneeCourante()))
        return;
    if (OuvreDateJournee(date))
        SignaleRepasChange(this);
    Rafraichit();
}

// A key arrives here only if the focused widget left it unhandled, so Escape pressed in a cell's
// editor cancels that edit rather than closing the window.
void TFenetreJournee::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->modifiers() == Qt::AltModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && JourneeAuJournal()) {
        MontreDate(DateDecalee(DateJourneeCourante(), event->key() == Qt::Key_Left ? -1 : 1));
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        TableJournee->hasFocus()) {
        Choisit(LigneCourante());
        return;
    }
    QWidget::keyPressEvent(event);
}

// Row numbers double as indexes into repas. The total comes after the meals and is refused by the
// bound: with four meals it is row 4, and 4 >= 4 returns. The negative test comes first because -1
// cast to size_t would be a huge number.
void TFenetreJournee::Choisit(int ligne) {
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= JourneeCourante().repas.size() ||
        static_cast<std::size_t>(ligne) == JourneeCourante().courant)
        return;
    ChoisitRepasDuJour(static_cast<std::size_t>(ligne));
    Rafraichit();
}

// Gives -1 when no cell is current. The row may also be the day's total, so the result has to be
// checked before it is used as a meal's index.
int TFenetreJournee::LigneCourante() const {
    const QModelIndex courant = TableJournee->currentIndex();
    return courant.isValid() ? courant.row() : -1;
}

// Takes the text typed in a name or share cell. The old refusal is cleared first, so an accepted
// edit also removes the message left by the previous one. Either way a refresh follows, which
// shows the new value or restores the old one.
void TFenetreJournee::Change(int ligne, int colonne, const QString &tape) {
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= JourneeCourante().repas.size())
        return;
    const QString texte = tape.trimmed();
    const auto i = static_cast<std::size_t>(ligne);
    refus.clear();
    if (colonne == Nom) {
        const auto nom = DepuisQString(texte);
        // Text that can't be converted gives an empty nom, which is turned into a refusal for its
        // characters. An empty refusNom thus guarantees that nom holds a value, and the next test
        // relies on this when it reads *nom.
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
        // The percent sign is optional: "35 %" becomes "35 ", then "35" once trimmed, and is read
        // with the local decimal separator.
        QString chiffres = texte;
        chiffres.remove(QLatin1Char('%'));
        const auto part =
            LitDecimal(DepuisQStringApprox(chiffres.trimmed()), SeparateurDecimalLocal());
        // Text that is not a number and a number the day refuses get the same message. The rest of
        // the program is told only when the share was stored.
        if (!part || !FixePartDuJour(i, *part))
            refus = PasUnNombre().arg(texte);
        else
            SignaleRepasChange(this);
    }
    // Queued: the table is still in the edit that called.
    QMetaObject::invokeMethod(
        this, [this] { Rafraichit(); }, Qt::QueuedConnection);
}

// Brings the whole window in line with the current day, language and units. It sets remplit at the
// start and drops it at the very end, so an early return added in between would leave the handlers
// deaf to the user.
void TFenetreJournee::Rafraichit() {
    remplit = true;
    const QString unite = VersQString(TAliment::UniteEnergie());
    const bool auJournal = JourneeAuJournal();
    setWindowTitle(
        auJournal
            ? SelonLangue("Journée — %1", "Day — %1").arg(TexteDateLongue(DateJourneeCourante()))
            : SelonLangue("Journée", "Day"));
    // Moving between dates makes sense only for a day kept in the journal; otherwise the whole
    // date row disappears.
    for (QWidget *w : std::initializer_list<QWidget *>{JourPrecedent, DateJour, JourSuivant,
                                                       AujourdhuiJour, CopieVersJour})
        w->setVisible(auJournal);
    if (auJournal) {
        const QLocale langue(Traducteur::LangueCourante() == francais ? QLocale::French
                                                                      : QLocale::English);
        DateJour->setLocale(langue);
        DateJour->calendarWidget()->setLocale(langue);
        DateJour->setDisplayFormat(QStringLiteral("ddd d MMM yyyy"));
        DateJour->setDate(VersQDate(DateJourneeCourante()));
        AujourdhuiJour->setEnabled(DateJourneeCourante() != Aujourdhui());
    }
    etiquettePoids->setVisible(auJournal);
    PoidsJour->setVisible(auJournal);
    etiquettePoids->setText(SelonLangue("Po&ids :", "&Weight:"));
    PoidsJour->setLocale(LocaleDesNombres());
    // A day with no weight gives 0, the minimum, which the box displays as the dash.
    PoidsJour->setValue(auJournal ? PoidsDuJourCourant().value_or(0) : 0);
    const auto visee = auJournal ? ViseeSemaineCourante() : std::nullopt;
    ViseeJour->setVisible(visee.has_value());
    if (visee)
        ViseeJour->setText(TexteViseeSemaine(*visee));
    JourPrecedent->setToolTip(
        SelonLangue("Jour précédent (Alt+Gauche)", "Previous day (Alt+Left)"));
    JourSuivant->setToolTip(SelonLangue("Jour suivant (Alt+Droite)", "Next day (Alt+Right)"));
    AujourdhuiJour->setText(SelonLangue("A&ujourd'hui", "&Today"));
    CopieVersJour->setText(SelonLangue("Co&pier vers…", "Co&py to…"));
    AppliqueAccessibles(this, AccessiblesJournee());
    etiquetteEnergie->setText(SelonLangue("Énergie de la &journée :", "The &day's energy:"));
    EnergieJour->setLocale(LocaleDesNombres());
    // The range must precede the value, because Qt clamps a value to the range in force. After a
    // change of unit, the old maximum could cut the new figure. Setting the range may itself move
    // the old value and emit valueChanged, which remplit silences.
    EnergieJour->setRange(1, kEnergieJourMax * UnitesParKcal());
    EnergieJour->setSuffix(QLatin1Char(' ') + unite);
    EnergieJour->setValue(JourneeCourante().energieCible * UnitesParKcal());
    ChoisitRepasJour->setText(SelonLangue("É&diter ce repas", "&Edit this meal"));
    AjouteRepasJour->setText(SelonLangue("&Ajouter un repas", "&Add a meal"));
    RetireRepasJour->setText(SelonLangue("&Retirer le repas", "&Remove the meal"));
    OuvreJournee->setText(SelonLangue("&Ouvrir…", "&Open…"));
    EnregistreJournee->setText(SelonLangue("Enre&gistrer…", "&Save…"));
    ExporteJournee->setText(SelonLangue("E&xporter…", "E&xport…"));
    ModeleJournee->FixeEntetes(
        {QStringLiteral("#"), SelonLangue("Repas", "Meal"), SelonLangue("Part %", "Share %"), unite,
         SelonLangue("Cible", "Target"), QStringLiteral("G g"), QStringLiteral("P g"),
         QStringLiteral("L g"), QStringLiteral("G %"), QStringLiteral("P %"), QStringLiteral("L %"),
         SelonLangue("Verdict", "Verdict"), SelonLangue("Fibres g", "Fibre g")});

    const TJournee &j = JourneeCourante();
    const auto lignes = LignesJournee(j, TableauDisponibles, EquilibreAffiche.Contenu(),
                                      Traducteur::LangueCourante(), TAliment::UniteEnergie(),
                                      FibresDe, FibresJourCible());
    std::vector<TLigneAffichee> affichees;
    affichees.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const TLigneJournee &l = lignes[i];
        const TTotaux &t = l.totaux;
        // The current meal (the one the main window, the meal window and the report edit) and
        // the day stand out; a meal's name and share are typed in place.
        QString numero;
        // Only meals are numbered, counting from 1; the total's cell stays empty and the current
        // meal has a triangle before its number.
        if (!l.journee)
            numero = (l.courant ? QStringLiteral("\u25B6 ") : QString()) + QString::number(i + 1);
        // After the cells come whether the row stands out, then the mask of editable columns, one
        // bit per column. For a meal it is 1 << 1 | 1 << 2, that is 6: name and share. The total
        // gets 0, so nothing in it can be typed over. Energies are kept in kcal and converted only
        // here, for display.
        affichees.push_back(
            {{numero, VersQString(l.nom), TexteNombre(l.part, 1),
              TexteNombre(t.energieKcal * UnitesParKcal(), 0),
              TexteNombre(t.cibleKcal * UnitesParKcal(), 0), TexteNombre(t.glucides, 1),
              TexteNombre(t.protides, 1), TexteNombre(t.lipides, 1), TexteNombre(t.partGlucides, 0),
              TexteNombre(t.partProtides, 0), TexteNombre(t.partLipides, 0), VersQString(l.verdict),
              VersQString(TexteFibres(t.fibres, SeparateurDecimalLocal()))},
             l.courant || l.journee,
             l.journee ? 0u : (1u << Nom | 1u << Part),
             {}});
    }
    ModeleJournee->FixeLignes(std::move(affichees));
    // Measured after the rows are in place, since the widths depend on their texts.
    MesureColonnesAuContenu(TableJournee);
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
    // A day keeps at least one meal, so the last one can't be removed.
    RetireRepasJour->setEnabled(j.repas.size() > 1);
    remplit = false;
}
