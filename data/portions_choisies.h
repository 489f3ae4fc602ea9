// The names of household portions in both languages, and the foods whose portions are chosen by
// hand because their USDA measure texts mislead the general rules.
#pragma once

#include <string>
#include <vector>

enum class TNomPortion {
    aucune,
    tranche,
    grande_tranche,
    tranche_fine,
    petite_tranche,
    piece,
    piece_moyenne,
    petite_piece,
    grande_piece,
    part,
    cs,
    cc,
    tasse,
    verre,
    petit_verre,
    bol,
    pot,
    canette,
    boite,
    noisette,
    gousse,
    feuille,
    branche,
    brin,
    filet,
    demi_filet,
    quartier,
    rondelle,
    petite_portion,
    portion_moyenne,
    grande_portion,
    oeuf,
    blanc_oeuf,
    jaune_oeuf,
    grand_pot,
    part_fromage,
    citron,
    tomate_cerise,
    bouquet,
    barre,
    tablette,
};

// UTF-8, as data/portions-courantes.csv holds them.
struct TNomsPortion {
    const char *francais, *francaisPluriel, *anglais, *anglaisPluriel;
};
const TNomsPortion &NomsPortion(TNomPortion nom);

// A measure of the food, by its USDA text, given this name; its grams divided by the measure's
// amount unless `entiere` (the measure is one portion as it stands: "0.5 container (4 oz)").
struct TChoixPortion {
    const char *mesure;
    TNomPortion nom;
    bool entiere = false;
};

// The hand-made choice for a USDA number, best first (possibly none), or null for the general
// rules.
const std::vector<TChoixPortion> *PortionsChoisies(const std::string &numero);
