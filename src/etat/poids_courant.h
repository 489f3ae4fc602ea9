// The weight of the date shown in the Day window, kept in the journal (one a day).
#pragma once

#include <optional>

// The weight noted for the date shown, in kg; nothing without one, or without the journal.
std::optional<float> PoidsDuJourCourant();
// Notes the date's weight (nothing: takes it away); false when the journal refused (said to the
// user) or the day is not the journal's.
bool FixePoidsDuJourCourant(std::optional<float> kg);
