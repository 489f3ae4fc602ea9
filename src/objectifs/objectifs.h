// The user's goals: the balance as shares of energy (or grams a day) and the reference food that
// stands for it in the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/aliment.h"

// Shares of the energy, in percent, that carbohydrate, protein and fat bring.
struct TPartsEnergie {
    double glucides = 0;
    double protides = 0;
    double lipides = 0;
    double Somme() const { return glucides + protides + lipides; }
};

// The day's fibre target in grams, at first, and the most the goals take.
inline constexpr float kFibresJourParDefaut = 25;
inline constexpr float kFibresJourMax = 500;

// How far a sum of shares may stray from 100 (three shares typed with one decimal each).
inline constexpr double kToleranceSomme = 0.051;

// Each share finite and within 0..100, their sum 100.
bool PartsValides(const TPartsEnergie &parts);
// The same goals: each share within a ten-thousandth of a point (what a record of floats made
// from the other's shares gives back).
bool MemesParts(const TPartsEnergie &a, const TPartsEnergie &b);

// The shares to one decimal, as a user reads them: shares that make 100 still make 100 (the
// tenths left over go to the largest remainders, G, P, L on a tie); others are just rounded.
TPartsEnergie PartsArrondies(const TPartsEnergie &parts);

// The shares of the energy of a record (PartsEnergie; none for a record without energy).
std::optional<TPartsEnergie> PartsDe(const TAliment_contenu &contenu);

// The 100 g of food whose energy comes in these shares, group 1 like the built-in reference:
// what the table's reference entry becomes when the user applies goals. Nothing for shares that
// are not valid.
std::optional<TAliment_contenu> ReferencePourParts(const TPartsEnergie &parts);

// Goals given as grams a day: their shares and their energy (kcal). Nothing for grams that are
// negative, not finite, or bring no energy.
std::optional<TPartsEnergie> PartsDeGrammes(double glucides, double protides, double lipides);
double EnergieDeGrammes(double glucides, double protides, double lipides);
// The grams a day that give `energieKcal` in these shares.
void GrammesPourParts(const TPartsEnergie &parts, double energieKcal, double &glucides,
                      double &protides, double &lipides);

// Shares a user picks from a list: the built-in reference's, and a few common variants.
struct TPreReglage {
    const char *francais; // UTF-8
    const char *anglais;
    TPartsEnergie parts;
};
// The built-in reference's shares first.
const std::vector<TPreReglage> &PreReglages();
