// The table of words that name a food group in French and English, and its matching on the words
// of a group text.
#include "importation/mots_groupes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "importation/importation.h"
#include "recherche/recherche.h"
#include "systeme/texte.h"

namespace {

// A phrase of the table (UTF-8, written as people write it: plurals and accents are taken care
// of) and its group. `accents`: the accents tell this word from another of the other language
// ("légumes" are vegetables, "legumes" pulses; "pâtes" pasta, "pâtés" meat pastes); such a
// phrase matches its exact letters, or a text written without any accent.
struct TMotGroupe {
    const char *phrase;
    groupe_d_aliment groupe;
    bool accents = false;
};

// Reviewed by hand: add a word only when it names one group whatever the foods beside it.
const TMotGroupe kMots[] = {
    {"meat", aliments_protidiques},
    {"fish", aliments_protidiques},
    {"shellfish", aliments_protidiques},
    {"seafood", aliments_protidiques},
    {"egg", aliments_protidiques},
    {"pulses", aliments_protidiques},
    {"legumes", aliments_protidiques, true},
    {"grain legumes", aliments_protidiques},
    {"poultry", aliments_protidiques},
    {"beef", aliments_protidiques},
    {"pork", aliments_protidiques},
    {"lamb", aliments_protidiques},
    {"viande", aliments_protidiques},
    {"poisson", aliments_protidiques},
    {"oeuf", aliments_protidiques},
    {"légumineuses", aliments_protidiques},
    {"volaille", aliments_protidiques},
    {"charcuterie", aliments_protidiques},
    {"crustacés", aliments_protidiques},
    {"mollusques", aliments_protidiques},
    {"milk", laitages},
    {"cheese", laitages},
    {"yoghurt", laitages},
    {"yogurt", laitages},
    {"dairy", laitages},
    {"lait", laitages},
    {"laitiers", laitages},
    {"fromage", laitages},
    {"yaourt", laitages},
    {"cereals", feculents},
    {"grain", feculents},
    {"bread", feculents},
    {"pasta", feculents},
    {"rice", feculents},
    {"potato", feculents},
    {"sweet potato", feculents},
    {"millet", feculents},
    {"céréales", feculents},
    {"céréaliers", feculents},
    {"pain", feculents},
    {"pâtes", feculents, true},
    {"riz", feculents},
    {"pomme de terre", feculents},
    {"oils", corps_gras},
    {"fats", corps_gras},
    {"butter", corps_gras},
    {"nuts", corps_gras},
    {"seeds", corps_gras},
    {"huiles", corps_gras},
    {"matières grasses", corps_gras},
    {"graisses", corps_gras},
    {"beurre", corps_gras},
    {"margarine", corps_gras},
    {"noix", corps_gras},
    {"fruits à coque", corps_gras},
    {"oléagineux", corps_gras},
    {"oléagineuses", corps_gras},
    {"fruits", crudites},
    {"vegetables", cuidites},
    {"leafy", cuidites},
    {"légumes", cuidites, true},
    {"sugar", sucres},
    {"sweets", sucres},
    {"jam", sucres},
    {"honey", sucres},
    {"chocolate", sucres},
    {"confectionery", sucres},
    {"soft drinks", sucres},
    {"sucre", sucres},
    {"sucrées", sucres},
    {"miel", sucres},
    {"chocolat", sucres},
    {"confiserie", sucres},
    {"confiture", sucres},
    {"boissons sucrées", sucres},
};

// A word both ways: folded (lower case, no accents) and in lower case only, plural dropped.
struct TMot {
    std::string replie;
    std::string minuscule;
    bool accentue = false; // a letter beyond ASCII
};

bool Lettre(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E ||
           c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

std::string Minuscules(std::string texte) {
    for (char &c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = static_cast<char>(u + 0x20);
        else if (u == 0x8A || u == 0x8C || u == 0x8E)
            c = static_cast<char>(u + 0x10);
        else if (u == 0x9F)
            c = '\xFF';
    }
    return texte;
}

// "potatoes" and "potato", "oils" and "oil", "légumes" and "légume" are one word; "noix", "glass"
// keep their end.
std::string Singulier(std::string mot) {
    if (mot.size() > 4 && mot.ends_with("oes"))
        mot.resize(mot.size() - 2);
    else if (mot.size() > 3 && mot.ends_with('s') && !mot.ends_with("ss"))
        mot.pop_back();
    return mot;
}

// UTF-8 to Windows-1252, a character the latter lacks (or a byte that is no UTF-8) as a blank:
// it cannot be part of a known word.
std::string EnCp1252(std::string_view utf8) {
    if (auto direct = Utf8VersCp1252(utf8))
        return *direct;
    std::string sortie;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        const auto un = Utf8VersCp1252(utf8.substr(i, n));
        sortie += un ? *un : std::string(" ");
        i += std::min(n, utf8.size() - i);
    }
    return sortie;
}

std::vector<TMot> Mots(std::string_view utf8) {
    const std::string texte = EnCp1252(utf8);
    std::vector<TMot> mots;
    for (std::size_t i = 0; i < texte.size();) {
        if (!Lettre(static_cast<unsigned char>(texte[i]))) {
            ++i;
            continue;
        }
        std::size_t fin = i;
        bool accentue = false;
        while (fin < texte.size() && Lettre(static_cast<unsigned char>(texte[fin])))
            accentue |= static_cast<unsigned char>(texte[fin++]) >= 0x80;
        const std::string mot = texte.substr(i, fin - i);
        mots.push_back({Singulier(Replie(mot)), Singulier(Minuscules(mot)), accentue});
        i = fin;
    }
    return mots;
}

struct TPhrase {
    std::vector<TMot> mots;
    groupe_d_aliment groupe;
    bool accents;
};

const std::vector<TPhrase> &Phrases() {
    static const std::vector<TPhrase> phrases = [] {
        std::vector<TPhrase> liste;
        for (const TMotGroupe &m : kMots)
            liste.push_back({Mots(m.phrase), m.groupe, m.accents});
        return liste;
    }();
    return phrases;
}

// How well `phrase` matches the words from `debut`: 0 not at all, 1 by its letters without the
// accents the phrase needs (a text written without accents), 2 fully.
int Accord(const TPhrase &phrase, const std::vector<TMot> &mots, std::size_t debut) {
    if (debut + phrase.mots.size() > mots.size())
        return 0;
    int accord = 2;
    for (std::size_t k = 0; k < phrase.mots.size(); ++k) {
        const TMot &mot = mots[debut + k];
        if (mot.replie != phrase.mots[k].replie)
            return 0;
        if (phrase.accents && mot.minuscule != phrase.mots[k].minuscule) {
            if (mot.accentue)
                return 0;
            accord = 1;
        }
    }
    return accord;
}

} // namespace

// Each phrase found counts for its group; where phrases overlap, the longest is taken (so "grain
// legumes" are pulses, not grain), then the one matching the accents. The group counted most
// often wins ("Milk and Milk Products"); a tie goes to the group named first ("Fruits and
// vegetables" are fruits): the first words of a group's name are its main subject.
std::optional<groupe_d_aliment> GroupeDuTexte(std::string_view texte) {
    if (const auto lu = LitGroupe(texte))
        return lu;
    const std::vector<TMot> mots = Mots(texte);
    std::array<int, tous_les_groupes> nombres{};
    std::array<std::size_t, tous_les_groupes> premiers;
    premiers.fill(mots.size());
    for (std::size_t i = 0; i < mots.size();) {
        const TPhrase *meilleure = nullptr;
        int meilleurAccord = 0;
        for (const TPhrase &phrase : Phrases()) {
            const int accord = Accord(phrase, mots, i);
            if (accord > 0 &&
                (!meilleure || phrase.mots.size() > meilleure->mots.size() ||
                 (phrase.mots.size() == meilleure->mots.size() && accord > meilleurAccord))) {
                meilleure = &phrase;
                meilleurAccord = accord;
            }
        }
        if (!meilleure) {
            ++i;
            continue;
        }
        ++nombres[meilleure->groupe];
        premiers[meilleure->groupe] = std::min(premiers[meilleure->groupe], i);
        i += meilleure->mots.size();
    }
    std::optional<groupe_d_aliment> choisi;
    for (int g = 0; g < tous_les_groupes; ++g)
        if (nombres[g] > 0 && (!choisi || nombres[g] > nombres[*choisi] ||
                               (nombres[g] == nombres[*choisi] && premiers[g] < premiers[*choisi])))
            choisi = static_cast<groupe_d_aliment>(g);
    return choisi;
}
