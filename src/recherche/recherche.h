// Finding foods by their name as the user types it: whatever the case, the accents and the order
// of the words, best answers first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/types.h"

// A Windows-1252 text folded for searching: lower case, accents dropped, ligatures spelled out
// ("Œuf" gives "oeuf", "Crème" gives "creme"), control characters as spaces.
std::string Replie(std::string_view cp1252);

// Names (Windows-1252) side by side in one buffer, each found by its position: one allocation for
// them all rather than one a name.
class TNomsAliments {
public:
    void Reserve(std::size_t nombre, std::size_t octets);
    void Ajoute(std::string_view nom) {
        octets.append(nom);
        fins.push_back(static_cast<std::uint32_t>(octets.size()));
    }
    std::size_t Taille() const { return fins.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t debut = i ? fins[i - 1] : 0;
        return {octets.data() + debut, fins[i] - debut};
    }

private:
    std::string octets;
    std::vector<std::uint32_t> fins; // where each name ends in `octets`
};

// The foods the user took lately (names in Windows-1252, how many times each) and the version of
// that list: a list that changes comes with another version. Version 0 is no list.
struct TFoisAliments {
    std::uint64_t version = 0;
    const std::vector<TAlimentFrequent> *aliments = nullptr; // none: nothing taken
};

// The names of a list (Windows-1252), folded once, searched at each key the user types.
//
// A name answers a text when it holds every word of the text, folded, in any order ("blanc
// pain" finds "Pain blanc"). Answers come best first:
//   1. the name itself;
//   2. names in which each word of the text is a whole word, or its plural ("pomme" in "Pomme
//      crue" and "Tarte aux pommes"; a hyphen joins a word: not in "Petit-beurre");
//   3. names with a word that starts with the text, or in which every word of the text starts a
//      word;
//   4. names that merely hold every word;
// within each, first the foods the user took lately (FixeFois), the most often first: the user's
// own habit is the better guess, even an eaten dish before a food never taken, but never over a
// better class. Then, among those taken as often, the food before a dish made of it (a word such
// as pie, cake, cookie, sauce, tarte, gateau, biscuit, soupe that the text does not hold: "Apple,
// raw" before "Apple pie"), then names that start with the text, then shorter names, then the
// list's order. Counts above 4,095 rank as 4,095, lengths above 65,535 bytes as 65,535.
class TChercheurAliments {
public:
    // Over its own copy of the names, which Noms() gives.
    void Construit(std::vector<std::string> noms);
    // Over names its owner keeps, alive and unchanged until the next Construit or ConstruitSur: the finder keeps
    // only their folded forms, and Noms() is empty.
    void ConstruitSur(const TNomsAliments &noms);
    std::size_t Taille() const { return source ? source->Taille() : noms.size(); }

    // How many times the user took some foods lately, by their names as the list spells them:
    // the ranking above. Names the list lacks and counts of 0 change nothing; none at all ranks as
    // if the user took nothing. Kept until the next call, and found again among the names of
    // each Construit and ConstruitSur: positions follow the names.
    void FixeFois(const std::vector<TAlimentFrequent> &frequents);
    // FixeFois of `fois`'s list, only when its version is not the one last given: cheap enough to
    // call before every search.
    void SuitFois(const TFoisAliments &fois);
    // How many times the food at `position` was taken, as the ranking counts it.
    std::uint32_t Fois(std::uint32_t position) const {
        return position < fois.size() ? fois[position] : 0;
    }
    const std::vector<std::string> &Noms() const { return noms; }

    // Positions in the list of at most `maximum` names answering `texte`, best first; none for
    // a text without words. A text that only adds letters or words to the previous one is looked
    // for among the previous answers.
    std::vector<std::uint32_t> Cherche(std::string_view texte, std::size_t maximum);

    // The position of the name that `texte` spells, ignoring case, accents and extra spaces. When
    // several names fold alike, the one written exactly as `texte`, otherwise none: the text
    // does not say which.
    std::optional<std::uint32_t> Nomme(std::string_view texte) const;
    // Whether the name at `position` starts with `texte`, folded as the search folds it.
    bool Commence(std::uint32_t position, std::string_view texte) const;

private:
    std::vector<std::string> noms;
    const TNomsAliments *source = nullptr; // the owner's names, if built over them
    // The folded names, each after kSeparateur, spaces run together: "\1pain blanc\1sucre\1".
    std::string cles;
    std::vector<std::uint32_t> debuts; // where each folded name starts in `cles`, then the end + 1
    std::vector<bool> plats;           // whether each name holds a word of a dish ("pie", "tarte")
    std::vector<std::string> derniersMots;      // words of the last search
    std::vector<std::uint32_t> derniersTrouves; // every name answering them, in list order
    bool valide = false;                        // whether derniersTrouves answers derniersMots
    // The counts given, sorted by name, and each position's (empty when none was taken).
    std::vector<std::pair<std::string, std::uint32_t>> frequents;
    std::vector<std::uint32_t> fois;
    std::optional<std::uint64_t> versionFois = 0; // of the list given; none when given directly

    // Each position's count, from `frequents`.
    void PlaceFois();

    std::string_view Nom(std::uint32_t i) const { return source ? (*source)[i] : noms[i]; }
    // The folded names, `cles` reserved once for them all.
    template <class Liste> void ReplieTous(const Liste &liste, std::size_t nombre);
    std::string_view Cle(std::uint32_t i) const {
        return {cles.data() + debuts[i], debuts[i + 1] - debuts[i] - 1};
    }
};
