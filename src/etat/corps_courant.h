// The user's body for the goals dialog: kept in the journal, so that it comes back at the next
// start, or for the run alone without one; the weight is the journal's log's.
#pragma once

#include <optional>

#include "journal/types.h"

// The body last given: this run's when given during it, else the journal's; none before any
// (or when the journal's read fails, said).
std::optional<TCorpsJournal> CorpsDonne();
// The latest weight of the journal's log at or before today, else the one given during the run.
std::optional<float> PoidsConnu();
// The body given becomes the run's and is written into the journal; the weight (when given),
// if it differs from the log's latest, is noted as today's. A write that fails is said, the run
// keeping both.
void GardeCorps(const TCorpsJournal &corps, std::optional<float> kg);
// The run's forgotten, as at a new start.
void OublieCorps();
