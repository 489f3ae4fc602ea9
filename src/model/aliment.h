// Nutrient record and named food: the arithmetic, energy and percentages every Part of the program
// uses.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/nutriments.h"

// One byte; 0 to 6 are the seven food groups, 7 is "all groups" (filter) and the default group.
enum groupe_d_aliment : std::uint8_t {
    aliments_protidiques = 0,
    laitages = 1,
    feculents = 2,
    corps_gras = 3,
    crudites = 4,
    cuidites = 5,
    sucres = 6,
    tous_les_groupes = 7,
};

// Grams of carbohydrate, protein and fat contained in `quantite` grams of a food, and its group.
// The layout (four floats then the group byte, 20 bytes) is also the layout of a food file record.
struct TAliment_contenu {
    float glucides = 0;
    float protides = 0;
    float lipides = 0;
    float quantite = 0;
    groupe_d_aliment groupe = tous_les_groupes;

    TAliment_contenu() = default;
    TAliment_contenu(float g, float p, float l, float q, groupe_d_aliment gr)
        : glucides(g), protides(p), lipides(l), quantite(q), groupe(gr) {}

    float &Glucides() { return glucides; }
    float &Protides() { return protides; }
    float &Lipides() { return lipides; }
    float &Quantite() { return quantite; }
    groupe_d_aliment &Groupe() { return groupe; }
};

using TAliment_nomme = std::pair<std::string, TAliment_contenu>;

// A named food. Names are Windows-1252 bytes, as stored in the food file.
class TAliment {
public:
    TAliment();
    TAliment(const TAliment &) = default;
    TAliment &operator=(const TAliment &) = default;
    TAliment(std::string nom, float g, float p, float l, float q, groupe_d_aliment groupe);
    explicit TAliment(TAliment_nomme nomme);
    TAliment(std::string nom, TAliment_contenu contenu);

    std::string &Nom() { return aliment.first; }
    const std::string &Nom() const { return aliment.first; }
    float &Glucides() { return aliment.second.glucides; }
    float Glucides() const { return aliment.second.glucides; }
    float &Protides() { return aliment.second.protides; }
    float Protides() const { return aliment.second.protides; }
    float &Lipides() { return aliment.second.lipides; }
    float Lipides() const { return aliment.second.lipides; }
    float &Quantite() { return aliment.second.quantite; }
    float Quantite() const { return aliment.second.quantite; }
    groupe_d_aliment &Groupe() { return aliment.second.groupe; }
    groupe_d_aliment Groupe() const { return aliment.second.groupe; }
    TAliment_contenu &Contenu() { return aliment.second; }
    const TAliment_contenu &Contenu() const { return aliment.second; }
    const TAliment_nomme &Nomme() const { return aliment; }

    // Both take the name and group of the right-hand food.
    TAliment operator+(const TAliment &b) const;
    TAliment operator-(const TAliment &b) const;

    // Rescales G, P and L to the new quantity; the quantity never drops below 0.001 g.
    void FixeQuantite(float x);

    double ValeurEnergetique() const; // in UniteEnergie(), plus 0.01
    float Masse() const;              // G + P + L + 0.01
    double PourcentageGlucides() const;
    double PourcentageProtides() const;
    double PourcentageLipides() const;

    // Program-wide settings: "kJ" or "kcal"; "énergie" or "masse" (Windows-1252 bytes).
    static std::string &UniteEnergie();
    static std::string &BasePourcentage();
    static void UnitesParDefaut();

private:
    double Pourcentage(float valeur, TNutriment nutriment) const;

    TAliment_nomme aliment;
};

// How many of the current energy unit make one kcal: KjParKcal() in kJ, 1 in kcal.
double UnitesParKcal();

// Narrows to a 32-bit float; values beyond its range become infinities (never undefined).
float VersFloat(double v);

// Texts of the unit settings, in Windows-1252.
inline const std::string kUniteKJ = "kJ";
inline const std::string kUniteKcal = "kcal";
inline const std::string kBaseEnergie = "\xE9nergie";
inline const std::string kBaseMasse = "masse";
