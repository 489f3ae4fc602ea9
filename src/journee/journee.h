// A day of meals: each meal its share of the day's energy and its foods, the changes the day
// window makes, the totals against the food table, and the verdicts in words.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "langues/traducteur.h"
#include "model/noms.h"
#include "model/tableau.h"
#include "portions/fibres.h"
#include "repas/format_repas.h"

// Bytes of Windows-1252 in a meal's name: more would not fit the day window's list.
inline constexpr std::size_t kLongueurNomRepasMax = 40;
// The day's energy target, in kcal: above 0 and at most this.
inline constexpr float kEnergieJourMax = 100000;
// Shares that sum to 100 % within this make a whole day.
inline constexpr double kMargeParts = 0.01;

// The numbers are floats, as the files read them (LitDecimal), so that a day written and read
// back is the same day bit for bit.
struct TRepasJour {
    std::string nom;                   // Windows-1252
    float part = 0;                    // percent of the day's energy, 0 to 100
    std::vector<TLigneRepas> aliments; // in the meal's order
};

struct TJournee {
    std::string date;          // "YYYY-MM-DD" when the day is the journal's or a file says it
    float energieCible = 2000; // kcal a day
    std::vector<TRepasJour> repas;
    std::size_t courant = 0; // the meal shown
};

// Breakfast 25 %, lunch 35 %, dinner 30 %, snack 10 %, all empty, named in the language.
TJournee JourneeParDefaut(langues langue);

// Adds an empty meal of share 0 at the end, "Repas N" ("Meal N") with the first N from the new
// meal count on that names no meal yet. The current meal stays; the new meal's index.
std::size_t AjouteRepas(TJournee &journee, langues langue);
// Removes a meal, never the last one left. The current meal stays the same meal; when it is the
// one removed, the meal taking its place (the previous one if it was last). False when nothing
// was removed.
bool RetireRepas(TJournee &journee, std::size_t indice);

// Why `nom` (Windows-1252) cannot name a meal, whatever the others: vide, controle, trop_long
// (over kLongueurNomRepasMax bytes); nothing when it can.
std::optional<TRefusNom> RefusDuNomRepas(const std::string &nom);
// The same, and pris when a meal other than meal `indice` has that name.
std::optional<TRefusNom> RefusNomRepas(const TJournee &journee, std::size_t indice,
                                       const std::string &nom);
// False, nothing changed, when the name is refused or there is no such meal.
bool RenommeRepas(TJournee &journee, std::size_t indice, const std::string &nom);

// A share from 0 to 100; false, nothing changed, for any other value or no such meal.
bool FixePart(TJournee &journee, std::size_t indice, float part);
// A target above 0 and at most kEnergieJourMax kcal; false, nothing changed, otherwise.
bool FixeEnergieCible(TJournee &journee, float kcal);
double SommeParts(const TJournee &journee);
// Whether the shares sum to 100 within kMargeParts.
bool PartsCompletes(const TJournee &journee);

// The meal window's table (name → the food at its grams) as lines, in the table's order.
std::vector<TLigneRepas> LignesDuRepas(const TTableau_aliments &repas);
// A line's food record: its own composition (at 100 g) when it has one, whatever the table says
// (it is what the day was), the table's record of that name otherwise; nothing without either.
std::optional<TAliment_contenu> ContenuLigne(const TLigneRepas &ligne,
                                             const TTableau_aliments &table);
// Lines back to a meal table: each food, as ContenuLigne gives it, brought to its grams, as the
// meal window adds it. Foods of neither, and lines of no grams, are left out.
TTableau_aliments TableauDuRepas(const std::vector<TLigneRepas> &lignes,
                                 const TTableau_aliments &disponibles);
// Lines of no composition take the table's, where it has them, their fibre from `fibres`: the day
// no longer depends on it.
void CompleteCompositions(TJournee &journee, const TTableau_aliments &table,
                          const TFibresDe &fibres = {});
// The composition per 100 g of a meal's food record (name → the food at its grams): the first of
// `connues` that the record is at its grams, but for rounding (the day's own, the table's), so
// that a day read and written is the same to the bit; the record's own otherwise.
TCompositionJournal CompositionDuRecord(
    const TAliment_contenu &record,
    std::initializer_list<std::optional<TCompositionJournal>> connues);

// Totals of foods: grams, G, P and L grams, energy (EnergieKcal), the shares of that energy in
// percent (PartsEnergie: 0 without energy), the energy target, and the fibre as far as known.
struct TTotaux {
    double grammes = 0;
    double glucides = 0;
    double protides = 0;
    double lipides = 0;
    double energieKcal = 0;
    double partGlucides = 0;
    double partProtides = 0;
    double partLipides = 0;
    double cibleKcal = 0;
    TSommeFibres fibres; // unknown for every food without `fibres` below
};

// One line against its own composition or the food table (ContenuLigne: its quantity, normally
// 100 g, holding its G, P and L); the target is 0; its fibre its own when known, otherwise from
// `fibres`, by the food's name. Nothing when it has neither composition; a food of no quantity
// gives only grams.
std::optional<TTotaux> TotauxLigne(const TLigneRepas &ligne, const TTableau_aliments &table,
                                   const TFibresDe &fibres = {});

struct TBilanJournee {
    std::vector<TTotaux> repas; // in the day's order; target: the day's times the share
    TTotaux journee;            // target: the day's
    // Names (Windows-1252) of foods of no composition the table lacks, each once, in the order
    // met. They count as nothing.
    std::vector<std::string> manquants;
};

TBilanJournee BilanJournee(const TJournee &journee, const TTableau_aliments &table,
                           const TFibresDe &fibres = {});

// The verdict's thresholds. Energy is on target within kMargeEnergie of its target or
// kMargeEnergieKcal, whichever is larger (small meals, a snack of share 0). A share of energy is
// off when more than kMargePart percentage points from the reference's.
inline constexpr double kMargeEnergie = 0.05;
inline constexpr double kMargeEnergieKcal = 25;
inline constexpr double kMargePart = 5;

struct TEcartPart {
    TNutriment nutriment = TNutriment::glucides;
    double points = 0; // the share minus the reference's
};

struct TVerdict {
    bool vide = false;    // no gram of a food of the table
    double ecartKcal = 0; // energy minus target
    bool energieJuste = true;
    std::vector<TEcartPart> ecarts; // every off share, farthest first
    bool peuDeFibres = false;       // said of the day only (PeuDeFibres)
};

// Fibre is judged only when known for at least this part of the energy.
inline constexpr double kPartFibresConnues = 0.9;
// Whether the day holds little fibre: its fibre known for at least kPartFibresConnues of its
// energy and, said for all of it at the rate of the foods known, under `cibleGrammes`. A target of
// 0 or less, or a day without energy, judges nothing.
bool PeuDeFibres(const TTotaux &journee, double cibleGrammes);

// Judges totals against the reference's proportions: the G, P and L grams of the balanced food,
// at any quantity. Reference proportions that give no energy judge the energy only.
TVerdict Juge(const TTotaux &totaux, const TAliment_contenu &reference);

// All texts below are Windows-1252. Energies are in kJ when `unite` is kUniteKJ (KjParKcal()
// kJ a kcal), in kcal otherwise.
// The words alone: "120 kcal au-dessus, trop peu de protides", "équilibré", "vide" ("120 kcal
// above, too little protein", "balanced", "empty"), then "peu de fibres" ("little fibre") when
// so judged; `feminin` agrees "équilibrée" with journée.
std::string TexteVerdict(const TVerdict &verdict, langues langue, const std::string &unite,
                         bool feminin = false);
// "Journée", "Day".
std::string NomJournee(langues langue);
