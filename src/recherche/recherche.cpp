// Folding names for search and finding a text in them, narrowing as the user types on.
#include "recherche/recherche.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Never produced by Replie, so a match never runs from one name into the next.
constexpr char kSeparateur = '\x01';

// The folded form of each byte: at most two letters.
struct TableRepli {
    std::array<std::array<char, 3>, 256> formes{};

    TableRepli() {
        for (int c = 0; c < 256; ++c) {
            char f = static_cast<char>(c);
            if (c < 0x20 || c == 0x7F)
                f = ' ';
            else if (c >= 'A' && c <= 'Z')
                f = static_cast<char>(c - 'A' + 'a');
            formes[c] = {f, 0, 0};
        }
        const auto met = [this](unsigned char c, const char *forme) {
            formes[c] = {forme[0], forme[1], 0};
        };
        // Windows-1252 letters beyond ASCII.
        for (unsigned char c : {0x8A, 0x9A})
            met(c, "s");
        for (unsigned char c : {0x8E, 0x9E})
            met(c, "z");
        for (unsigned char c : {0x8C, 0x9C})
            met(c, "oe");
        for (unsigned char c : {0x9F, 0xDD, 0xFD, 0xFF})
            met(c, "y");
        met(0x83, "f");
        for (int base : {0xC0, 0xE0}) {
            for (int c = base; c <= base + 5; ++c)
                met(static_cast<unsigned char>(c), "a");
            met(static_cast<unsigned char>(base + 6), "ae");
            met(static_cast<unsigned char>(base + 7), "c");
            for (int c = base + 8; c <= base + 11; ++c)
                met(static_cast<unsigned char>(c), "e");
            for (int c = base + 12; c <= base + 15; ++c)
                met(static_cast<unsigned char>(c), "i");
            met(static_cast<unsigned char>(base + 16), "d");
            met(static_cast<unsigned char>(base + 17), "n");
            for (int c = base + 18; c <= base + 22; ++c)
                met(static_cast<unsigned char>(c), "o");
            met(static_cast<unsigned char>(base + 24), "o");
            for (int c = base + 25; c <= base + 28; ++c)
                met(static_cast<unsigned char>(c), "u");
            met(static_cast<unsigned char>(base + 30), "th");
        }
        met(0xDF, "ss");
    }
};

const TableRepli &Table() {
    static const TableRepli table;
    return table;
}

void AjouteRepli(std::string &sortie, std::string_view cp1252) {
    const TableRepli &t = Table();
    for (const char c : cp1252) {
        const auto &forme = t.formes[static_cast<unsigned char>(c)];
        sortie += forme[0];
        if (forme[1])
            sortie += forme[1];
    }
}

} // namespace

std::string Replie(std::string_view cp1252) {
    std::string sortie;
    sortie.reserve(cp1252.size());
    AjouteRepli(sortie, cp1252);
    return sortie;
}

void TIndexRecherche::Construit(const std::vector<std::string> &noms) {
    replies.clear();
    debuts.clear();
    debuts.reserve(noms.size() + 1);
    for (const std::string &nom : noms) {
        debuts.push_back(static_cast<std::uint32_t>(replies.size()));
        AjouteRepli(replies, nom);
        replies += kSeparateur;
    }
    debuts.push_back(static_cast<std::uint32_t>(replies.size()));
    valide = false;
}

const std::vector<std::uint32_t> &TIndexRecherche::Cherche(std::string_view partie) {
    const std::string cle = Replie(partie);
    const std::uint32_t n = static_cast<std::uint32_t>(Taille());
    if (valide && cle == derniereCle)
        return trouves;
    std::vector<std::uint32_t> nouveaux;
    if (cle.empty()) {
        nouveaux.resize(n);
        for (std::uint32_t i = 0; i < n; ++i)
            nouveaux[i] = i;
    } else if (valide && cle.find(derniereCle) != std::string::npos) {
        // Every name holding the longer text holds the shorter one.
        for (const std::uint32_t i : trouves) {
            const std::string_view nom(replies.data() + debuts[i], debuts[i + 1] - debuts[i] - 1);
            if (nom.find(cle) != std::string_view::npos)
                nouveaux.push_back(i);
        }
    } else {
        // One pass over every folded name at once; after a match, on to the next name.
        const char *const debut = replies.data();
        const char *const fin = debut + replies.size();
        const char *p = debut;
        while (p < fin) {
            const void *trouve =
                memmem(p, static_cast<std::size_t>(fin - p), cle.data(), cle.size());
            if (!trouve)
                break;
            const auto position =
                static_cast<std::uint32_t>(static_cast<const char *>(trouve) - debut);
            const auto suivant = std::upper_bound(debuts.begin(), debuts.end(), position);
            nouveaux.push_back(static_cast<std::uint32_t>(suivant - debuts.begin() - 1));
            p = debut + *suivant;
        }
    }
    trouves = std::move(nouveaux);
    derniereCle = cle;
    valide = true;
    return trouves;
}
