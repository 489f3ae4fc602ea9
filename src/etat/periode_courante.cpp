// The run's period of days, read from the journal, and its markers for the diagram.
#include "etat/periode_courante.h"

#include "etat/fibres_courantes.h"
#include "etat/journal_courant.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "etat/vos_aliments.h"
#include "journal/journal.h"
#include "plateforme/texte_qt.h"

namespace {

// The period's last days joined on the triangle.
constexpr std::size_t kJoursSuite = 7;

TChoixPeriode &Choix() {
    static TChoixPeriode choix;
    return choix;
}

// What the markers were made of: every write to the journal is a new generation of "your foods".
struct TCleMarqueurs {
    std::uint64_t generation = 0;
    std::string debut, fin;
    langues langue = francais;
    double g = 0, p = 0, l = 0;
    // Compares every field, so a field added to the key takes part in the test of MarqueursPeriode
    // without further change.
    bool operator==(const TCleMarqueurs &) const = default;
};

struct TMarqueursGardes {
    // Empty until markers are first made, and an empty optional differs from any key, so the first
    // request always builds them.
    std::optional<TCleMarqueurs> cle;
    std::vector<TAjoutDiagramme> marqueurs;
};

TMarqueursGardes &Gardes() {
    static TMarqueursGardes gardes;
    return gardes;
}

TAliment AlimentDe(const TTotaux &t) {
    return TAliment({}, static_cast<float>(t.glucides), static_cast<float>(t.protides),
                    static_cast<float>(t.lipides), static_cast<float>(t.grammes), tous_les_groupes);
}

std::string Mots(const char *fr, const char *en) {
    return DepuisQStringApprox(SelonLangue(fr, en));
}

} // namespace

std::vector<TAjoutDiagramme> MarqueursDuBilan(const TBilanPeriode &bilan) {
    std::vector<TAjoutDiagramme> marqueurs;
    if (bilan.joursNotes == 0)
        return marqueurs;
    const std::size_t n = bilan.jours.size();
    // Index of the first day of the joined run: 30 days give 23, so days 23 to 29 are joined; 5
    // days give 0 and all are. The test keeps the unsigned subtraction from wrapping on a short
    // period.
    const std::size_t suite = n > kJoursSuite ? n - kJoursSuite : 0;
    // Short lines: the legend shares the corner with the diagram's top label.
    std::string legendeJours = Mots("Jours de la période", "The period's days");
    // The 7 is written out in both texts: a change of kJoursSuite must be made here too.
    std::string legendeSuite = Mots("Les 7 derniers jours", "The last 7 days");
    for (std::size_t i = 0; i < n; ++i) {
        const TJourPeriode &j = bilan.jours[i];
        if (!j.note)
            continue;
        // The place in the period decides, not the number of days noted: with gaps, fewer than 7
        // points are joined.
        const bool derniers = i >= suite;
        std::string &legende = derniers ? legendeSuite : legendeJours;
        marqueurs.push_back(
            {derniers ? TAjoutDiagramme::SuiteDePeriode : TAjoutDiagramme::JourDePeriode,
             AlimentDe(j.totaux), std::move(legende)});
        // The text went to the first marker of its kind. A moved-from string has no guaranteed
        // content, so it is emptied for the following markers to carry no legend.
        legende.clear();
    }
    marqueurs.push_back({TAjoutDiagramme::MoyennePeriode, AlimentDe(bilan.moyenne),
                         Mots("Moyenne de la période", "The period's average")});
    return marqueurs;
}

const TChoixPeriode &ChoixPeriode() {
    return Choix();
}

TPeriode PeriodeChoisie() {
    const TChoixPeriode &c = Choix();
    if (c.duree == TDureePeriode::Dates)
        if (const auto p = PeriodeEntre(c.debut, c.fin))
            return *p;
    // Dates that PeriodeEntre refuses fall back on the month ending today, so callers always get a
    // period.
    return PeriodeFinissantLe(c.duree == TDureePeriode::Dates ? TDureePeriode::Mois : c.duree,
                              Aujourdhui());
}

void ChoisitDuree(TDureePeriode duree) {
    // The two dates stay stored but are not read while a length is chosen.
    Choix().duree = duree;
}

bool ChoisitDates(const std::string &a, const std::string &b) {
    const auto p = PeriodeEntre(a, b);
    if (!p)
        return false;
    // Keeps the bounds as PeriodeEntre returned them, not a and b, which may come in either order.
    Choix() = {TDureePeriode::Dates, p->debut, p->fin};
    return true;
}

std::optional<TBilanPeriode> LitBilanPeriode(const TPeriode &periode) {
    TJournal *journal = JournalCourant();
    if (!journal)
        return std::nullopt;
    try {
        return BilanPeriode(periode, journal->Periode(periode.debut, periode.fin), PartsCibles(),
                            FibresDe);
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
        return std::nullopt;
    }
}

bool &PeriodeSurLeDiagramme() {
    static bool montre = false;
    return montre;
}

std::vector<TAjoutDiagramme> MarqueursPeriode() {
    const TPeriode periode = PeriodeChoisie();
    const TPartsEnergie parts = PartsCibles();
    // The key holds the resolved dates, not the choice: a length ending today gets new bounds when
    // the day changes, and the markers are then made again.
    const TCleMarqueurs cle{
        GenerationVosAliments(), periode.debut,  periode.fin,  Traducteur::LangueCourante(),
        parts.glucides,          parts.protides, parts.lipides};
    TMarqueursGardes &g = Gardes();
    if (g.cle != cle) {
        // A journal that cannot be read is not asked again at every paint.
        g.cle = cle;
        const auto bilan = LitBilanPeriode(periode);
        g.marqueurs = bilan ? MarqueursDuBilan(*bilan) : std::vector<TAjoutDiagramme>{};
    }
    return g.marqueurs;
}

void ReinitialisePeriode() {
    Choix() = {};
    // Dropping the key as well as the markers forces a new reading at the next request, even for
    // the same period.
    Gardes() = {};
    PeriodeSurLeDiagramme() = false;
}
