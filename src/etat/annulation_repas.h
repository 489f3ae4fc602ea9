// Changes of the meal that the meal window can take back, one at a time, newest first: the
// grams of every food before each change are kept.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The grams of several foods set at once (0 or less takes a food out), as one change that
// AnnuleChangementRepas takes back whole. False when nothing changed (and nothing is kept).
bool FixeGrammesEnBloc(const std::vector<std::pair<std::string, float>> &grammes, bool modeChoix);
// One food's grams, kept for undoing the same way.
bool FixeGrammesAnnulable(const std::string &nom, float grammes, bool modeChoix);

bool PeutAnnulerRepas();
// The meal as it was before the last kept change. False when there is none.
bool AnnuleChangementRepas(bool modeChoix);
// Forgets every kept change (a new meal replaced the old one).
void OublieAnnulationsRepas();
