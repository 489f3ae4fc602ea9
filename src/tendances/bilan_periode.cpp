// The period's days totalled against their goals, averaged over the days logged.
#include "tendances/bilan_periode.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "journal/dates.h"

namespace {

// Dates are compared as text here, which follows the calendar because year, month and day come in
// that order with fixed widths.
constexpr const char *kPremierJour = "0001-01-01";

// `jours` days before `date`, never before the calendar's first day.
std::string Recule(const std::string &date, int jours) {
    // The distance is checked first, so that DateDecalee is not asked for a day before the first:
    // 6 days before 0001-01-03 gives 0001-01-01.
    return EcartJours(kPremierJour, date) < jours ? kPremierJour : DateDecalee(date, -jours);
}

// `fin` must be a valid date, as the result of LitDate is used unchecked.
std::string UnAnAvant(const std::string &fin) {
    TDate d = *LitDate(fin);
    if (d.annee == 1)
        return kPremierJour;
    --d.annee;
    // The day is cut to the month's length before the shift: 2024-02-29 becomes 2023-02-28, then
    // 2023-03-01, for a period of 366 days.
    d.jour = std::min(d.jour, JoursDuMois(d.annee, d.mois));
    return DateDecalee(TexteDate(d), 1);
}

// The goals of each date in turn, the dates given in order.
class TObjectifsSuccessifs {
public:
    // Holds a reference, so the list must outlive this object, and it must be sorted by `depuis`.
    explicit TObjectifsSuccessifs(const std::vector<TObjectifsJournal> &objectifs)
        : objectifs(objectifs) {}
    const TObjectifsJournal *Au(const std::string &date) {
        // `suivant` moves forward and never back, so a whole period is walked in one pass over the
        // goals. An earlier date asked after a later one would get the later one's goals. Of two
        // goals with the same date, the last in the list wins.
        while (suivant < objectifs.size() && objectifs[suivant].depuis <= date)
            ++suivant;
        return suivant == 0 ? nullptr : &objectifs[suivant - 1];
    }

private:
    const std::vector<TObjectifsJournal> &objectifs;
    std::size_t suivant = 0;
};

TPartsEnergie PartsDe(const TObjectifsJournal *objectifs, const TPartsEnergie &defaut) {
    return objectifs ? TPartsEnergie{objectifs->glucides, objectifs->protides, objectifs->lipides}
                     : defaut;
}

} // namespace

TPeriode PeriodeFinissantLe(TDureePeriode duree, const std::string &fin) {
    switch (duree) {
    case TDureePeriode::Semaine:
        // Both ends count, so the start is one day less than the length away: 6 days before 10
        // January is the 4th, for 7 days.
        return {Recule(fin, 6), fin, duree};
    case TDureePeriode::Mois:
        return {Recule(fin, 29), fin, duree};
    case TDureePeriode::Trimestre:
        return {Recule(fin, 89), fin, duree};
    case TDureePeriode::Annee:
        return {UnAnAvant(fin), fin, duree};
    case TDureePeriode::Dates:
        break;
    }
    return {fin, fin, TDureePeriode::Dates};
}

std::optional<TPeriode> PeriodeEntre(const std::string &a, const std::string &b) {
    if (!DateValide(a) || !DateValide(b))
        return std::nullopt;
    TPeriode p{std::min(a, b), std::max(a, b), TDureePeriode::Dates};
    if (NombreDeJours(p) > kJoursPeriodeMax)
        return std::nullopt;
    return p;
}

int NombreDeJours(const TPeriode &periode) {
    return EcartJours(periode.debut, periode.fin) + 1;
}

bool JourNote(const TJourJournal &jour) {
    return std::any_of(jour.repas.begin(), jour.repas.end(),
                       [](const TRepasJournal &r) { return !r.entrees.empty(); });
}

TTotaux TotauxDuJour(const TJourJournal &jour, const TFibresDe &fibres) {
    // The Day window's own sums, over the foods' compositions alone: names are looked at only to
    // find their fibre.
    static const TTableau_aliments kAucuneTable;
    TJournee journee;
    journee.energieCible = jour.energieCible;
    // Every food of the day goes into one meal, since only the day's totals are taken from the
    // result.
    journee.repas.resize(1);
    auto &lignes = journee.repas[0].aliments;
    for (const TRepasJournal &repas : jour.repas)
        for (const TEntreeJournal &e : repas.entrees)
            lignes.emplace_back(fibres ? e.nom : std::string(), e.grammes, e.pour100g);
    journee.repas[0].part = 100;
    return BilanJournee(journee, kAucuneTable, fibres).journee;
}

TPartsEnergie PartsObjectifsAu(const std::vector<TObjectifsJournal> &objectifs,
                               const std::string &date, const TPartsEnergie &defaut) {
    // A fresh walk at each call, so dates may be asked in any order, at the cost of starting again
    // from the first goals.
    return PartsDe(TObjectifsSuccessifs(objectifs).Au(date), defaut);
}

// Squaring makes a gap count the same above or below: energy 6 % under its target and one share 8
// points off give √(36 + 64) = 10.
double DistanceAuxObjectifs(const TTotaux &t, const TPartsEnergie &o) {
    const double energie =
        t.cibleKcal > 0 ? 100 * (t.energieKcal - t.cibleKcal) / t.cibleKcal : 0.0;
    const double g = t.partGlucides - o.glucides, p = t.partProtides - o.protides,
                 l = t.partLipides - o.lipides;
    return std::sqrt(energie * energie + g * g + p * p + l * l);
}

TBilanPeriode BilanPeriode(const TPeriode &periode, const TPeriodeJournal &journal,
                           const TPartsEnergie &partsParDefaut, const TFibresDe &fibres) {
    TBilanPeriode bilan;
    bilan.periode = periode;
    // Checked before counting, as a reversed period could give a negative number of days, which
    // would turn into a huge size. The answer then has the period but no days.
    if (!DateValide(periode.debut) || !DateValide(periode.fin) || periode.fin < periode.debut)
        return bilan;
    const auto nombre = static_cast<std::size_t>(NombreDeJours(periode));
    bilan.jours.resize(nombre);
    // One slot for each date, holding a pointer into `journal`; null means that the journal has no
    // such day. If a date comes twice, the later entry takes the slot.
    std::vector<const TJourJournal *> duJournal(nombre, nullptr);
    for (const TJourJournal &jour : journal.jours)
        if (DateValide(jour.date) && jour.date >= periode.debut && jour.date <= periode.fin)
            duJournal[static_cast<std::size_t>(EcartJours(periode.debut, jour.date))] = &jour;

    TObjectifsSuccessifs objectifs(journal.objectifs);
    TTotaux &m = bilan.moyenne;
    TPartsEnergie &o = bilan.objectifs;
    double fibresConnues = 0;
    for (std::size_t i = 0; i < nombre; ++i) {
        TJourPeriode &jour = bilan.jours[i];
        // Dates are built in rising order, as TObjectifsSuccessifs needs.
        jour.date = i == 0 ? periode.debut : DateDecalee(bilan.jours[i - 1].date, 1);
        const TObjectifsJournal *du = objectifs.Au(jour.date);
        jour.objectifs = PartsDe(du, partsParDefaut);
        const TJourJournal *lu = duJournal[i];
        jour.note = lu && JourNote(*lu);
        if (jour.note)
            jour.totaux = TotauxDuJour(*lu, fibres);
        // Set after TotauxDuJour, which replaces the whole of `totaux`. A day present in the
        // journal keeps its own target even when it has no food.
        jour.totaux.cibleKcal = lu   ? lu->energieCible
                                : du ? du->energieKcal
                                     : kEnergieJournalParDefaut;
        // From here on, days without food are left out of the sums, the averages and the closest
        // and furthest days.
        if (!jour.note)
            continue;
        jour.distance = DistanceAuxObjectifs(jour.totaux, jour.objectifs);
        ++bilan.joursNotes;
        const TTotaux &t = jour.totaux;
        m.grammes += t.grammes;
        m.glucides += t.glucides;
        m.protides += t.protides;
        m.lipides += t.lipides;
        m.cibleKcal += t.cibleKcal;
        m.fibres.Ajoute(t.fibres);
        o.glucides += jour.objectifs.glucides;
        o.protides += jour.objectifs.protides;
        o.lipides += jour.objectifs.lipides;
        if (const auto f = t.fibres.Total()) {
            fibresConnues += *f;
            ++bilan.joursFibresConnues;
        }
        // The strict comparisons, here and below, keep the earlier day on a tie.
        if (!bilan.plusProche || jour.distance < bilan.jours[*bilan.plusProche].distance)
            bilan.plusProche = i;
        if (!bilan.plusLoin || jour.distance > bilan.jours[*bilan.plusLoin].distance)
            bilan.plusLoin = i;
    }
    // Also keeps the divisions below from dividing by zero.
    if (bilan.joursNotes == 0)
        return bilan;
    const double n = bilan.joursNotes;
    // `moyenne` and `objectifs` held sums until here. Energy and shares are not in this list
    // because they are worked out from the mean grams just after.
    for (double *x :
         {&m.grammes, &m.glucides, &m.protides, &m.lipides, &m.cibleKcal, &m.fibres.grammes,
          &m.fibres.kcalConnues, &o.glucides, &o.protides, &o.lipides})
        *x /= n;
    m.energieKcal = EnergieDeGrammes(m.glucides, m.protides, m.lipides);
    // When no shares can be drawn from the grams, those of `moyenne` stay as they were.
    if (const auto parts = PartsDeGrammes(m.glucides, m.protides, m.lipides))
        std::tie(m.partGlucides, m.partProtides, m.partLipides) =
            std::tie(parts->glucides, parts->protides, parts->lipides);
    // Divided by its own count: with 5 days logged and fibre known on 3, the sum of those 3 is
    // divided by 3.
    if (bilan.joursFibresConnues > 0)
        bilan.fibres = fibresConnues / bilan.joursFibresConnues;
    // A mean of 2,100 kcal for a mean target of 2,000 gives 5; without a positive target the gap
    // stays 0.
    if (m.cibleKcal > 0)
        bilan.ecartEnergie = 100 * (m.energieKcal - m.cibleKcal) / m.cibleKcal;
    return bilan;
}
