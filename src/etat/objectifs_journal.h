// The goals kept by date in the journal: those the user applies hold from today on, and today's
// become the run's when the journal opens, so that goals outlive a food table left unsaved.
#pragma once

#include <optional>

#include "journal/journal.h"
#include "model/aliment.h"

// Goals as the user gave them become the run's: the day's fibre (when given), shares or grams,
// the day's energy and the table's reference entries (both names, the table marked changed,
// every window refreshed). The day's energy is that of the day the Day window shows when it is
// today or later (an earlier day keeps its own), else the run's day's; and today's in the
// journal, when written and not shown. Then the goals are written into the journal from today
// (`depuis` is set here); a write that fails is said, the run keeping the goals.
void AppliqueObjectifs(TObjectifsJournal objectifs, const TAliment_contenu &reference);

// The journal's goals at today; none without a journal, without goals there, or when the read
// fails (said).
std::optional<TObjectifsJournal> ObjectifsDuJournal();

// The reference food standing for these goals: the table's in use when it has their shares (so
// that, applied again, nothing changes), the built-in one for its own shares, else the 100 g of
// their shares; none for shares that are not valid.
std::optional<TAliment_contenu> ReferenceDesObjectifs(const TObjectifsJournal &objectifs);

// The journal just opened: its goals at today, if any, become the run's, as AppliqueObjectifs
// makes them but for the journal's days, and without marking the table changed.
void PrendObjectifsDuJournal(TJournal &journal);
