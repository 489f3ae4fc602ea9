// Finding foods by any part of their name, whatever the case and the accents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A Windows-1252 text folded for searching: lower case, accents dropped, ligatures spelled out
// ("Œuf" gives "oeuf", "Crème" gives "creme"), control characters as spaces.
std::string Replie(std::string_view cp1252);

// The names of a list, folded once, searched by any part of them.
class TIndexRecherche {
public:
    void Construit(const std::vector<std::string> &noms);
    std::size_t Taille() const { return debuts.empty() ? 0 : debuts.size() - 1; }

    // Positions in the list, in list order, of the names that contain `partie` once both are
    // folded; every name for an empty text. A text that extends the previous one is looked for
    // among the previous answers only.
    const std::vector<std::uint32_t> &Cherche(std::string_view partie);

private:
    std::string replies;                // the folded names, each followed by kSeparateur
    std::vector<std::uint32_t> debuts;  // where each name starts in `replies`, then the end
    std::string derniereCle;            // folded text of the last search
    std::vector<std::uint32_t> trouves; // its answer
    bool valide = false;                // whether `trouves` answers `derniereCle`
};
