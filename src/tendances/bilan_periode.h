// A period of days from the journal: each date's totals against that day's goals, the averages
// over the days logged, and the days closest to and furthest from their goals.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "journal/types.h"
#include "journee/journee.h"
#include "objectifs/objectifs.h"

// The periods offered: the last 7, 30 or 90 days, a year (from the day after the same date a
// year before, the 29th of February then the 28th), or any two dates.
enum class TDureePeriode { Semaine, Mois, Trimestre, Annee, Dates };

struct TPeriode {
    std::string debut; // ISO dates, both included, debut <= fin
    std::string fin;
    TDureePeriode duree = TDureePeriode::Dates;
};

// The period of that length ending at `fin` (a valid date; Dates gives that day alone).
TPeriode PeriodeFinissantLe(TDureePeriode duree, const std::string &fin);
// From the earlier of two dates to the later; nothing when one is no date or the period would
// pass kJoursPeriodeMax days.
std::optional<TPeriode> PeriodeEntre(const std::string &a, const std::string &b);
int NombreDeJours(const TPeriode &periode);

// A day is logged when a meal of it holds at least one food (as the calendar marks it).
bool JourNote(const TJourJournal &jour);
// The day's totals as the Day window makes them: each food at its own composition, its fibre its
// own or else from `fibres` by its name; the target the day's.
TTotaux TotauxDuJour(const TJourJournal &jour, const TFibresDe &fibres = {});
// The goals' shares on `date`: those of the latest goals of `objectifs` (in date order) from a
// date at or before it; `defaut` before any.
TPartsEnergie PartsObjectifsAu(const std::vector<TObjectifsJournal> &objectifs,
                               const std::string &date, const TPartsEnergie &defaut);

// How far totals are from goals, one number in the balance's own measure (EcartTotal): the
// Euclidean distance of the energy's gap, in percent of the target, and of the gaps of the G, P
// and L shares, in percentage points. A day 10 % over its target with every share on its goal is
// at 10; a day on target with carbohydrate 3 points over and protein 3 under at 4.24 (√18). A
// target of 0 or less counts the shares alone.
double DistanceAuxObjectifs(const TTotaux &totaux, const TPartsEnergie &objectifs);

struct TJourPeriode {
    std::string date;
    bool note = false;
    TTotaux totaux;          // every figure 0 but the target when not logged
    TPartsEnergie objectifs; // the goals' shares that day
    double distance = 0;     // DistanceAuxObjectifs; 0 when not logged
};

struct TBilanPeriode {
    TPeriode periode;
    std::vector<TJourPeriode> jours; // every date of the period, in order
    int joursNotes = 0;
    // Over the days logged (all 0 without one): the mean of each total's grams (food, G, P, L),
    // the energy of those mean grams and its shares, the mean target, and fibre summed over the
    // days and divided alike (known only when every day's is).
    TTotaux moyenne;
    TPartsEnergie objectifs;      // the mean of the days' goals' shares
    std::optional<double> fibres; // the mean over the logged days whose fibre is known
    int joursFibresConnues = 0;
    double ecartEnergie = 0; // the mean energy minus the mean target, in percent of it
    // Indices in `jours` of the logged days of least and greatest distance, the earlier on a
    // tie; none without a logged day.
    std::optional<std::size_t> plusProche;
    std::optional<std::size_t> plusLoin;
};

// The period's figures from the journal's days (those of other dates ignored; a date without
// its day counts as not logged, its target the goals' energy or kEnergieJournalParDefaut) and
// goals; `partsParDefaut` before the first goals.
TBilanPeriode BilanPeriode(const TPeriode &periode, const TPeriodeJournal &journal,
                           const TPartsEnergie &partsParDefaut, const TFibresDe &fibres = {});
