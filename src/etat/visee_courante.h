// What the current meal aims at when the day shown is the journal's: the rest of the day (its
// other meals eaten) against the day's goals, or against today's aim for the week; and that aim in
// words for the Day window.
#pragma once

#include <QString>
#include <optional>

#include "equilibrage/equilibrage.h"
#include "tendances/visee_semaine.h"

struct TViseeRepas {
    TCibleEquilibre cible; // the meal's G, P and L grams and energy
    QString explication;   // why, in words, in the interface language
    bool depasse = false;  // the day is over its target already: nothing is left for the meal
};

// The current meal's share of what the day shown still needs: its energy and shares bringing the
// day to its goals (`semaine`: to today's aim for the week). Nothing when the day is not the
// journal's or no other meal of it holds food (the meal's own balance is then the aim).
std::optional<TViseeRepas> ViseeDuRepasCourant(bool semaine);

// The aim for the date shown that brings the week's mean (its 6 days before) to the goals;
// nothing without the journal or when it cannot be read.
std::optional<TViseeJour> ViseeSemaineCourante();
// "Visée du jour pour la semaine : 2 150 kcal (…) — la semaine est en dessous de son énergie…".
QString TexteViseeSemaine(const TViseeJour &visee);
