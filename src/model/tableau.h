// Food tables: name → nutrient record, ordered by the names' unsigned bytes, in one sorted array.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/aliment.h"

// An ordered map's operations over the entries kept side by side in key order: no allocation
// per entry beyond its name's, a lookup is a binary search, and a removal moves the entries after
// it. Insertions in a row out of key order go to a short sorted run at the end, merged in when it
// grows or at the next access in order, so that many of them cost far less than a move of the
// whole table each. Iterators and references last until the next insertion or removal; a table
// just inserted into is not to be read from two threads at once (the merge is done by a read).
// std::string compares through char_traits<char>, i.e. as unsigned bytes, with no case folding.
class TTableau_aliments {
public:
    using key_type = std::string;
    using mapped_type = TAliment_contenu;
    using value_type = TAliment_nomme;
    using size_type = std::size_t;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    TTableau_aliments() = default;
    // As insertions one by one: the first entry of a name wins.
    TTableau_aliments(std::initializer_list<value_type> entrees);

    iterator begin() { return Rangees().begin(); }
    iterator end() { return Rangees().end(); }
    const_iterator begin() const { return Rangees().begin(); }
    const_iterator end() const { return Rangees().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return entrees.size(); }
    bool empty() const { return entrees.empty(); }
    void clear() {
        entrees.clear();
        enOrdre = 0;
    }
    void reserve(size_type n) { entrees.reserve(n); }
    void swap(TTableau_aliments &autre) noexcept {
        entrees.swap(autre.entrees);
        std::swap(enOrdre, autre.enOrdre);
    }
    friend void swap(TTableau_aliments &a, TTableau_aliments &b) noexcept { a.swap(b); }

    iterator lower_bound(std::string_view nom);
    const_iterator lower_bound(std::string_view nom) const;
    iterator find(std::string_view nom);
    const_iterator find(std::string_view nom) const;
    bool contains(std::string_view nom) const { return find(nom) != end(); }
    size_type count(std::string_view nom) const { return contains(nom) ? 1 : 0; }

    // The record of that name; std::out_of_range when there is none.
    TAliment_contenu &at(std::string_view nom);
    const TAliment_contenu &at(std::string_view nom) const;
    // The record of that name, a default one added first if there was none.
    TAliment_contenu &operator[](std::string_view nom) { return try_emplace(nom).first->second; }
    // Adds the entry if its name is absent; an entry already there is left unchanged.
    template <class... Arguments> std::pair<iterator, bool> emplace(Arguments &&...arguments) {
        value_type entree(std::forward<Arguments>(arguments)...);
        return Insere(std::move(entree.first), std::move(entree.second));
    }
    std::pair<iterator, bool> insert(value_type entree) {
        return Insere(std::move(entree.first), std::move(entree.second));
    }
    // Each entry of the range as insert would add it, sorted once rather than one by one.
    template <class Iterateur> void insert(Iterateur debut, Iterateur fin) {
        const size_type avant = size();
        for (; debut != fin; ++debut)
            AjouteALaSuite(debut->first, debut->second);
        RangeAjouts(avant);
    }
    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(std::string_view nom, Arguments &&...arguments) {
        return Insere(nom, TAliment_contenu(std::forward<Arguments>(arguments)...));
    }
    // The hint is only a hint: the entry still goes to its place.
    template <class... Arguments>
    iterator try_emplace(const_iterator, std::string_view nom, Arguments &&...arguments) {
        return try_emplace(nom, std::forward<Arguments>(arguments)...).first;
    }

    size_type erase(std::string_view nom);
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator debut, const_iterator fin);

    // Additions in bulk, as insertions one by one would make them (the entry already there, or
    // the first of a name, wins): AjouteALaSuite appends without looking, RangeAjouts then puts
    // the entries from `debut` on in their places, at once when they came in key order.
    void AjouteALaSuite(std::string_view nom, const TAliment_contenu &contenu) {
        if (enOrdre != entrees.size())
            Rangees();
        entrees.emplace_back(std::string(nom), contenu);
        enOrdre = entrees.size();
    }
    void RangeAjouts(size_type debut);

private:
    template <class Nom> std::pair<iterator, bool> Insere(Nom &&nom, TAliment_contenu contenu);
    // The entries all in key order, the run at the end merged in.
    std::vector<value_type> &Rangees() const;

    // Names unique; the first `enOrdre` in key order, the others too, among themselves.
    mutable std::vector<value_type> entrees;
    mutable size_type enOrdre = 0;
};

// Sum of G, P, L and quantity of the entries of group g (of every entry when g is 7).
TAliment TotalGroupe(const TTableau_aliments &tableau, groupe_d_aliment g);

// Keeps the balanced reference in the table under its name in the current language;
// `affiche` becomes the reference as shown (the table's values when the name is there).
void InsereEquilibre(TTableau_aliments &tableau, TAliment &affiche, const TAliment &reference);

template <class Nom>
std::pair<TTableau_aliments::iterator, bool> TTableau_aliments::Insere(Nom &&nom,
                                                                       TAliment_contenu contenu) {
    // Entries mostly come in key order (a file read, a meal made line by line): the end first.
    const std::string_view cle(nom);
    if (enOrdre == entrees.size() && (entrees.empty() || entrees.back().first.compare(cle) < 0)) {
        entrees.emplace_back(std::string(std::forward<Nom>(nom)), contenu);
        enOrdre = entrees.size();
        return {entrees.end() - 1, true};
    }
    const auto avant = [](const value_type &e, std::string_view n) {
        return e.first.compare(n) < 0;
    };
    const auto premiers = entrees.begin() + static_cast<std::ptrdiff_t>(enOrdre);
    const iterator dedans = std::lower_bound(entrees.begin(), premiers, cle, avant);
    if (dedans != premiers && dedans->first == cle)
        return {dedans, false};
    const iterator place = std::lower_bound(premiers, entrees.end(), cle, avant);
    if (place != entrees.end() && place->first == cle)
        return {place, false};
    const iterator mis = entrees.emplace(place, std::string(std::forward<Nom>(nom)), contenu);
    // The run at the end stays short beside the table: about its square root.
    const size_type run = entrees.size() - enOrdre;
    if (run * run <= entrees.size() || run <= 32)
        return {mis, true};
    const std::string mise = mis->first; // `nom` may have been moved into the table
    Rangees();
    return {lower_bound(mise), true};
}
