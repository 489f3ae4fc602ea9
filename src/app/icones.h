// Pictures of the main window's actions, drawn by the program, by image number.
#pragma once

#include <QIcon>

// The numbers used are 8, 12, 45, 48, 50, 51, 52, 53, 54, 55 and 56; any other gives a null icon.
QIcon ImageAction(int index);
