// CSV text over libcsv: any bytes read into rows of UTF-8 fields, and fields written back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TEncodageCsv { utf8, utf8_bom, windows1252 };

enum class TErreurCsv {
    aucune,
    vide,       // nothing but blanks
    binaire,    // control bytes that no text file holds
    trop_grand, // above kTailleMaxCsv
};

// Larger files are refused before being parsed: a food table of this size would already hold
// far more foods than anyone composes a meal from.
constexpr std::size_t kTailleMaxCsv = 16u << 20;

using TLigneCsv = std::vector<std::string>;

struct TTexteCsv {
    TErreurCsv erreur = TErreurCsv::aucune;
    TEncodageCsv encodage = TEncodageCsv::utf8;
    char separateur = ',';
    std::vector<TLigneCsv> lignes; // UTF-8 fields, the headings first
};

// Decodes and splits a whole file. The separator is the one of ';', ',' or tab found most often
// in the first line outside quotes; the encoding UTF-8 (BOM or not), else Windows-1252.
TTexteCsv LitCsv(std::string_view octets);

// One field as CSV text: quoted when it holds the separator, a quote, a line break or edge blanks.
std::string ChampCsv(std::string_view texte, char separateur);
