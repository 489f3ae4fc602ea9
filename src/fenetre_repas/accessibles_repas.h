// What screen readers say of the meal window's controls.
#pragma once

#include <vector>

#include "plateforme/accessibles.h"

std::vector<TAccessible> AccessiblesRepas();
