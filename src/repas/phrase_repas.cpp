// Reading the add field: the food, then its quantity in grams or portions, before or after it.
#include "repas/phrase_repas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "repas/etat_repas.h"

namespace {

std::vector<std::string> Mots(const std::string &texte) {
    std::vector<std::string> mots;
    std::string mot;
    for (char c : texte) {
        // Blanks, tabs and no-break spaces (Windows-1252 0xA0) part the words.
        if (c == ' ' || c == '\t' || c == '\xA0') {
            if (!mot.empty())
                mots.push_back(std::move(mot));
            mot.clear();
        } else {
            mot += c;
        }
    }
    if (!mot.empty())
        mots.push_back(std::move(mot));
    return mots;
}

std::string Joint(const std::vector<std::string> &mots, std::size_t debut, std::size_t fin) {
    std::string texte;
    for (std::size_t i = debut; i < fin; ++i) {
        if (i > debut)
            texte += ' ';
        texte += mots[i];
    }
    return texte;
}

struct TNombre {
    double valeur = 0;
    bool grammes = false;  // "100g": the unit came glued to it
    bool fraction = false; // written as one: "½", "1½", "1/2"
};

// "½", "¼", "¾" in Windows-1252.
std::optional<double> Fraction(char c) {
    switch (c) {
    case '\xBD':
        return 0.5;
    case '\xBC':
        return 0.25;
    case '\xBE':
        return 0.75;
    default:
        return std::nullopt;
    }
}

bool Chiffres(const std::string &texte) {
    return !texte.empty() &&
           std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `mot` is digits grouped by thousands as English writes them: "1,000", "12,500.5".
bool GroupeParMilliers(std::string_view mot) {
    const std::size_t point = std::min(mot.find('.'), mot.size());
    const std::string_view entier = mot.substr(0, point), decimales = mot.substr(point);
    const std::size_t tete = entier.find(',');
    if (tete == std::string_view::npos || tete == 0 || tete > 3 || entier[0] == '0' ||
        (entier.size() - tete) % 4 != 0)
        return false;
    for (std::size_t i = 0; i < entier.size(); ++i) {
        const bool virgule = i >= tete && (i - tete) % 4 == 0;
        if (virgule ? entier[i] != ',' : !(entier[i] >= '0' && entier[i] <= '9'))
            return false;
    }
    return decimales.find(',') == std::string_view::npos;
}

// The number with a point as its decimal separator, or nothing. A point is always a decimal
// point, whatever the locale says. Where the point is the locale's, a comma is one too, unless
// it groups thousands: "12,5" is 12.5, "1,000" is 1000.
std::optional<std::string> AvecUnPoint(std::string mot, char separateur) {
    if (separateur != '.') {
        std::replace(mot.begin(), mot.end(), separateur, '.');
        return mot;
    }
    const std::size_t virgule = mot.find(',');
    if (virgule == std::string::npos)
        return mot;
    if (GroupeParMilliers(mot)) {
        std::erase(mot, ',');
        return mot;
    }
    if (mot.find_first_of(",.", virgule + 1) != std::string::npos ||
        mot.find('.') != std::string::npos)
        return std::nullopt;
    mot[virgule] = '.';
    return mot;
}

std::optional<TNombre> LitNombre(std::string mot, char separateur) {
    TNombre nombre;
    const std::string replie = Replie(mot);
    for (const char *unite : {"grammes", "gramme", "grams", "gram", "gr", "g"}) {
        const std::string u(unite);
        const char avant = replie.size() > u.size() ? replie[replie.size() - u.size() - 1] : ' ';
        if (replie.ends_with(u) && ((avant >= '0' && avant <= '9') || Fraction(avant))) {
            mot.resize(mot.size() - u.size());
            nombre.grammes = true;
            break;
        }
    }
    if (mot.empty())
        return std::nullopt;
    if (const auto f = Fraction(mot.back())) {
        const std::string entier = mot.substr(0, mot.size() - 1);
        if (!entier.empty() && !Chiffres(entier))
            return std::nullopt;
        if (entier.size() > 6)
            return std::nullopt;
        nombre.valeur = (entier.empty() ? 0 : std::stod(entier)) + *f;
        nombre.fraction = true;
        return nombre;
    }
    if (const auto barre = mot.find('/'); barre != std::string::npos) {
        const std::string haut = mot.substr(0, barre), bas = mot.substr(barre + 1);
        if (!Chiffres(haut) || !Chiffres(bas) || haut.size() > 6 || bas.size() > 6 ||
            std::stod(bas) == 0)
            return std::nullopt;
        nombre.valeur = std::stod(haut) / std::stod(bas);
        nombre.fraction = true;
        return nombre;
    }
    const auto texte = AvecUnPoint(std::move(mot), separateur);
    const auto grammes = texte ? LitGrammes(*texte, '.') : std::nullopt;
    if (!grammes)
        return std::nullopt;
    nombre.valeur = *grammes;
    return nombre;
}

bool EstUniteGrammes(const std::string &mot) {
    const std::string replie = Replie(mot);
    for (const char *unite : {"g", "gr", "gramme", "grammes", "gram", "grams"})
        if (replie == unite)
            return true;
    return false;
}

} // namespace

TPhraseRepas ComprendPhraseRepas(const std::string &texte, TChercheurAliments &chercheur,
                                 const TPortionsDeLaListe &portionsDe, char separateur,
                                 std::size_t maximumSuggestions) {
    TPhraseRepas phrase;
    const std::vector<std::string> mots = Mots(texte);
    const std::size_t n = mots.size();
    if (n == 0)
        return phrase;

    const auto comprise = [&](std::uint32_t position, double grammes, const TPortion *portion,
                              double nombre, std::string texteAliment) {
        phrase.etat = TPhraseRepas::Comprise;
        phrase.position = position;
        phrase.grammes = grammes;
        phrase.portion = portion;
        phrase.nombre = nombre;
        phrase.texteAliment = std::move(texteAliment);
        phrase.suggestions.clear();
        return phrase;
    };
    // One food, its first portion or 100 g.
    const auto parDefaut = [&](std::uint32_t position, std::string texteAliment) {
        const auto &portions = portionsDe(position);
        if (portions.empty())
            return comprise(position, 100, nullptr, 0, std::move(texteAliment));
        return comprise(position, portions.front().grammes, &portions.front(), 1,
                        std::move(texteAliment));
    };

    // The whole text a food's name: that food, even a name that ends with a number.
    const std::string entier = Joint(mots, 0, n);
    if (const auto nomme = chercheur.Nomme(entier))
        return parDefaut(*nomme, entier);

    // What a part of the text names: one food, several, or none. Of the texts that several foods
    // answer, the longest is kept for the suggestions.
    bool quantiteRefusee = false;
    // `retient`, when given, keeps only the foods it accepts (those with the portion named).
    const auto resout = [&](const std::string &texteAliment,
                            const std::function<bool(std::uint32_t)> &retient =
                                nullptr) -> std::optional<std::uint32_t> {
        if (texteAliment.empty())
            return std::nullopt;
        if (const auto nomme = chercheur.Nomme(texteAliment))
            return nomme;
        std::vector<std::uint32_t> trouves = chercheur.Cherche(texteAliment, maximumSuggestions);
        if (retient)
            std::erase_if(trouves, [&](std::uint32_t i) { return !retient(i); });
        if (trouves.size() == 1)
            return trouves.front();
        // One name alone starting with the text says which: "pain b" is Pain blanc, even if
        // "Pain à hamburger" holds a "b".
        std::optional<std::uint32_t> seul;
        int commencent = 0;
        for (std::uint32_t i : trouves)
            if (chercheur.Commence(i, texteAliment)) {
                ++commencent;
                seul = i;
            }
        if (commencent == 1)
            return seul;
        if (trouves.size() > 1 && (phrase.etat != TPhraseRepas::Ambigue ||
                                   texteAliment.size() > phrase.texteAliment.size())) {
            phrase.etat = TPhraseRepas::Ambigue;
            phrase.suggestions = std::move(trouves);
            phrase.texteAliment = texteAliment;
        }
        return std::nullopt;
    };
    // A count of a portion, said by `nomPortion`, of the food `texteAliment` names.
    const auto enPortions = [&](double nombre, const std::string &nomPortion,
                                const std::string &texteAliment) -> bool {
        auto position = resout(texteAliment);
        // "1 medium apple": of the apples, the one that comes by the medium piece.
        if (!position && phrase.etat == TPhraseRepas::Ambigue)
            position = resout(texteAliment, [&](std::uint32_t i) {
                return TrouvePortion(portionsDe(i), nomPortion) != nullptr;
            });
        if (!position)
            return false;
        const TPortion *portion = TrouvePortion(portionsDe(*position), nomPortion);
        if (!portion) {
            quantiteRefusee = true;
            return false;
        }
        comprise(*position, nombre * portion->grammes, portion, nombre, texteAliment);
        return true;
    };
    // A fraction without a unit, "½ pomme": that share of what the name alone adds.
    const auto enPart = [&](double part, const std::string &texteAliment) -> bool {
        const auto position = resout(texteAliment);
        if (!position)
            return false;
        const auto &portions = portionsDe(*position);
        if (portions.empty())
            comprise(*position, part * 100, nullptr, 0, texteAliment);
        else
            comprise(*position, part * portions.front().grammes, &portions.front(), part,
                     texteAliment);
        return true;
    };
    const auto enGrammes = [&](double grammes, const std::string &texteAliment) -> bool {
        const auto position = resout(texteAliment);
        if (!position)
            return false;
        comprise(*position, grammes, nullptr, 0, texteAliment);
        return true;
    };

    // The quantity first: "100 g pain", "100g pain", "2 tranches pain blanc", "100 pain".
    if (const auto nombre = LitNombre(mots[0], separateur); nombre && n > 1) {
        if (nombre->grammes) {
            if (enGrammes(nombre->valeur, Joint(mots, 1, n)))
                return phrase;
        } else if (EstUniteGrammes(mots[1])) {
            if (enGrammes(nombre->valeur, Joint(mots, 2, n)))
                return phrase;
        } else {
            // Portion names have up to three words ("c. à soupe").
            for (std::size_t k = std::min<std::size_t>(3, n - 2); k >= 1; --k)
                if (enPortions(nombre->valeur, Joint(mots, 1, 1 + k), Joint(mots, 1 + k, n)))
                    return phrase;
            if (nombre->fraction ? enPart(nombre->valeur, Joint(mots, 1, n))
                                 : enGrammes(nombre->valeur, Joint(mots, 1, n)))
                return phrase;
        }
    }
    // The quantity last: "pain 100", "pain 100g", "pain 100 g", "pain blanc 2 tranches".
    if (n > 1) {
        if (const auto nombre = LitNombre(mots[n - 1], separateur)) {
            const std::string texteAliment = Joint(mots, 0, n - 1);
            if (nombre->fraction && !nombre->grammes ? enPart(nombre->valeur, texteAliment)
                                                     : enGrammes(nombre->valeur, texteAliment))
                return phrase;
        } else if (EstUniteGrammes(mots[n - 1]) && n > 2) {
            const auto grammes = LitNombre(mots[n - 2], separateur);
            if (grammes && !grammes->grammes && enGrammes(grammes->valeur, Joint(mots, 0, n - 2)))
                return phrase;
        }
        for (std::size_t i = n - 2; i >= 1 && i + 4 >= n; --i) {
            const auto nombre = LitNombre(mots[i], separateur);
            if (nombre && !nombre->grammes &&
                enPortions(nombre->valeur, Joint(mots, i + 1, n), Joint(mots, 0, i)))
                return phrase;
        }
    }
    // No quantity: the food alone.
    if (const auto position = resout(entier))
        return parDefaut(*position, entier);
    if (phrase.etat == TPhraseRepas::Ambigue)
        return phrase;
    phrase.etat = quantiteRefusee ? TPhraseRepas::Quantite : TPhraseRepas::Inconnue;
    return phrase;
}
