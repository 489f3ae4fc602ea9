// The food table's sorted store, its totals by group, and the balanced reference kept in it.
#include "model/tableau.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "langues/traducteur.h"

namespace {

bool AvantNom(const TAliment_nomme &entree, std::string_view nom) {
    return std::string_view(entree.first) < nom;
}

bool MemeNom(const TAliment_nomme &a, const TAliment_nomme &b) {
    return a.first == b.first;
}

bool NomAvant(const TAliment_nomme &a, const TAliment_nomme &b) {
    return a.first < b.first;
}

} // namespace

TTableau_aliments::TTableau_aliments(std::initializer_list<value_type> liste) {
    entrees.reserve(liste.size());
    for (const value_type &entree : liste)
        AjouteALaSuite(entree.first, entree.second);
    RangeAjouts(0);
}

std::vector<TAliment_nomme> &TTableau_aliments::Rangees() const {
    if (enOrdre != entrees.size()) {
        // The run is short: kept aside, then merged in from the end, so that only the entries
        // after its first place move, once each (std::inplace_merge would first move half the
        // table into a buffer of its own). An equal name stays after the ordered one, as there.
        std::vector<value_type> suite(
            std::make_move_iterator(entrees.begin() + static_cast<std::ptrdiff_t>(enOrdre)),
            std::make_move_iterator(entrees.end()));
        std::size_t rangees = enOrdre, restantes = suite.size(), place = entrees.size();
        while (restantes > 0) {
            if (rangees > 0 && NomAvant(suite[restantes - 1], entrees[rangees - 1]))
                entrees[--place] = std::move(entrees[--rangees]);
            else
                entrees[--place] = std::move(suite[--restantes]);
        }
        enOrdre = entrees.size();
    }
    return entrees;
}

TTableau_aliments::iterator TTableau_aliments::lower_bound(std::string_view nom) {
    Rangees();
    return std::lower_bound(entrees.begin(), entrees.end(), nom, AvantNom);
}

TTableau_aliments::const_iterator TTableau_aliments::lower_bound(std::string_view nom) const {
    Rangees();
    return std::lower_bound(entrees.begin(), entrees.end(), nom, AvantNom);
}

TTableau_aliments::iterator TTableau_aliments::find(std::string_view nom) {
    const iterator place = lower_bound(nom);
    return place != entrees.end() && place->first == nom ? place : entrees.end();
}

TTableau_aliments::const_iterator TTableau_aliments::find(std::string_view nom) const {
    const const_iterator place = lower_bound(nom);
    return place != entrees.end() && place->first == nom ? place : entrees.end();
}

TAliment_contenu &TTableau_aliments::at(std::string_view nom) {
    const iterator place = find(nom);
    if (place == entrees.end())
        throw std::out_of_range("TTableau_aliments::at");
    return place->second;
}

const TAliment_contenu &TTableau_aliments::at(std::string_view nom) const {
    const const_iterator place = find(nom);
    if (place == entrees.end())
        throw std::out_of_range("TTableau_aliments::at");
    return place->second;
}

TTableau_aliments::iterator TTableau_aliments::erase(const_iterator debut, const_iterator fin) {
    // Both runs stay in order; the first loses the entries it had in the range.
    const auto premiers = static_cast<std::ptrdiff_t>(enOrdre);
    const std::ptrdiff_t a = debut - entrees.cbegin(), b = fin - entrees.cbegin();
    enOrdre -= static_cast<size_type>(std::max<std::ptrdiff_t>(0, std::min(b, premiers) - a));
    return entrees.erase(debut, fin);
}

TTableau_aliments::size_type TTableau_aliments::erase(std::string_view nom) {
    const const_iterator place = find(nom);
    if (place == entrees.end())
        return 0;
    erase(place);
    return 1;
}

void TTableau_aliments::RangeAjouts(size_type debut) {
    enOrdre = entrees.size();
    // In order already when each name is past the one before, the last of the old ones included.
    const auto milieu = entrees.begin() + static_cast<std::ptrdiff_t>(debut);
    const auto depart = debut > 0 ? milieu - 1 : milieu;
    if (std::adjacent_find(depart, entrees.end(), [](const value_type &a, const value_type &b) {
            return !(a.first < b.first);
        }) == entrees.end())
        return;
    // Stable throughout: among equal names the one there before, then the one added first, comes
    // first and stays.
    std::stable_sort(milieu, entrees.end(), NomAvant);
    std::inplace_merge(entrees.begin(), milieu, entrees.end(), NomAvant);
    entrees.erase(std::unique(entrees.begin(), entrees.end(), MemeNom), entrees.end());
    enOrdre = entrees.size();
}

// The total keeps the default name and group 7 whatever `g` is. Entries that are themselves in
// group 7 count only when `g` is 7.
TAliment TotalGroupe(const TTableau_aliments &tableau, groupe_d_aliment g) {
    TAliment total;
    for (const auto &[nom, contenu] : tableau) {
        if (contenu.groupe != g && g != tous_les_groupes)
            continue;
        total.Glucides() += contenu.glucides;
        total.Protides() += contenu.protides;
        total.Lipides() += contenu.lipides;
        total.Quantite() += contenu.quantite;
    }
    return total;
}

// An entry already under the translated name wins over `reference`, so edited values survive. The
// key depends on the current language: after a switch, the other name gets its own entry.
void InsereEquilibre(TTableau_aliments &tableau, TAliment &affiche, const TAliment &reference) {
    affiche = reference;
    affiche.Nom() = Traducteur().Traduit(reference.Nom());
    const auto entree = tableau.find(affiche.Nom());
    if (entree != tableau.end())
        affiche = TAliment(*entree);
    else
        tableau.emplace(affiche.Nom(), reference.Contenu());
}
