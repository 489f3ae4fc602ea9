// The household portions of the common foods (slice, tablespoon…), read once from the program's
// data folder, for the foods of the current language.
#pragma once

#include <string>
#include <vector>

#include "portions/portions.h"

// The portions of the food so named (Windows-1252) in the interface language, most used first;
// none for a food the portions file does not name (imported or the user's own foods).
const std::vector<TPortion> &PortionsDe(const std::string &nomAliment);
// Read the file again at the next question (tests, after the data folder changed).
void OubliePortions();
