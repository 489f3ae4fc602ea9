// The day's energy from the body: the resting energy by the Mifflin–St Jeor equation, times the
// factor of a level of activity, as the goals dialog proposes it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "langues/traducteur.h"

enum class TSexe { Femme, Homme };

struct TCorps {
    TSexe sexe = TSexe::Femme;
    double ageAns = 30;
    double kg = 65;
    double cm = 165;
};

// What the equation is taken for: adults (it was fitted on people of 19 to 78), of a body within
// these bounds, both included.
inline constexpr double kAgeMinimum = 18;
inline constexpr double kAgeMaximum = 100;
inline constexpr double kKgMinimum = 30;
inline constexpr double kKgMaximum = 300;
inline constexpr double kCmMinimum = 120;
inline constexpr double kCmMaximum = 230;

// Mifflin–St Jeor (1990), kcal a day: 10 × kg + 6.25 × cm − 5 × years, + 5 for a man, − 161 for
// a woman. Nothing for a body outside the bounds above, or a figure that is not finite.
std::optional<double> EnergieDeRepos(const TCorps &corps);

// The usual levels of activity, least active first; their names and descriptions Windows-1252.
struct TNiveauActivite {
    double facteur;
    const char *nomFr;
    const char *nomEn;
    const char *descriptionFr;
    const char *descriptionEn;
};
inline constexpr std::size_t kNombreNiveauxActivite = 5;
const std::array<TNiveauActivite, kNombreNiveauxActivite> &NiveauxActivite();
// "Modérément actif", "Moderately active"; "" for no such level.
std::string NomNiveauActivite(std::size_t niveau, langues langue);
// "Exercice modéré 3 à 5 jours par semaine", "Moderate exercise 3 to 5 days a week".
std::string DescriptionNiveauActivite(std::size_t niveau, langues langue);

// The resting energy times the level's factor; nothing for a body out of bounds or no such level.
std::optional<double> EnergieDuJourDuCorps(const TCorps &corps, std::size_t niveau);
