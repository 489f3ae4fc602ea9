// What screen readers say of the Day window's controls.
#pragma once

#include <vector>

#include "plateforme/accessibles.h"

std::vector<TAccessible> AccessiblesJournee();
