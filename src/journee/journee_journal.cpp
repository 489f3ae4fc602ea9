// The Day window's meals and the journal's rows, one into the other.
#include "journee/journee_journal.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

TJournee JourneeDuJournal(const TJourJournal &jour, const TJournee &defaut) {
    TJournee j;
    if (!jour.existe) {
        j = defaut;
        for (TRepasJour &r : j.repas)
            r.aliments.clear();
    } else {
        for (const TRepasJournal &r : jour.repas) {
            TRepasJour repas{r.nom, r.part, {}};
            repas.aliments.reserve(r.entrees.size());
            for (const TEntreeJournal &e : r.entrees)
                repas.aliments.emplace_back(e.nom, e.grammes, e.pour100g);
            j.repas.push_back(std::move(repas));
        }
        // A day written with its meals all removed by another copy: the meals to start with.
        if (j.repas.empty())
            j.repas = defaut.repas;
    }
    j.energieCible = jour.energieCible;
    const auto vide = std::find_if(j.repas.begin(), j.repas.end(),
                                   [](const TRepasJour &r) { return r.aliments.empty(); });
    j.courant = vide != j.repas.end() ? static_cast<std::size_t>(vide - j.repas.begin())
                                      : j.repas.size() - 1;
    return j;
}

std::vector<std::int64_t> IdsDesRepas(const TJourJournal &jour) {
    std::vector<std::int64_t> ids;
    for (const TRepasJournal &r : jour.repas)
        ids.push_back(r.id);
    return ids;
}

TJourJournal JourDeLaJournee(const TJournee &journee, const std::vector<std::int64_t> &ids,
                             const TJourJournal &lu, std::size_t *sansComposition) {
    TJourJournal jour;
    jour.date = lu.date;
    jour.existe = true;
    jour.energieCible = journee.energieCible;
    std::size_t perdus = 0;
    for (std::size_t i = 0; i < journee.repas.size(); ++i) {
        const TRepasJour &r = journee.repas[i];
        TRepasJournal repas{i < ids.size() ? ids[i] : 0, r.nom, r.part, {}};
        const auto ancien = std::find_if(lu.repas.begin(), lu.repas.end(), [&](const auto &m) {
            return repas.id != 0 && m.id == repas.id;
        });
        // The entries of that meal by name (a meal names a food once), each taken once: a meal
        // of thousands of foods is matched in one pass, not one search a food.
        std::unordered_map<std::string_view, std::int64_t> parNom;
        if (ancien != lu.repas.end()) {
            parNom.reserve(ancien->entrees.size());
            for (const TEntreeJournal &e : ancien->entrees)
                parNom.emplace(e.nom, e.id);
        }
        repas.entrees.reserve(r.aliments.size());
        for (const TLigneRepas &l : r.aliments) {
            if (!l.pour100g) {
                ++perdus;
                continue;
            }
            TEntreeJournal e{0, l.nom, l.grammes, *l.pour100g};
            if (const auto trouve = parNom.find(l.nom); trouve != parNom.end()) {
                e.id = trouve->second;
                parNom.erase(trouve);
            }
            repas.entrees.push_back(std::move(e));
        }
        jour.repas.push_back(std::move(repas));
    }
    if (sansComposition)
        *sansComposition = perdus;
    return jour;
}
