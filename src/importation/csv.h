// CSV text over libcsv: any bytes read into rows of UTF-8 fields, and fields written back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TEncodageCsv { utf8, utf8_bom, windows1252 };

enum class TErreurCsv {
    aucune,
    vide,               // nothing but blanks
    binaire,            // control bytes that no text file holds
    trop_grand,         // above kTailleMaxCsv
    entete_trop_longue, // a heading of more than kLongueurEnteteMax characters
    champ_trop_long,    // a field of more than kLongueurChampMax characters
    trop_de_colonnes,   // a row of more than kColonnesMax fields
};

// Larger files are refused before being parsed: a food table of this size would already hold
// far more foods than anyone composes a meal from.
constexpr std::size_t kTailleMaxCsv = 16u << 20;
// Beyond these no food table is meant: a longer text would not fit the column dialog, and the
// file is refused rather than shown. Characters of UTF-8.
constexpr std::size_t kLongueurEnteteMax = 200;
constexpr std::size_t kLongueurChampMax = 1000;
// National tables carry one column per nutrient, hundreds of them; none reaches this, and the
// file size and field caps already bound the cost of a row.
constexpr std::size_t kColonnesMax = 5000;

using TLigneCsv = std::vector<std::string>;

struct TTexteCsv {
    TErreurCsv erreur = TErreurCsv::aucune;
    TEncodageCsv encodage = TEncodageCsv::utf8;
    char separateur = ',';
    std::vector<TLigneCsv> lignes; // UTF-8 fields, the headings first
    int ligne = 0; // row of a length or column fault, the headings being row 1 as in the report
};

// Decodes and splits a whole file. The separator is the one of ';', ',' or tab found most often
// in the first line outside quotes; the encoding UTF-8 (BOM or not), else Windows-1252. Reading
// stops at the first field over its length cap or row over kColonnesMax: no rows are given then.
TTexteCsv LitCsv(std::string_view octets);

// One field as CSV text: quoted when it holds the separator, a quote, a line break or edge blanks.
std::string ChampCsv(std::string_view texte, char separateur);
