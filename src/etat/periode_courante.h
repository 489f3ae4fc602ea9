// The period of days the Trends window shows and the triangle may draw: the one chosen in that
// window (the last 30 days until then), its figures read from the journal, and its days as the
// diagram's markers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dessin/ajouts_diagramme.h"
#include "tendances/bilan_periode.h"

// A length ending today, or two dates (duree Dates).
struct TChoixPeriode {
    TDureePeriode duree = TDureePeriode::Mois;
    std::string debut;
    std::string fin;
};

const TChoixPeriode &ChoixPeriode();
// The period chosen now: the length ending at Aujourdhui(), or the two dates.
TPeriode PeriodeChoisie();
void ChoisitDuree(TDureePeriode duree);
// From the earlier date to the later; false, nothing changed, when PeriodeEntre refuses them.
bool ChoisitDates(const std::string &a, const std::string &b);

// The period's figures as the journal holds them now, the goals' shares before the journal's
// first goals; nothing without a journal, or when it cannot be read (the user told).
std::optional<TBilanPeriode> LitBilanPeriode(const TPeriode &periode);

// Whether the period is drawn on the diagram (an option of the Paramètres menu, off at start).
bool &PeriodeSurLeDiagramme();

// The period's days as the diagram's additions: a point for each day logged, the period's last
// 7 days joined in date order, the average as a ring, each kind's legend on its first marker.
// Empty without a day logged. Read from the journal again only once the journal was written, or
// the period, the goals or the language changed.
std::vector<TAjoutDiagramme> MarqueursPeriode();
// The same markers for a period's figures, in the current language.
std::vector<TAjoutDiagramme> MarqueursDuBilan(const TBilanPeriode &bilan);

// The last 30 days again, nothing kept, the option off (a new run, tests).
void ReinitialisePeriode();
