// What a name of the food file may be, and why a name is refused: the rule the food table, the
// imports, the meal and day files and a day's meal names share.
#pragma once

#include <cstddef>

// Bytes of Windows-1252 in a food's name, as the food file's record holds it.
inline constexpr std::size_t kLongueurNomMax = 20;

enum class TRefusNom {
    vide,
    caractere, // a character Windows-1252 cannot hold
    controle,  // a control character: a line break, a tab...
    trop_long, // more than the name's bytes allow
    blanc,     // a blank at either end, which the food file drops
    pris,      // a name of the table, of another row of the file or chosen for another row
};
