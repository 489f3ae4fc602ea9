// What screen readers say of the Trends window's controls.
#pragma once

#include <QString>
#include <vector>

#include "plateforme/accessibles.h"

// `description`: the period in words, which the chart is described by.
std::vector<TAccessible> AccessiblesTendances(const QString &description);
