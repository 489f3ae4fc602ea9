// What screen readers say of the balance dialog's controls.
#pragma once

#include <vector>

#include "plateforme/accessibles.h"

std::vector<TAccessible> AccessiblesEquilibre();
