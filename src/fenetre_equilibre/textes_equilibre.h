// The balance dialog's sentences that say what would help the solver.
#pragma once

#include <QString>

#include "equilibrage/equilibrage.h"

// What would bring the meal nearer its aim, in the interface language; empty when nothing.
QString Conseil(TConseil conseil);
