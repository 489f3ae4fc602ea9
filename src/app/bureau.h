// The program as a desktop application: its icon, its desktop entry's name, windows kept on
// the screen.
#pragma once

#include <QIcon>

// The program's icon, from the pictures built into the executable (16 to 256 pixels).
QIcon IconeProgramme();
// Sets the icon of every window and the desktop entry's name, and keeps each window that is
// shown on the screen's available area.
void PrepareBureau();
