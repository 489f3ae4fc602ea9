// The report's rows, built once for its screen list, its printed page, its CSV and its PDF: the
// header, one row per food listed, then the group's masses and its percentages with its energy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/tableau.h"

// The low byte of the chosen item, as the food's group byte is compared with it.
groupe_d_aliment OctetGroupe(int groupe);

// Whether a food of the table is listed for group g: above a tenth of a gram (a food held at
// 0.1 g, as near as a float goes, is left out) and in the group.
bool EstListe(const TAliment_contenu &contenu, groupe_d_aliment g);

enum class TGenreRangBilan : std::uint8_t { aliment, masses, pourcentages };

// A row: its label (the food's name, or the caption of a total), G, P, L and the quantity (or
// the energy), then the unit written after the last value ("gr", "kcal", "kJ"; none for a food).
struct TRangBilan {
    TGenreRangBilan genre = TGenreRangBilan::aliment;
    std::string libelle;
    std::array<double, 4> valeurs{};
    std::string unite;

    // The same row when its texts and the bits of its values are: -0 and 0 are not written alike.
    bool operator==(const TRangBilan &autre) const;
};

// The whole report of one group, in the current language, the percentages on the current basis
// and the energy in the current unit.
struct TRangsBilan {
    std::array<std::string, 5> entete; // name, G, P, L and quantity captions
    std::vector<TRangBilan> aliments;  // in the table's key order
    TRangBilan masses;                 // the sums over the group, no quantity threshold
    TRangBilan pourcentages;
    std::string titre; // the printed page's title
};

// The captions of the header: name, G, P, L and quantity.
std::array<std::string, 5> EnteteBilan();
// The rows of the foods listed for group g (tous_les_groupes: every group).
std::vector<TRangBilan> LignesAlimentsBilan(const TTableau_aliments &table, groupe_d_aliment g);
// The row of one food listed.
TRangBilan RangAlimentBilan(std::string_view nom, const TAliment_contenu &c);
// The totals' rows of group g: its masses, then its percentages and energy.
TRangBilan LigneMassesBilan(const TAliment &total);
TRangBilan LignePourcentagesBilan(const TAliment &total);
// Every row of the report of group g.
TRangsBilan LignesBilan(const TTableau_aliments &table, groupe_d_aliment g);

// A food's name as the list shows and prints it: a control character (from a damaged file)
// becomes "?", so that it neither splits a line nor shifts the columns.
std::string NomAfficheBilan(const std::string &nom);

// The header in the list's tab columns, with `tabulations` tabs after the name.
std::string TexteEnteteBilan(const std::array<std::string, 5> &entete, int tabulations);
// A row in the list's tab columns: its label (when asked) and its values in their patterns
// (000.0 for masses, 00.0 for percentages, "000.0 " before a unit), tab-separated.
std::string TexteLigneBilan(const TRangBilan &ligne, char separateur, bool avecLibelle = true);
// The printed page: an empty line, the header, the foods, then the title between empty lines,
// the masses and the percentages; lines joined by line feeds.
std::string TexteImprimeBilan(const TRangsBilan &lignes, char separateur);
// The same rows as CSV fields: the header, the foods, the masses and the percentages, values
// with one decimal and the unit in a field of its own.
std::vector<std::vector<std::string>> ChampsCsvBilan(const TRangsBilan &lignes, char separateur);
