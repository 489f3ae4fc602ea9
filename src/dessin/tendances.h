// The Trends chart on the canvas: per day the energy as a bar against its target, the G/P/L
// shares as lines against the goals' (dashed), and the fibre as points against its target, with
// axes, dates and a legend. The same drawing serves the window, the PNG and the PDF.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "model/point.h"
#include "plateforme/canevas.h"
#include "tendances/bilan_periode.h"

namespace Dessin {

constexpr TCouleur kCouleurEnergie = RGB(140, 175, 220);
constexpr TCouleur kCouleurCible = RGB(200, 0, 0);
constexpr TCouleur kCouleurGlucides = RGB(230, 130, 0);
constexpr TCouleur kCouleurProtides = RGB(40, 80, 200);
constexpr TCouleur kCouleurLipides = RGB(170, 40, 170);
constexpr TCouleur kCouleurFibres = RGB(0, 140, 70);
constexpr TCouleur kCouleurGrilleTendances = RGB(225, 225, 225);

// What the chart writes, Windows-1252, in the interface language and unit.
struct TTextesTendances {
    std::string titre;        // the period in words
    std::string unite;        // "kcal" or "kJ"
    double unitesParKcal = 1; // energies are given in kcal and shown in `unite`
    std::string energie;      // the legend's words: the bars,
    std::string cible;        // the target ticks,
    std::string glucides;     // the three lines,
    std::string protides;
    std::string lipides;
    std::string objectifs;            // the dashed goals,
    std::string fibres;               // the fibre points
    std::string aucunJour;            // said over an empty chart
    std::array<std::string, 12> mois; // short month names for the dates
    bool moisDAbord = false;          // "Jan 4" rather than "4 janv."
    std::string milliers = "\xA0";    // parts a number's thousands
    char separateur = ',';            // the decimal separator
    std::string pourcent = " %";      // after a share
    double cibleFibres = 0;           // grams a day; none at 0
};

// Where the chart put things: the plot's columns, each panel's rows from its top (its maximum)
// to its bottom (0), and the maxima.
struct TCadreTendances {
    int gauche = 0;
    int droite = 0; // one past the last column
    int hautEnergie = 0, basEnergie = 0;
    int hautParts = 0, basParts = 0;
    int hautFibres = 0, basFibres = 0;
    double energieMax = 1; // kcal at hautEnergie
    double pasEnergie = 1; // between the energy axis's marks, in the unit shown
    double partMax = 100;  // percent at hautParts
    double fibresMax = 1;  // grams at hautFibres
    double pasFibres = 1;
    std::size_t jours = 0;
    bool legende = true; // the title and the legend above the panels: a canvas high enough
};

// Day `i`'s slot: columns [GaucheJour, DroiteJour), its middle, and its bar's columns.
int GaucheJour(const TCadreTendances &cadre, std::size_t i);
int DroiteJour(const TCadreTendances &cadre, std::size_t i);
int CentreJour(const TCadreTendances &cadre, std::size_t i);
int GaucheBarre(const TCadreTendances &cadre, std::size_t i);
int DroiteBarre(const TCadreTendances &cadre, std::size_t i);
// The row of a value in its panel (the panel's bottom at 0, its top at the maximum).
int YEnergie(const TCadreTendances &cadre, double kcal);
int YPart(const TCadreTendances &cadre, double pourcent);
int YFibres(const TCadreTendances &cadre, double grammes);
// The day whose slot holds the point, from the energy panel's top to the fibre panel's bottom.
std::optional<std::size_t> JourSous(const TCadreTendances &cadre, TPoint p);

// Lays the chart out for the canvas (its size and font) without drawing.
TCadreTendances CadreTendances(Canevas &canevas, const TBilanPeriode &bilan,
                               const TTextesTendances &textes);
// Draws the whole chart over the canvas, its background white; gives where things went.
TCadreTendances DessineTendances(Canevas &canevas, const TBilanPeriode &bilan,
                                 const TTextesTendances &textes);

} // namespace Dessin
