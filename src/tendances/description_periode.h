// A period in words, as a screen reader says the Trends chart: its dates, the mean energy against
// the goal, the shares and the fibre. Texts are Windows-1252.
#pragma once

#include <string>

#include "langues/traducteur.h"
#include "tendances/bilan_periode.h"

// "janvier" ... "décembre", "January" ... "December"; "" for no such month.
std::string NomMois(int mois, langues langue);
// A valid date in words: "4 janvier", "1er janvier 2025", "4 January 2025".
std::string DateEnMots(const std::string &date, langues langue, bool avecAnnee);
// "Semaine du 4 au 10 janvier", "30 jours, du 12 décembre 2024 au 10 janvier 2025", "Du 3 au
// 9 mars", "Le 4 janvier" ("Week from 4 to 10 January", "30 days, from ...", "From 3 to 9 March",
// "4 January"): the month said once when both dates share it, the years only when they differ.
std::string TitrePeriode(const TPeriode &periode, langues langue);

// "Semaine du 4 au 10 janvier : 2 130 kcal par jour en moyenne, 7 % au-dessus de l'objectif ;
// glucides 46 %, protides 17 %, lipides 37 %" ("Week from 4 to 10 January: 2,130 kcal a day on
// average, 7% above the goal; carbohydrate 46%, protein 17%, fat 37%"), then "; fibres 24,5 g
// par jour" ("; fibre 24.5 g a day") when every day logged has its fibre known. The days logged
// are said after the title when some are not ("(5 jours notés sur 7)", "(5 of 7 days logged)"),
// and alone when none is ("aucun jour noté", "no day logged"). Energies in kJ when `unite` is
// kUniteKJ, whole numbers with thousands parted (a no-break space in French, a comma in
// English); the fibre's decimal separator `separateur`.
std::string DescriptionPeriode(const TBilanPeriode &bilan, langues langue, const std::string &unite,
                               char separateur);
