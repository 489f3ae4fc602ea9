// The French → English table and the current language.
#include "langues/traducteur.h"

namespace {
// Rows in insertion order; the second "Modifie" finds its key present and changes nothing.
struct Ligne {
    const char *fr;
    const char *en;
};
// Keys are compared byte for byte, so "&Quitter" and "Quitter" need separate rows. Some literals
// are cut in two after \xE9 because a hex escape takes in every hex digit that follows: the "c" of
// "culents" would otherwise become part of the escape.
constexpr Ligne kLignes[] = {
    {"Nutrigon", "Mealgon"},
    {"&Fichier", "&Files"},
    {"&Ouvrir...", "&Open..."},
    {"Enregistrer &sous...", "Save &as..."},
    {"&Enregistre", "&Save"},
    {"&Quitter", "&Exit"},
    {"Quitter", "Exit"},
    {"Sans titre", "no title"},
    {"Defaut", "Default"},
    {"&Outils", "&Tools"},
    {"&Editeur d'aliment", "&Foods manager"},
    {"Editeur d'aliments", "Foods manager"},
    {"Bilan repas", "Meal balance"},
    {"&Bilan Repas", "&Meal balance"},
    {"&Aliments Disponibles", "&Available foods"},
    {"Aliments disponibles", "Available foods"},
    {"&Param\xE8tres", "&Parameters"},
    {"&Langage", "&Language"},
    {"&Aide", "&Help"},
    {"&Rubriques d'aide", "&Help topics"},
    {"&A propos", "&About Nutrigon"},
    {"masse", "weight"},
    {"\xE9nergie", "energy"},
    {"Glucides", "Carbohydrate"},
    {"Protides", "Protein"},
    {"Lipides", "Fat"},
    {"Pourcentage de ", "percent of "},
    {"Valeur \xE9nerg\xE9tique", "Energetic value"},
    {"Supprime", "Delete"},
    {"Modifie", "Change"},
    {"Ajoute", "Add"},
    {"Annule", "Cancel"},
    {" contient ", "  of  "},
    {"Renomme", "Rename"},
    {"Nouv. nom", "New name"},
    {"Impossible! existe d\xE9j\xE0!", "Try again! already present"},
    {"nom", "name"},
    {"Qt\xE9", "Qty"},
    {"pour le groupe ", "for the group "},
    {"Choisit", "Choose"},
    {"parmi les aliments diponibles", "among available aliments"},
    {"Modifie", "Change"},
    {" la quantit\xE9 de l'aliment choisi", " the quantity of the selected food"},
    {"Purge", "Clear"},
    {"aliments protidiques", "Meat & Meat alternative"},
    {"laitages", "Milk & milk products"},
    {"f\xE9"
     "culents",
     "Grain, bread & cereals"},
    {"corps gras", "fat"},
    {"crudit\xE9s", "fruits"},
    {"cuidit\xE9s", "vegetables"},
    {"sucres", "sugar"},
    {"Tous les groupes", "All groups"},
    {"Equilibre", "Balance"},
    {"Ajuste", "Adjust"},
    {" La valeur \xE9nerg\xE9tique totale du repas en cours", " to a new calorific value"},
    {"Impression", "Print"},
    {"R\xE9"
     "capitulation",
     "Recap form"},
    {"Nutrigon.hlp", "Mealgon.hlp"},
    {"Valeur de l'incr\xE9ment", "Increment step"},
};
} // namespace

// Each object copies all the rows into its own map, which is why one is built once before a loop
// rather than inside it.
Traducteur::Traducteur() {
    for (const Ligne &l : kLignes)
        AjouteTraduction(l.fr, l.en);
}

// try_emplace leaves an existing key as it is, so the first translation wins and a later one is
// dropped silently. Only the English text is stored, since the key itself is the French.
void Traducteur::AjouteTraduction(const std::string &francais_, const std::string &anglais_) {
    table.try_emplace(francais_, std::map<langues, std::string>{{anglais, anglais_}});
}

// French returns the key without looking it up, so an unknown text passes through in French but
// becomes empty in English.
std::string Traducteur::Traduit(const std::string &cle) const {
    const langues langue = LangueCourante();
    if (langue == francais)
        return cle;
    const auto ligne = table.find(cle);
    if (ligne == table.end())
        return {};
    const auto texte = ligne->second.find(langue);
    return texte == ligne->second.end() ? std::string() : texte->second;
}

// Matches the caption against both languages of each row, then translates that row's key. With
// French current, "&Save" matches the row "&Enregistre" by its English text and gives
// "&Enregistre"; with English current it gives "&Save" again. The scan does not stop at a match,
// so if two rows matched, the later one in key order would win.
std::string Traducteur::TraduitLibelle(const std::string &libelle) const {
    // Starting from the caption itself is what keeps unknown texts, where Traduit alone would give
    // "" in English.
    std::string resultat = libelle;
    for (const auto &[cle, traductions] : table) {
        bool correspond = libelle == cle;
        for (int l = francais + 1; !correspond && l <= anglais; ++l) {
            const auto texte = traductions.find(static_cast<langues>(l));
            correspond = texte != traductions.end() && texte->second == libelle;
        }
        if (correspond)
            resultat = Traduit(cle);
    }
    return resultat;
}

// One value shared by all Traducteur objects and returned by reference, so callers assign to it
// directly. Traduit reads it at each call, so objects already built follow a change. It is French
// until set.
langues &Traducteur::LangueCourante() {
    static langues courante = francais;
    return courante;
}
