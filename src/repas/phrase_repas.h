// What the meal window's add field understands: a food, as the finder ranks it, and a quantity
// before or after it, in grams ("Pain 100", "100 g pain") or in portions ("2 tranches pain
// blanc", "huile d'olive 1 c. à soupe", "½ pomme"). Texts are Windows-1252.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "portions/portions.h"
#include "recherche/recherche.h"

struct TPhraseRepas {
    enum Etat {
        Vide,     // nothing typed
        Comprise, // `position` and `grammes` say what to add
        Ambigue,  // several foods answer: `suggestions`, best first; nothing to add
        Inconnue, // no food answers
        Quantite, // a food, but a quantity that is no number of grams or of its portions
    };
    Etat etat = Vide;
    std::uint32_t position = 0; // of the food, in the finder's list
    double grammes = 0;
    const TPortion *portion = nullptr; // the portion counted, if the quantity was in portions
    double nombre = 0;                 // how many of it
    std::vector<std::uint32_t> suggestions;
    // The text that names the food, the quantity left out: what the suggestions answer.
    std::string texteAliment;
};

// The portions of the food at a position of the finder's list, the one people use most first.
using TPortionsDeLaListe = std::function<const std::vector<TPortion> &(std::uint32_t position)>;

// A food's name alone means one portion (its first) when it has portions, else 100 g. A number
// alone after or before the name is grams; "g" may follow it, with or without a space. A
// fraction alone ("½", "¼", "¾", "1½", "1/2") is that share of what the name alone means: "½
// pomme" is half its first portion. Numbers take a point or `separateur`; where `separateur` is
// a point, a comma too, except before groups of three digits, which it parts as English writes
// thousands ("12,5" is 12.5, "0,125" 0.125, "1,000" 1000). A text that is a food's whole name is
// that food even when it ends with a number ("Lait 2"). At most `maximumSuggestions` are given.
TPhraseRepas ComprendPhraseRepas(const std::string &texte, TChercheurAliments &chercheur,
                                 const TPortionsDeLaListe &portionsDe, char separateur,
                                 std::size_t maximumSuggestions = 50);
