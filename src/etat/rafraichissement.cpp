// The registered refreshers, run in order, and the links between windows.
#include "etat/rafraichissement.h"

#include <QLatin1String>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "etat/journee_courante.h"
#include "plateforme/traductions_qt.h"

bool Initialise = false;

namespace {

// The QPointer turns null by itself when the window is destroyed, so a window has nothing to
// unregister; the callback must not be run after that.
struct TInscrit {
    TOrdreRafraichissement ordre;
    QPointer<QObject> fenetre;
    TRafraichisseur rafraichit;
};

std::vector<TInscrit> &Rafraichisseurs() {
    static std::vector<TInscrit> inscrits;
    return inscrits;
}

struct TSuivi {
    QPointer<QObject> fenetre;
    std::function<void()> suit;
};

std::vector<TSuivi> &Suivis() {
    static std::vector<TSuivi> suivis;
    return suivis;
}

// Forgets the registrations of windows that are gone.
template <class T> void OublieDisparues(std::vector<T> &inscrits) {
    std::erase_if(inscrits, [](const T &i) { return i.fenetre.isNull(); });
}

} // namespace

void InscritRafraichisseur(TOrdreRafraichissement ordre, QObject *fenetre,
                           TRafraichisseur rafraichit) {
    auto &inscrits = Rafraichisseurs();
    OublieDisparues(inscrits);
    // After every registration of its own place and of the places before it.
    const auto place = std::find_if(inscrits.begin(), inscrits.end(),
                                    [ordre](const TInscrit &i) { return i.ordre > ordre; });
    // Inserting before the first higher place keeps the list sorted. With Principale, Rapport and
    // Ajouts registered, Editeur goes in before Rapport, while a second Ajouts finds nothing
    // higher and goes last.
    inscrits.insert(place, {ordre, fenetre, std::move(rafraichit)});
}

void AppliqueLangue(QObject *Sender, langues langue) {
    // Before start-up is over, even the language asked for is not set.
    if (!Initialise)
        return;
    // Set before the refreshers run, since they may read the current language to build their
    // texts.
    Traducteur::LangueCourante() = langue;
    TraduitQtEn(QLatin1String(langue == francais ? "fr" : "en"));
    OublieDisparues(Rafraichisseurs());
    // A copy: a refresher may register another window.
    const std::vector<TInscrit> inscrits = Rafraichisseurs();
    // The window is tested again at its turn because an earlier refresher may have destroyed it.
    // One registered during the loop is not in the copy and waits for the next refresh.
    for (const TInscrit &i : inscrits)
        if (i.fenetre)
            i.rafraichit(Sender);
}

void InscritSuiviDuRepas(QObject *fenetre, std::function<void()> suit) {
    OublieDisparues(Suivis());
    // No place is given here: these callbacks run in the order of registration.
    Suivis().push_back({fenetre, std::move(suit)});
}

void RafraichitSuivisDuRepas() {
    // Working by the day, every change of the meal is kept at once.
    EcritJourneeAuJournal();
    OublieDisparues(Suivis());
    // Copied for the same reason as in AppliqueLangue: a callback may register another window, and
    // growing the list would invalidate the loop's iterators.
    const std::vector<TSuivi> suivis = Suivis();
    for (const TSuivi &s : suivis)
        if (s.fenetre)
            s.suit();
}

TLiensFenetres &LiensFenetres() {
    static TLiensFenetres liens;
    return liens;
}

void DemandeChoixAliment(QObject *Sender) {
    // An empty std::function tests false, and calling it would throw std::bad_function_call; the
    // other requests below keep the same guard.
    if (LiensFenetres().choixAliment)
        LiensFenetres().choixAliment(Sender);
}

void SignaleRepasChange(QObject *Sender) {
    if (LiensFenetres().repasChange)
        LiensFenetres().repasChange(Sender);
}

void SignaleTableEditee(QObject *Sender, TTableau_aliments *table) {
    if (LiensFenetres().tableEditee)
        LiensFenetres().tableEditee(Sender, table);
}

void SignaleRapportFerme(QObject *Sender) {
    if (LiensFenetres().rapportFerme)
        LiensFenetres().rapportFerme(Sender);
}

void DemandeEquilibreRepas(QWidget *parent) {
    if (LiensFenetres().equilibreRepas)
        LiensFenetres().equilibreRepas(parent);
}

void DemandeJour(const std::string &date) {
    if (LiensFenetres().montreJour)
        LiensFenetres().montreJour(date);
}

void SignalePeriodeChangee() {
    if (LiensFenetres().periodeChangee)
        LiensFenetres().periodeChangee();
}

bool EnModeChoix() {
    // The left side settles an unset link as true, so the right side never calls an empty
    // function.
    return !LiensFenetres().modeChoix || LiensFenetres().modeChoix();
}
