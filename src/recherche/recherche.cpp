// Folding names for search, finding the names that answer a text and ranking them.
#include "recherche/recherche.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The ranking's number, from the highest bits: the class of the match (2 bits), the count of
// times not taken below the most (12), whether a dish (1), whether not at the start (1), the
// length (16) and the position (32).
constexpr std::uint32_t kFoisMax = 0xFFF;
constexpr std::uint64_t kLongueurMax = 0xFFFF;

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

// Appends the folded text with its spaces run together and none at either end. A no-break space
// is a space here: imported names hold some.
void AjouteCle(std::string &sortie, std::string_view cp1252) {
    const TableRepli &t = Table();
    const std::size_t debut = sortie.size();
    bool espace = false;
    for (const char c : cp1252) {
        const auto &forme = t.formes[static_cast<unsigned char>(c)];
        if (forme[0] == ' ' || forme[0] == '\xA0') {
            espace = sortie.size() > debut;
            continue;
        }
        if (espace)
            sortie += ' ';
        espace = false;
        sortie += forme[0];
        if (forme[1])
            sortie += forme[1];
    }
}

std::string CleDe(std::string_view cp1252) {
    std::string cle;
    cle.reserve(cp1252.size());
    AjouteCle(cle, cp1252);
    return cle;
}

std::vector<std::string> MotsDe(std::string_view cle) {
    std::vector<std::string> mots;
    while (!cle.empty()) {
        const std::size_t espace = std::min(cle.find(' '), cle.size());
        mots.emplace_back(cle.substr(0, espace));
        cle.remove_prefix(std::min(espace + 1, cle.size()));
    }
    return mots;
}

bool TientTous(std::string_view nom, const std::vector<std::string> &mots) {
    return std::all_of(mots.begin(), mots.end(), [nom](const std::string &mot) {
        return nom.find(mot) != std::string_view::npos;
    });
}

bool EstLettreOuChiffre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether `partie` is in `nom` where a word starts: "beurre" in "petit-beurre", not in "babeurre".
bool AuDebutDUnMot(std::string_view nom, std::string_view partie) {
    for (std::size_t p = nom.find(partie); p != std::string_view::npos; p = nom.find(partie, p + 1))
        if (p == 0 || !EstLettreOuChiffre(nom[p - 1]))
            return true;
    return false;
}

// Inside a word when telling whole words: letters, digits and the hyphen of a compound name, which
// is another food ("petit-beurre", "chou-fleur").
bool DansUnMot(char c) {
    return EstLettreOuChiffre(c) || c == '-';
}

// Whether `fin`, after `mot`, makes its plural: "pommes", "gateaux", "tomatoes". Words that
// end in s, x or z take none ("frais" is not "fraises").
bool EstFinDePluriel(std::string_view mot, std::string_view fin) {
    if (fin.empty())
        return true;
    if (mot.ends_with('s') || mot.ends_with('x') || mot.ends_with('z'))
        return false;
    if (fin == "s")
        return true;
    if (mot.ends_with('o') || mot.ends_with("ch") || mot.ends_with("sh"))
        return fin == "es";
    return fin == "x";
}

// Whether `mot` is a whole word of `nom`, or its plural: "pomme" in "tarte aux pommes", not in
// "pommeau" nor "petit-pomme".
bool EstMotEntier(std::string_view nom, std::string_view mot) {
    for (std::size_t p = nom.find(mot); p != std::string_view::npos; p = nom.find(mot, p + 1)) {
        if (p > 0 && DansUnMot(nom[p - 1]))
            continue;
        if (!DansUnMot(mot.back()))
            return true;
        std::size_t fin = p + mot.size();
        while (fin < nom.size() && DansUnMot(nom[fin]))
            ++fin;
        if (EstFinDePluriel(mot, nom.substr(p + mot.size(), fin - p - mot.size())))
            return true;
    }
    return false;
}

// Words that make a name a dish made of the food it names rather than the food itself, in both
// languages, folded, singular: "Apple pie", "Butter cookies", "Tarte aux pommes".
constexpr std::array<std::string_view, 57> kMotsDePlats = {
    "bar",     "barre",   "beignet",   "biscuit",   "bonbon",     "burger",    "cake",
    "candy",   "chip",    "chocolat",  "chocolate", "compote",    "confiture", "cookie",
    "cracker", "crepe",   "custard",   "danish",    "danoise",    "dressing",  "flan",
    "frite",   "fry",     "gateau",    "gelee",     "gratin",     "jam",       "jelly",
    "lasagna", "lasagne", "marmalade", "marmelade", "muffin",     "noodle",    "nouille",
    "pastry",  "pie",     "pizza",     "pudding",   "puff",       "quiche",    "ragout",
    "ring",    "roll",    "salad",     "salade",    "sandwich",   "sauce",     "soda",
    "soup",    "soupe",   "stew",      "tarte",     "tartelette", "veloute",   "viennoiserie",
    "wafer"};
static_assert(std::is_sorted(kMotsDePlats.begin(), kMotsDePlats.end()), "looked up by halves");

// The lengths a dish word starting with each letter may have, singular or plural: most words
// of a name are told apart by these alone.
struct LongueursDesPlats {
    std::array<std::uint32_t, 26> bits{}; // bit n: n letters

    LongueursDesPlats() {
        for (const std::string_view mot : kMotsDePlats)
            for (std::size_t n = mot.size(); n <= mot.size() + 2; ++n)
                bits[static_cast<std::size_t>(mot[0] - 'a')] |= 1u << n;
    }
};

bool EstMotDePlat(std::string_view mot) {
    static const LongueursDesPlats longueurs;
    if (mot.empty() || mot[0] < 'a' || mot[0] > 'z' || mot.size() > 31 ||
        !(longueurs.bits[static_cast<std::size_t>(mot[0] - 'a')] >> mot.size() & 1))
        return false;
    const auto dans = [](std::string_view m) {
        return std::binary_search(kMotsDePlats.begin(), kMotsDePlats.end(), m);
    };
    if (dans(mot))
        return true;
    for (const std::string_view fin : {"s", "x", "es"})
        if (mot.size() > fin.size() && mot.ends_with(fin) &&
            dans(mot.substr(0, mot.size() - fin.size())))
            return true;
    // "fries", "pastries".
    return mot.size() > 3 && mot.ends_with("ies") &&
           dans(std::string(mot.substr(0, mot.size() - 3)) + 'y');
}

// Whether a word of the name other than those the user types makes it a dish: typing "pie",
// every pie is the food. With no words typed, whether the name holds a dish word at all.
bool EstUnPlat(std::string_view nom, const std::vector<std::string> &mots) {
    std::size_t debut = 0;
    while (debut < nom.size()) {
        while (debut < nom.size() && !EstLettreOuChiffre(nom[debut]))
            ++debut;
        std::size_t fin = debut;
        while (fin < nom.size() && EstLettreOuChiffre(nom[fin]))
            ++fin;
        const std::string_view mot = nom.substr(debut, fin - debut);
        if (!mot.empty() && EstMotDePlat(mot) &&
            std::none_of(mots.begin(), mots.end(), [mot](const std::string &tape) {
                return mot.find(tape) != std::string_view::npos;
            }))
            return true;
        debut = fin;
    }
    return false;
}

// 0 the name itself; then how the words match: each a whole word of the name or its plural
// (1), a word starts with the text or with each of its words (2), it holds every word (3). In
// each, the food before a dish of it, then a name that starts with the text.
std::uint64_t Rang(std::string_view nom, bool plat, std::string_view cle,
                   const std::vector<std::string> &mots) {
    if (nom == cle)
        return 0;
    std::uint64_t accord = 3;
    if (std::all_of(mots.begin(), mots.end(),
                    [nom](const std::string &mot) { return EstMotEntier(nom, mot); }))
        accord = 1;
    else if (AuDebutDUnMot(nom, cle) ||
             (mots.size() > 1 &&
              std::all_of(mots.begin(), mots.end(),
                          [nom](const std::string &mot) { return AuDebutDUnMot(nom, mot); })))
        accord = 2;
    return accord * 4 + (plat && EstUnPlat(nom, mots) ? 2 : 0) + (nom.starts_with(cle) ? 0 : 1);
}

// Whether every name holding the new words holds the old ones: each old word is in a new one.
bool Affine(const std::vector<std::string> &anciens, const std::vector<std::string> &nouveaux) {
    return std::all_of(anciens.begin(), anciens.end(), [&](const std::string &ancien) {
        return std::any_of(nouveaux.begin(), nouveaux.end(), [&](const std::string &nouveau) {
            return nouveau.find(ancien) != std::string::npos;
        });
    });
}

} // namespace

std::string Replie(std::string_view cp1252) {
    std::string sortie;
    sortie.reserve(cp1252.size());
    AjouteRepli(sortie, cp1252);
    return sortie;
}

void TNomsAliments::Reserve(std::size_t nombre, std::size_t taille) {
    octets.reserve(taille);
    fins.reserve(nombre);
}

template <class Liste> void TChercheurAliments::ReplieTous(const Liste &liste, std::size_t nombre) {
    // At most each byte's folded form and a separator a name.
    const TableRepli &t = Table();
    std::size_t taille = nombre + 1;
    for (std::size_t i = 0; i < nombre; ++i)
        for (const char c : std::string_view(liste[i]))
            taille += t.formes[static_cast<unsigned char>(c)][1] ? 2 : 1;
    cles.clear();
    cles.reserve(taille);
    cles += kSeparateur;
    debuts.clear();
    debuts.reserve(nombre + 1);
    for (std::size_t i = 0; i < nombre; ++i) {
        debuts.push_back(static_cast<std::uint32_t>(cles.size()));
        AjouteCle(cles, liste[i]);
        cles += kSeparateur;
    }
    debuts.push_back(static_cast<std::uint32_t>(cles.size()));
    plats.assign(nombre, false);
    for (std::uint32_t i = 0; i < nombre; ++i)
        plats[i] = EstUnPlat(Cle(i), {});
    valide = false;
    PlaceFois();
}

void TChercheurAliments::Construit(std::vector<std::string> nouveaux) {
    noms = std::move(nouveaux);
    source = nullptr;
    ReplieTous(noms, noms.size());
}

void TChercheurAliments::ConstruitSur(const TNomsAliments &nouveaux) {
    noms.clear();
    noms.shrink_to_fit();
    source = &nouveaux;
    ReplieTous(nouveaux, nouveaux.Taille());
}

std::vector<std::uint32_t> TChercheurAliments::Cherche(std::string_view texte,
                                                       std::size_t maximum) {
    const std::string cle = CleDe(texte);
    std::vector<std::string> mots = MotsDe(cle);
    if (mots.empty())
        return {};
    std::vector<std::uint32_t> trouves;
    if (valide && Affine(derniersMots, mots)) {
        for (const std::uint32_t i : derniersTrouves)
            if (TientTous(Cle(i), mots))
                trouves.push_back(i);
    } else if (Taille() > 0) {
        // One pass over every folded name at once for the longest word, the rarest; the other
        // words are looked for in the names found. After a name, on to the next.
        const std::string &cherche = *std::max_element(
            mots.begin(), mots.end(),
            [](const std::string &a, const std::string &b) { return a.size() < b.size(); });
        const char *const debut = cles.data();
        const char *const fin = debut + cles.size();
        const auto n = static_cast<std::uint32_t>(Taille());
        std::uint32_t i = 0;
        while (i < n) {
            const char *p = debut + debuts[i];
            const void *trouve =
                memmem(p, static_cast<std::size_t>(fin - p), cherche.data(), cherche.size());
            if (!trouve)
                break;
            // Hits come in order: the name is found by walking on, not by a search each time.
            const auto position =
                static_cast<std::uint32_t>(static_cast<const char *>(trouve) - debut);
            while (debuts[i + 1] <= position)
                ++i;
            if (mots.size() == 1 || TientTous(Cle(i), mots))
                trouves.push_back(i);
            ++i;
        }
    }

    // Class, count, dish, start, length and position in one number: sorting it sorts the answers.
    std::vector<std::uint64_t> ordres;
    ordres.reserve(trouves.size());
    for (const std::uint32_t i : trouves) {
        const std::uint64_t longueur = std::min<std::uint64_t>(Nom(i).size(), kLongueurMax);
        const std::uint64_t rang = Rang(Cle(i), plats[i], cle, mots);
        const std::uint64_t pasPris = kFoisMax - std::min(Fois(i), kFoisMax);
        ordres.push_back((rang >> 2) << 62 | pasPris << 50 | (rang & 3) << 48 | longueur << 32 | i);
    }
    derniersMots = std::move(mots);
    derniersTrouves = std::move(trouves);
    valide = true;
    if (ordres.size() > maximum) {
        std::nth_element(ordres.begin(), ordres.begin() + static_cast<std::ptrdiff_t>(maximum),
                         ordres.end());
        ordres.resize(maximum);
    }
    std::sort(ordres.begin(), ordres.end());
    std::vector<std::uint32_t> resultat;
    resultat.reserve(ordres.size());
    for (const std::uint64_t o : ordres)
        resultat.push_back(static_cast<std::uint32_t>(o));
    return resultat;
}

std::optional<std::uint32_t> TChercheurAliments::Nomme(std::string_view texte) const {
    const std::string cle = CleDe(texte);
    if (cle.empty() || Taille() == 0)
        return std::nullopt;
    const std::string motif = kSeparateur + cle + kSeparateur;
    std::optional<std::uint32_t> trouve;
    bool plusieurs = false;
    const char *const debut = cles.data();
    const char *const fin = debut + cles.size();
    const char *p = debut;
    while (p < fin) {
        const void *t = memmem(p, static_cast<std::size_t>(fin - p), motif.data(), motif.size());
        if (!t)
            break;
        const auto position = static_cast<std::uint32_t>(static_cast<const char *>(t) - debut + 1);
        const auto i = static_cast<std::uint32_t>(
            std::lower_bound(debuts.begin(), debuts.end(), position) - debuts.begin());
        if (Nom(i) == texte)
            return i;
        if (trouve)
            plusieurs = true;
        trouve = i;
        // The closing separator opens the next name.
        p = static_cast<const char *>(t) + motif.size() - 1;
    }
    return plusieurs ? std::nullopt : trouve;
}

bool TChercheurAliments::Commence(std::uint32_t position, std::string_view texte) const {
    return position < Taille() && Cle(position).starts_with(CleDe(texte));
}
