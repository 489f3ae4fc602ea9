// The refresh that reaches every window: the language commands, and the commands that change
// what several windows show (units, load, purge, adjustment) end with it.
#pragma once

#include "langues/traducteur.h"

class TForm1;

// Sets the language and refreshes the main window, the food editor and the report window,
// in that order; does nothing until the main window has finished its start-up.
void AppliqueLangue(TForm1 *fenetre, langues langue);
