// A day of meals as the journal keeps it and back: the Day window works on the first, the
// journal stores the second.
#pragma once

#include <cstdint>
#include <vector>

#include "journal/types.h"
#include "journee/journee.h"

// The journal's day as meals (ids aside); a day never written is `defaut` at the day's target.
// The current meal is the first that holds no food (the next one to eat), else the last.
TJournee JourneeDuJournal(const TJourJournal &jour, const TJournee &defaut);
// The ids of the journal's day's meals, in the order JourneeDuJournal gives them.
std::vector<std::int64_t> IdsDesRepas(const TJourJournal &jour);

// The day of meals as the journal's day at `lu.date`: meal i is the journal's meal `ids[i]` (0,
// or beyond `ids`: a meal not written yet), each food the entry of the same name of that meal
// in `lu` (0 when it has none). Lines without a composition cannot be kept: they are left out,
// and counted in `sansComposition` when given.
TJourJournal JourDeLaJournee(const TJournee &journee, const std::vector<std::int64_t> &ids,
                             const TJourJournal &lu, std::size_t *sansComposition = nullptr);
