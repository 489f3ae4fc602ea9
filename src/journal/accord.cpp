// A day as a window has it, written as the few changes that make it so, and a day imported whole.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "journal/interne.h"
#include "journal/journal.h"
#include "journal/sqlite.h"

using namespace journal_interne;

namespace {

// Id 0 marks a row not yet written, which several rows can share, so it finds nothing. The pointer
// is into `lignes` and holds only while that vector is not resized.
template <class T> const T *ParId(const std::vector<T> &lignes, std::int64_t id) {
    if (id == 0)
        return nullptr;
    const auto l =
        std::find_if(lignes.begin(), lignes.end(), [&](const T &x) { return x.id == id; });
    return l == lignes.end() ? nullptr : &*l;
}

// A meal's entries by id, so that a meal of thousands of foods is compared in one pass.
class TParId {
public:
    // Without a meal the index stays empty and each lookup gives null. It keeps pointers to the
    // meal's entries, so the meal must outlive it and its entries must not be added to or removed;
    // changing them in place is fine.
    explicit TParId(const TRepasJournal *repas) {
        if (!repas)
            return;
        index.reserve(repas->entrees.size());
        for (const TEntreeJournal &e : repas->entrees)
            index.emplace(e.id, &e);
    }
    const TEntreeJournal *operator()(std::int64_t id) const {
        const auto e = index.find(id);
        // New entries all carry id 0 and emplace keeps just the first of them, so 0 must never be
        // answered from the index.
        return id == 0 || e == index.end() ? nullptr : e->second;
    }

private:
    std::unordered_map<std::int64_t, const TEntreeJournal *> index;
};

// Which of a day's rows are in the file now, without reading the rows themselves: a day of
// thousands of foods is read whole only when it is shown.
struct TIdsJour {
    bool existe = false;
    std::vector<std::int64_t> repas; // in the day's order
    std::unordered_set<std::int64_t> entrees;
    bool Repas(std::int64_t id) const {
        return id != 0 && std::find(repas.begin(), repas.end(), id) != repas.end();
    }
};

std::vector<std::int64_t> OrdreDesRepas(TBaseSqlite &base, const std::string &date) {
    std::vector<std::int64_t> ids;
    auto &r = base.Requete("SELECT id FROM repas WHERE date = ?1 ORDER BY ordre").Lie(1, date);
    while (r.Pas())
        ids.push_back(r.Entier(0));
    r.Recommence();
    return ids;
}

// Whether the day exists is asked separately, because a day without meals gives no row in the
// other two queries. Entries carry no date of their own here: they are reached through their meal.
TIdsJour IdsDuJour(TBaseSqlite &base, const std::string &date) {
    TIdsJour ids;
    auto &j = base.Requete("SELECT EXISTS (SELECT 1 FROM jours WHERE date = ?1)").Lie(1, date);
    ids.existe = j.Pas() && j.Entier(0) != 0;
    j.Recommence();
    ids.repas = OrdreDesRepas(base, date);
    auto &e = base.Requete("SELECT e.id FROM entrees e JOIN repas r ON e.repas = r.id WHERE "
                           "r.date = ?1")
                  .Lie(1, date);
    while (e.Pas())
        ids.entrees.insert(e.Entier(0));
    e.Recommence();
    return ids;
}

// Accorde and RemplaceJour both call this before Ecrit, so the whole day is checked before its
// first row is written.
void VerifieJour(const TJourJournal &jour) {
    VerifieDate(jour.date);
    VerifieEnergie(jour.energieCible);
    for (const TRepasJournal &r : jour.repas) {
        VerifieNomRepas(r.nom);
        VerifiePart(r.part);
        for (const TEntreeJournal &e : r.entrees) {
            VerifieGrammes(e.grammes);
            VerifieComposition(e.pour100g);
        }
    }
}

} // namespace

// Compares three states: `avant`, the day the window started from; `voulu`, the day it wants; and
// what the file holds now. Only what differs between the first two is written, so a change made
// meanwhile by another copy survives where the window changed nothing: with a share of 1 in both
// and 2 in the file, the file keeps 2. New rows have id 0 on entry and get their id through
// `voulu`.
void TJournal::Accorde(const TJourJournal &avant, TJourJournal &voulu) {
    VerifieJour(voulu);
    const std::string &date = voulu.date;
    TJourJournal ecrit;
    Ecrit([&] {
        ecrit = voulu; // again from the start when the transaction is tried again
        const TIdsJour fichier = IdsDuJour(*base, date);
        if (!fichier.existe)
            EcritJourVide(date, ecrit.energieCible);
        else if (ecrit.energieCible != avant.energieCible)
            base->Requete("UPDATE jours SET energie_cible = ?2 WHERE date = ?1")
                .Lie(1, date)
                .Lie(2, double{ecrit.energieCible})
                .Execute();
        // A meal is removed only if the window had it and dropped it. One that is in the file but
        // not in `avant` came from another copy and is left alone.
        for (const TRepasJournal &r : avant.repas)
            if (!ParId(ecrit.repas, r.id) && fichier.Repas(r.id))
                RetireRepasInterne(r.id);
        for (std::size_t i = 0; i < ecrit.repas.size(); ++i) {
            TRepasJournal &r = ecrit.repas[i];
            const TRepasJournal *ancien = ParId(avant.repas, r.id);
            if (r.id != 0 && !fichier.Repas(r.id))
                continue; // removed meanwhile by another copy
            if (r.id == 0) {
                // The meal goes in without its entries, which follow one by one so that each gets
                // its new id back.
                r.id = InsereRepas(date, i, {0, r.nom, r.part, {}}, false);
                for (TEntreeJournal &e : r.entrees)
                    e.id = InsereEntree(r.id, SIZE_MAX >> 1, e, false);
                continue;
            }
            // Name and share are written separately, so changing one does not overwrite what
            // another copy did to the other. A meal absent from `avant` has nothing to compare
            // with and is written in any case.
            if (!ancien || r.nom != ancien->nom)
                base->Requete("UPDATE repas SET nom = ?2 WHERE id = ?1")
                    .Lie(1, r.id)
                    .Lie(2, NomEnBase(r.nom))
                    .Execute();
            if (!ancien || r.part != ancien->part)
                base->Requete("UPDATE repas SET part = ?2 WHERE id = ?1")
                    .Lie(1, r.id)
                    .Lie(2, double{r.part})
                    .Execute();
            // Two indexes, one for each direction: entries the window dropped are sought in the
            // wanted meal, entries it changed in the old one.
            const TParId dansAncien(ancien), dansVoulu(&r);
            const auto dansFichier = [&fichier](std::int64_t id) {
                return fichier.entrees.contains(id);
            };
            if (ancien)
                for (const TEntreeJournal &e : ancien->entrees)
                    if (!dansVoulu(e.id) && dansFichier(e.id))
                        RetireEntreeInterne(e.id);
            for (TEntreeJournal &e : r.entrees) {
                if (e.id == 0) {
                    e.id = InsereEntree(r.id, SIZE_MAX >> 1, e, false);
                    continue;
                }
                const TEntreeJournal *avantE = dansAncien(e.id);
                // Skips an entry gone from the file, and one the window left as it was: changing
                // one weight in a meal of 3,000 foods costs one UPDATE.
                if (!dansFichier(e.id) || (avantE && *avantE == e))
                    continue;
                // From here to the end of the block `r` is the statement and hides the meal.
                auto &r = base->Requete("UPDATE entrees SET grammes = ?2, glucides = ?3, "
                                        "protides = ?4, lipides = ?5, fibres = ?6, groupe = ?7 "
                                        "WHERE id = ?1")
                              .Lie(1, e.id)
                              .Lie(2, double{e.grammes});
                // Binds from ?3 on, so the columns above must stay in the order in which
                // LieComposition gives its values.
                LieComposition(r, 3, e.pour100g).Execute();
            }
        }
        // The window's meals in its order, then any another copy added, in theirs.
        const std::vector<std::int64_t> maintenant = OrdreDesRepas(*base, date);
        // With meals 5, 9 in the window and 9, 5, 12 in the file, the order becomes 5, 9, 12. A
        // meal removed by another copy is still in `ecrit`, hence the search in `maintenant`.
        std::vector<std::int64_t> ordre;
        for (const TRepasJournal &r : ecrit.repas)
            if (std::find(maintenant.begin(), maintenant.end(), r.id) != maintenant.end())
                ordre.push_back(r.id);
        for (const std::int64_t id : maintenant)
            if (!ParId(ecrit.repas, id))
                ordre.push_back(id);
        if (ordre != maintenant)
            RenumeroteRepas(ordre);
    });
    // Done only once Ecrit has returned: if it throws, `voulu` keeps its zeros and no id of a row
    // that was never committed.
    voulu = std::move(ecrit);
}

TChangement TJournal::RemplaceJour(const TJourJournal &jour) {
    VerifieJour(jour);
    TChangement changement;
    Ecrit([&] {
        // Ids are cleared on a copy, so that the imported rows go in as new ones and cannot claim
        // ids already used in the file.
        TJourJournal sansIds = jour;
        sansIds.existe = true;
        for (TRepasJournal &r : sansIds.repas) {
            r.id = 0;
            for (TEntreeJournal &e : r.entrees)
                e.id = 0;
        }
        // Read before the DELETE and in the same transaction, so the undo holds the very day that
        // is replaced. The copy and this reading are made again if the transaction is retried.
        TJourJournal avant = LitJour(jour.date);
        base->Requete("DELETE FROM jours WHERE date = ?1").Lie(1, jour.date).Execute();
        EcritJourVide(jour.date, sansIds.energieCible);
        for (std::size_t i = 0; i < sansIds.repas.size(); ++i)
            InsereRepas(jour.date, i, sansIds.repas[i], false);
        changement.annulation = annulation::RemetJour{std::move(avant)};
    });
    return changement;
}
