// A day as a window has it, written as the few changes that make it so, and a day imported whole.
#include <algorithm>

#include "journal/interne.h"
#include "journal/journal.h"
#include "journal/sqlite.h"

using namespace journal_interne;

namespace {

template <class T> const T *ParId(const std::vector<T> &lignes, std::int64_t id) {
    if (id == 0)
        return nullptr;
    const auto l =
        std::find_if(lignes.begin(), lignes.end(), [&](const T &x) { return x.id == id; });
    return l == lignes.end() ? nullptr : &*l;
}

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

TJourJournal TJournal::Accorde(const TJourJournal &avant, TJourJournal &voulu) {
    VerifieJour(voulu);
    const std::string &date = voulu.date;
    TJourJournal ecrit, apres;
    Ecrit([&] {
        ecrit = voulu; // again from the start when the transaction is tried again
        const TJourJournal fichier = LitJour(date);
        if (!fichier.existe)
            EcritJourVide(date, ecrit.energieCible);
        else if (ecrit.energieCible != avant.energieCible)
            base->Requete("UPDATE jours SET energie_cible = ?2 WHERE date = ?1")
                .Lie(1, date)
                .Lie(2, double{ecrit.energieCible})
                .Execute();
        for (const TRepasJournal &r : avant.repas)
            if (!ParId(ecrit.repas, r.id) && ParId(fichier.repas, r.id))
                RetireRepasInterne(r.id);
        for (std::size_t i = 0; i < ecrit.repas.size(); ++i) {
            TRepasJournal &r = ecrit.repas[i];
            const TRepasJournal *ancien = ParId(avant.repas, r.id);
            const TRepasJournal *present = ParId(fichier.repas, r.id);
            if (r.id != 0 && !present)
                continue; // removed meanwhile by another copy
            if (r.id == 0) {
                r.id = InsereRepas(date, i, {0, r.nom, r.part, {}}, false);
                for (TEntreeJournal &e : r.entrees)
                    e.id = InsereEntree(r.id, SIZE_MAX >> 1, e, false);
                continue;
            }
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
            if (ancien)
                for (const TEntreeJournal &e : ancien->entrees)
                    if (!ParId(r.entrees, e.id) && ParId(present->entrees, e.id))
                        RetireEntreeInterne(e.id);
            for (TEntreeJournal &e : r.entrees) {
                if (e.id == 0) {
                    e.id = InsereEntree(r.id, SIZE_MAX >> 1, e, false);
                    continue;
                }
                const TEntreeJournal *avantE = ancien ? ParId(ancien->entrees, e.id) : nullptr;
                if (!ParId(present->entrees, e.id) || (avantE && *avantE == e))
                    continue;
                auto &r = base->Requete("UPDATE entrees SET grammes = ?2, glucides = ?3, "
                                        "protides = ?4, lipides = ?5, fibres = ?6, groupe = ?7 "
                                        "WHERE id = ?1")
                              .Lie(1, e.id)
                              .Lie(2, double{e.grammes});
                LieComposition(r, 3, e.pour100g).Execute();
            }
        }
        // The window's meals in its order, then any another copy added, in theirs.
        TJourJournal maintenant = LitJour(date);
        std::vector<std::int64_t> ordre;
        for (const TRepasJournal &r : ecrit.repas)
            if (ParId(maintenant.repas, r.id))
                ordre.push_back(r.id);
        for (const TRepasJournal &r : maintenant.repas)
            if (!ParId(ecrit.repas, r.id))
                ordre.push_back(r.id);
        bool dansLOrdre = true;
        for (std::size_t i = 0; i < ordre.size(); ++i)
            dansLOrdre = dansLOrdre && maintenant.repas[i].id == ordre[i];
        if (!dansLOrdre) {
            RenumeroteRepas(ordre);
            maintenant = LitJour(date);
        }
        apres = std::move(maintenant);
    });
    voulu = std::move(ecrit);
    return apres;
}

TChangement TJournal::RemplaceJour(const TJourJournal &jour) {
    VerifieJour(jour);
    TChangement changement;
    Ecrit([&] {
        TJourJournal sansIds = jour;
        sansIds.existe = true;
        for (TRepasJournal &r : sansIds.repas) {
            r.id = 0;
            for (TEntreeJournal &e : r.entrees)
                e.id = 0;
        }
        TJourJournal avant = LitJour(jour.date);
        base->Requete("DELETE FROM jours WHERE date = ?1").Lie(1, jour.date).Execute();
        EcritJourVide(jour.date, sansIds.energieCible);
        for (std::size_t i = 0; i < sansIds.repas.size(); ++i)
            InsereRepas(jour.date, i, sansIds.repas[i], false);
        changement.annulation = annulation::RemetJour{std::move(avant)};
    });
    return changement;
}
