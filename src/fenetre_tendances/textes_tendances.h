// The Trends window's words in the current language and energy unit: the chart's, and the lines
// that give the period's averages, its days logged and its days nearest and furthest.
#pragma once

#include <QString>

#include "dessin/tendances.h"
#include "tendances/bilan_periode.h"

Dessin::TTextesTendances TextesGraphique(const TPeriode &periode);

// "Énergie : 2130 kcal par jour en moyenne, objectif 2000 kcal (+6,5 %)".
QString TexteMoyenneEnergie(const TBilanPeriode &bilan);
// "Glucides 46 %, protides 17 %, lipides 37 % (objectifs 50 %, 20 %, 30 %)".
QString TexteMoyenneParts(const TBilanPeriode &bilan);
// "Fibres : 24,5 g par jour en moyenne", or what is known of them.
QString TexteMoyenneFibres(const TBilanPeriode &bilan);
// "Jours notés : 25 sur 30".
QString TexteJoursNotes(const TBilanPeriode &bilan);
// A day of the period on a button: "12 janvier : 1950 kcal, G 48 % P 18 % L 34 %", or
// "12 janvier : rien de noté".
QString TexteJourPeriode(const TBilanPeriode &bilan, std::size_t jour);
