// The Trends window: the period's choice, the chart, the averages and the days to open.
#include "fenetre_tendances/FenetreTendances.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "etat/journal_courant.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "etat/periode_courante.h"
#include "etat/rafraichissement.h"
#include "etat/vos_aliments.h"
#include "fenetre_tendances/accessibles_tendances.h"
#include "fenetre_tendances/exports_tendances.h"
#include "fenetre_tendances/graphique_tendances.h"
#include "fenetre_tendances/textes_tendances.h"
#include "journal/dates.h"
#include "journal/journal.h"
#include "model/aliment.h"
#include "plateforme/application.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "tendances/description_periode.h"
#include "tendances/moyenne_poids.h"

// Shows a period of the journal as a chart with averages and links to single days, in one window
// that is built once and reused. The constructor lays out the controls, most still without text;
// Rafraichit then reads the chosen period, writes the texts and dates and hands the resulting
// balance to the chart, which keeps the only lasting copy. User choices go to the shared period
// first, then come back through Rafraichit, so the controls show what was accepted. Outside
// changes ask for a deferred refresh through plusTard. The flag remplit separates dates set by the
// code from dates set by the user.
TFenetreTendances *FenetreTendances = nullptr;

namespace {

// The chooser's rows, in the order of the lengths.
constexpr TDureePeriode kDurees[] = {TDureePeriode::Semaine, TDureePeriode::Mois,
                                     TDureePeriode::Trimestre, TDureePeriode::Annee,
                                     TDureePeriode::Dates};

// Text that is not an ISO date gives an invalid QDate, which QDateEdit::setDate ignores, so the
// field would keep its former date.
QDate EnQDate(const std::string &iso) {
    return QDate::fromString(QString::fromStdString(iso), Qt::ISODate);
}
// Gives yyyy-MM-dd, for example 2024-03-07, with the zeros that let dates be compared as text.
std::string EnIso(const QDate &date) {
    return date.toString(Qt::ISODate).toStdString();
}

} // namespace

// Qt::Window makes this a separate top-level window although it has a parent, which still owns it
// and deletes it. The texts wait for Rafraichit, run by showEvent, so that a change of language
// needs no second path.
TFenetreTendances::TFenetreTendances(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Tendances"));
    setFont(PoliceDesFenetres());
    resize(900, 680);

    ChoixPeriode = new QComboBox(this);
    ChoixPeriode->setObjectName(QStringLiteral("ChoixPeriode"));
    // One empty row per length, so a row's index is also its index in kDurees; Rafraichit fills in
    // the words.
    for (std::size_t i = 0; i < std::size(kDurees); ++i)
        ChoixPeriode->addItem(QString());
    const auto date = [this](const char *nom) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(nom));
        d->setCalendarPopup(true);
        // Years 1 to 9999 keep the ISO text at four digits for the year, as in the lower bound
        // 0001-01-01 used by MontrePoids.
        d->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        return d;
    };
    DebutPeriode = date("DebutPeriode");
    FinPeriode = date("FinPeriode");
    etiquettePeriode = new QLabel(this);
    // The buddy gives the label's & letter its effect: Alt with that letter moves the focus to the
    // chooser. The labels below work the same way.
    etiquettePeriode->setBuddy(ChoixPeriode);
    etiquetteDebut = new QLabel(this);
    etiquetteDebut->setBuddy(DebutPeriode);
    etiquetteFin = new QLabel(this);
    etiquetteFin->setBuddy(FinPeriode);
    auto *haut = new QHBoxLayout;
    haut->addWidget(etiquettePeriode);
    haut->addWidget(ChoixPeriode);
    haut->addSpacing(12);
    haut->addWidget(etiquetteDebut);
    haut->addWidget(DebutPeriode);
    haut->addWidget(etiquetteFin);
    haut->addWidget(FinPeriode);
    haut->addStretch(1);

    Graphique = new TGraphiqueTendances(this);
    Graphique->setMinimumSize(400, 260);

    const auto etiquette = [this](const char *nom) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nom));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    MoyenneEnergie = etiquette("MoyenneEnergie");
    MoyenneParts = etiquette("MoyenneParts");
    MoyenneFibres = etiquette("MoyenneFibres");
    JoursNotes = etiquette("JoursNotes");
    PoidsTendances = etiquette("PoidsTendances");
    const auto bouton = [this](const char *nom) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setAutoDefault(false);
        return b;
    };
    JourPlusProche = bouton("JourPlusProche");
    JourPlusLoin = bouton("JourPlusLoin");
    ExporteTendances = bouton("ExporteTendances");
    ImprimeTendances = bouton("ImprimeTendances");
    FermeTendances = bouton("FermeTendances");
    etiquetteProche = new QLabel(this);
    etiquetteProche->setBuddy(JourPlusProche);
    etiquetteLoin = new QLabel(this);
    etiquetteLoin->setBuddy(JourPlusLoin);

    auto *chiffres = new QGridLayout;
    chiffres->addWidget(MoyenneEnergie, 0, 0);
    chiffres->addWidget(JoursNotes, 0, 1);
    chiffres->addWidget(MoyenneParts, 1, 0);
    chiffres->addWidget(PoidsTendances, 1, 1);
    chiffres->addWidget(MoyenneFibres, 2, 0);
    chiffres->setColumnStretch(0, 1);
    auto *jours = new QHBoxLayout;
    jours->addWidget(etiquetteProche);
    jours->addWidget(JourPlusProche);
    jours->addSpacing(12);
    jours->addWidget(etiquetteLoin);
    jours->addWidget(JourPlusLoin);
    jours->addStretch(1);
    auto *bas = new QHBoxLayout;
    bas->addStretch(1);
    for (QPushButton *b : {ExporteTendances, ImprimeTendances, FermeTendances})
        bas->addWidget(b);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    // The only row with a stretch factor: extra height goes to the chart, while the rows of
    // controls keep theirs.
    disposition->addWidget(Graphique, 1);
    disposition->addLayout(chiffres);
    disposition->addLayout(jours);
    disposition->addLayout(bas);

    // QComboBox emits activated only when the user picks a row, so setCurrentIndex in Rafraichit
    // does not come back here.
    connect(ChoixPeriode, &QComboBox::activated, this, [this](int i) { ChoisitDuree(i); });
    for (QDateEdit *d : {DebutPeriode, FinPeriode})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            // Unlike activated, dateChanged is also emitted when code calls setDate, so the flag
            // has to stop the changes Rafraichit makes itself.
            if (!remplit)
                ChoisitDates();
        });
    // The chart gives an index into the days of the balance it is drawing, the same balance
    // MontreJour looks it up in.
    Graphique->surClic = [this](std::size_t jour) { MontreJour(jour); };
    // The balance is read at the click, not captured here, because each refresh replaces it and
    // its indices.
    connect(JourPlusProche, &QPushButton::clicked, this, [this] {
        if (Bilan().plusProche)
            MontreJour(*Bilan().plusProche);
    });
    connect(JourPlusLoin, &QPushButton::clicked, this, [this] {
        if (Bilan().plusLoin)
            MontreJour(*Bilan().plusLoin);
    });
    connect(ExporteTendances, &QPushButton::clicked, this,
            [this] { DemandeExportationTendances(this, Bilan(), Graphique->Textes()); });
    // The :: is needed: inside the class, ImprimeTendances names the button, which hides the free
    // function.
    connect(ImprimeTendances, &QPushButton::clicked, this,
            [this] { ::ImprimeTendances(this, Bilan(), Graphique->Textes()); });
    // Closing only hides the window, since WA_DeleteOnClose is not set; the object and its global
    // pointer stay usable for the next opening.
    connect(FermeTendances, &QPushButton::clicked, this, &QWidget::close);
    // A language or unit changed; a meal changed, which the journal then holds.
    InscritRafraichisseur(TOrdreRafraichissement::Ajouts, this,
                          [this](QObject *) { plusTard.Demande(); });
    // A meal change whose generation was already read costs nothing: only a number different from
    // the one stored by the last Rafraichit asks for a new read.
    InscritSuiviDuRepas(this, [this] {
        if (GenerationVosAliments() != generationLue)
            plusTard.Demande();
    });
}

// The parent may delete the window, so the global pointer is cleared here; MontreFenetreTendances
// then makes a new one instead of using a dead pointer.
TFenetreTendances::~TFenetreTendances() {
    if (FenetreTendances == this)
        FenetreTendances = nullptr;
}

// The reference is to the chart's own copy, whose contents the next Rafraichit replaces; do not
// keep an index taken from it across a refresh.
const TBilanPeriode &TFenetreTendances::Bilan() const {
    return Graphique->Bilan();
}

// Fills the window each time it is shown, the first time included, when the labels are still
// empty.
void TFenetreTendances::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    Rafraichit();
}

bool TFenetreTendances::event(QEvent *event) {
    // Back to the window: another copy may have written days meanwhile.
    if (event->type() == QEvent::WindowActivate)
        plusTard.Demande();
    // The event is passed on in every case: QWidget::event is what calls showEvent and
    // keyPressEvent.
    return QWidget::event(event);
}

// A plain QWidget does not close on Escape as a QDialog does, so the key is handled here; other
// keys keep their usual handling.
void TFenetreTendances::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Turns a row into a length through kDurees: row 1 is Mois, while row 4 is Dates and takes the two
// dates now shown in the fields. An index outside the table is ignored.
void TFenetreTendances::ChoisitDuree(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kDurees)))
        return;
    if (kDurees[index] == TDureePeriode::Dates)
        ChoisitDates();
    else
        ::ChoisitDuree(kDurees[index]);
    Rafraichit();
    SignalePeriodeChangee();
}

void TFenetreTendances::ChoisitDates() {
    // Dates beyond the longest period read at once are not taken: the dates shown come back.
    ::ChoisitDates(EnIso(DebutPeriode->date()), EnIso(FinPeriode->date()));
    Rafraichit();
    SignalePeriodeChangee();
}

// An index past the last day does nothing, which also covers a balance without days.
void TFenetreTendances::MontreJour(std::size_t jour) {
    if (jour < Bilan().jours.size())
        DemandeJour(Bilan().jours[jour].date);
}

// Weighings are read from the earliest date, not from the period's start, so that the average can
// use those made just before it. Without an open journal, or when reading throws, the list stays
// empty and the label is hidden.
void TFenetreTendances::MontrePoids(const TPeriode &periode) {
    std::vector<TPoidsJournal> pesees;
    if (TJournal *journal = JournalOuvert() ? JournalCourant() : nullptr) {
        try {
            pesees = journal->Poids("0001-01-01", periode.fin);
        } catch (const TEchecJournal &echec) {
            AvertitJournal(MessageEchecJournal(echec));
        }
    }
    PoidsTendances->setVisible(!pesees.empty());
    if (pesees.empty())
        return;
    const TMoyennePoids moyenne = MoyenneMobilePoids(pesees, periode.debut, periode.fin);
    PoidsTendances->setText(VersQString(
        TexteMoyennePoids(moyenne, Traducteur::LangueCourante(), SeparateurDecimalLocal())));
}

void TFenetreTendances::Rafraichit() {
    // Stays set until the last line, so that no date written below is taken for a user's choice.
    remplit = true;
    const TPeriode periode = PeriodeChoisie();
    // Stored before the read, so that a later change gives a different number and is noticed by
    // the meal follower.
    generationLue = GenerationVosAliments();
    // When nothing can be read, a balance built from an empty journal period takes its place, so
    // everything below has a balance to work on.
    TBilanPeriode bilan =
        LitBilanPeriode(periode).value_or(BilanPeriode(periode, TPeriodeJournal{}, PartsCibles()));
    const langues langue = Traducteur::LangueCourante();

    setWindowTitle(SelonLangue("Tendances — %1", "Trends — %1")
                       .arg(VersQString(TitrePeriode(periode, langue))));
    etiquettePeriode->setText(SelonLangue("&Période :", "&Period:"));
    etiquetteDebut->setText(SelonLangue("&du", "&from"));
    etiquetteFin->setText(SelonLangue("&au", "&to"));
    // Same order and same count as kDurees: the loop below indexes this array by row, so a length
    // added there needs its label here.
    const QString libelles[] = {
        SelonLangue("Les 7 derniers jours", "The last 7 days"),
        SelonLangue("Les 30 derniers jours", "The last 30 days"),
        SelonLangue("Les 90 derniers jours", "The last 90 days"),
        SelonLangue("Une année", "A year"),
        SelonLangue("Entre deux dates", "Between two dates"),
    };
    for (int i = 0; i < ChoixPeriode->count(); ++i)
        ChoixPeriode->setItemText(i, libelles[i]);
    for (std::size_t i = 0; i < std::size(kDurees); ++i)
        if (kDurees[i] == ::ChoixPeriode().duree)
            ChoixPeriode->setCurrentIndex(static_cast<int>(i));
    // Month and day names follow the program's language, not the system's.
    const QLocale locale(langue == francais ? QLocale::French : QLocale::English);
    for (QDateEdit *d : {DebutPeriode, FinPeriode}) {
        d->setLocale(locale);
        d->calendarWidget()->setLocale(locale);
        d->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    }
    // Suppose the fields go from March to April: this call emits dateChanged while FinPeriode
    // still shows March. Without remplit, ChoisitDates would store that mixed pair as the period.
    DebutPeriode->setDate(EnQDate(periode.debut));
    FinPeriode->setDate(EnQDate(periode.fin));

    MoyenneEnergie->setText(TexteMoyenneEnergie(bilan));
    MoyenneParts->setText(TexteMoyenneParts(bilan));
    MoyenneFibres->setText(TexteMoyenneFibres(bilan));
    JoursNotes->setText(TexteJoursNotes(bilan));
    MontrePoids(periode);
    etiquetteProche->setText(
        SelonLangue("Le plus &proche des objectifs :", "&Closest to the goals:"));
    etiquetteLoin->setText(SelonLangue("Le plus &loin :", "&Furthest:"));
    // A screen reader hears which day with what it is: the label beside is not read with it.
    const auto jour = [&bilan](QPushButton *b, const std::optional<std::size_t> &i,
                               const QString &quoi) {
        b->setEnabled(i.has_value());
        b->setText(i ? TexteJourPeriode(bilan, *i) : SelonLangue("aucun", "none"));
        b->setAccessibleName(quoi + QLatin1Char(' ') + b->text());
    };
    // The words are given again without the &, which belongs to the visible label and has no place
    // in a spoken name.
    jour(JourPlusProche, bilan.plusProche,
         SelonLangue("Le plus proche des objectifs :", "Closest to the goals:"));
    jour(JourPlusLoin, bilan.plusLoin, SelonLangue("Le plus loin :", "Furthest:"));
    ExporteTendances->setText(SelonLangue("E&xporter…", "E&xport…"));
    ImprimeTendances->setText(SelonLangue("&Imprimer…", "Pr&int…"));
    FermeTendances->setText(SelonLangue("Fermer", "Close"));

    // Must be made before the balance is moved into the chart below; from there on the local one
    // is spent, and Bilan() is the one to read.
    const QString description = VersQString(
        DescriptionPeriode(bilan, langue, TAliment::UniteEnergie(), SeparateurDecimalLocal()));
    Graphique->Montre(std::move(bilan), TextesGraphique(periode));
    AppliqueAccessibles(this, AccessiblesTendances(description));
    remplit = false;
}

// `principale` counts only when the window is made. A hidden window is refreshed by showEvent; one
// already visible gets no show event from show(), hence the direct call.
void MontreFenetreTendances(QWidget *principale) {
    if (!FenetreTendances)
        FenetreTendances = new TFenetreTendances(principale);
    if (FenetreTendances->isVisible())
        FenetreTendances->Rafraichit();
    FenetreTendances->show();
    FenetreTendances->raise();
    FenetreTendances->activateWindow();
}
