// The program as a desktop application: its icon, its desktop entry's name, windows kept on
// the screen.
#pragma once

#include <QIcon>

// The program's icon, from the pictures built into the executable (16 to 256 pixels).
QIcon IconeProgramme();
// Sets the icon of every window and the desktop entry's name, and keeps each window that is
// shown on the screen's available area.
void PrepareBureau();
// The same, the icon given to the windows once a first window has been painted: the window
// system takes every size of it at once (eight pictures read, 3 ms), which the first frame does
// not show.
void PrepareBureauIconeApresPeinture();
