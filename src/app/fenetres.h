// The program's four windows, alive from start-up to exit, reachable from anywhere.
#pragma once

class TForm1;
class TAboutBox;
class TForm2;
class TBilan;

extern TForm1 *Form1;
extern TAboutBox *AboutBox;
extern TForm2 *Form2;
extern TBilan *Bilan;

// Creates the windows in order: Form1 (which initialises itself), AboutBox, Form2, Bilan.
void CreeFenetres();
// Destroys them in reverse order.
void DetruitFenetres();
