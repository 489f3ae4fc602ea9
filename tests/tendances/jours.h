// Days of the journal made of pure foods, so that a day's grams of G, P and L are the figures
// written in a test: sugar is all carbohydrate, whey all protein, oil all fat, bran all fibre.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journal/dates.h"
#include "journal/types.h"

inline const TCompositionJournal kSucre{100, 0, 0, 0.0f, sucres};
inline const TCompositionJournal kProteine{0, 100, 0, 0.0f, aliments_protidiques};
inline const TCompositionJournal kHuile{0, 0, 100, std::nullopt, corps_gras}; // fibre unknown
inline const TCompositionJournal kHuileConnue{0, 0, 100, 0.0f, corps_gras};
inline const TCompositionJournal kSon{0, 0, 0, 100.0f, feculents};

// A logged day: `g`, `p`, `l` grams, in two meals so that sums cross meals; `fibres` grams of
// bran when given, and then the oil's fibre known.
inline TJourJournal JourDe(const std::string &date, float cible, float g, float p, float l,
                           std::optional<float> fibres = std::nullopt) {
    TJourJournal jour{date, true, cible, {}};
    jour.repas.push_back(
        {1, "Matin", 40, {{1, "Sucre", g / 2, kSucre}, {2, "Lait", p, kProteine}}});
    jour.repas.push_back({2, "Soir", 60, {{3, "Sucre", g / 2, kSucre}}});
    jour.repas[1].entrees.push_back({4, "Huile", l, fibres ? kHuileConnue : kHuile});
    if (fibres)
        jour.repas[1].entrees.push_back({5, "Son", *fibres, kSon});
    return jour;
}

// A day written with its meals but no food: not logged.
inline TJourJournal JourVide(const std::string &date, float cible) {
    return {date, true, cible, {{1, "Matin", 100, {}}}};
}
