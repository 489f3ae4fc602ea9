// Finding foods by their name as the user types it: whatever the case, the accents and the order
// of the words, best answers first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// within each, the food before a dish made of it (a word such as pie, cake, cookie, sauce, tarte,
// gateau, biscuit, soupe that the text does not hold: "Apple, raw" before "Apple pie"), then
// names that start with the text, then shorter names, then the list's order.
class TChercheurAliments {
public:
    // Over its own copy of the names, which Noms() gives.
    void Construit(std::vector<std::string> noms);
    // Over names its owner keeps, alive and unchanged until the next Construit or ConstruitSur: the finder keeps
    // only their folded forms, and Noms() is empty.
    void ConstruitSur(const TNomsAliments &noms);
    std::size_t Taille() const { return source ? source->Taille() : noms.size(); }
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

    std::string_view Nom(std::uint32_t i) const { return source ? (*source)[i] : noms[i]; }
    // The folded names, `cles` reserved once for them all.
    template <class Liste> void ReplieTous(const Liste &liste, std::size_t nombre);
    std::string_view Cle(std::uint32_t i) const {
        return {cles.data() + debuts[i], debuts[i + 1] - debuts[i] - 1};
    }
};
