// Household portions chosen from a USDA SR24 food's measures, named in French and English, for
// the table builder.
#pragma once

#include <string>
#include <vector>

// One measure of a food's XML: `<measure amount="2.0" name="slices" grams="54.0"/>`.
struct TMesureUsda {
    double quantite = 0; // how many of `texte` weigh `grammes`
    std::string texte;   // entities decoded: `medium (3" dia)`
    double grammes = 0;
};

// A portion as data/portions-courantes.csv holds it: names in UTF-8, grams of one portion.
struct TPortionUsda {
    std::string francais, francaisPluriel, anglais, anglaisPluriel;
    double grammes = 0;
};

std::vector<TMesureUsda> MesuresUsda(const std::string &xml);

// One to three portions a person uses, best first, or none when the food has no household
// measure. `description` is the USDA name ("Milk, whole, …"), which says whether a cup is drunk
// as a glass, eaten as a bowl, or measured as a cup. Throws std::invalid_argument when a measure
// chosen by hand for this food is not among its measures or weighs less than 1 g or over 1 kg.
std::vector<TPortionUsda> ChoisitPortions(const std::string &numero, const std::string &description,
                                          const std::vector<TMesureUsda> &mesures);
