// Copies to a date, dated goals, and taking changes back (each one transaction too).
#include "journal/journal.h"

#include <algorithm>

#include "journal/interne.h"
#include "journal/sqlite.h"

using namespace journal_interne;

// Copies a meal or a day to another date, replaces dated goals, and applies a TAnnulation to take
// a change back. The writes first read the state they are about to replace and hand it back as the
// next TAnnulation, so undoing an undo redoes the change. RemetJourInterne and
// RemetObjectifsInterne open no transaction and must run inside their caller's Ecrit. Defait picks
// by the kind of change, sending it through the matching public call or through one of these
// helpers.
TAnnulation TJournal::RemetJourInterne(const TJourJournal &jour) {
    TJourJournal avant = LitJour(jour.date);
    base->Requete("DELETE FROM jours WHERE date = ?1").Lie(1, jour.date).Execute();
    // A saved day with existe false was absent, so the delete alone restores it; this is how the
    // creation of a day is undone.
    if (jour.existe) {
        EcritJourVide(jour.date, jour.energieCible);
        // Ids are kept here, so that another TAnnulation naming a meal or entry of this day still
        // finds its row.
        for (std::size_t i = 0; i < jour.repas.size(); ++i)
            InsereRepas(jour.date, i, jour.repas[i], true);
    }
    return annulation::RemetJour{std::move(avant)};
}

// Gives back the id of the meal written on the target date and an undo that restores that whole
// day. A meal of the same name there has its entries replaced; otherwise the copy goes last.
TChangement TJournal::CopieRepas(std::int64_t repas, const std::string &date) {
    VerifieDate(date);
    TChangement changement;
    Ecrit([&] {
        // DateDuRepas throws when the meal is gone, so the day read next is the one that lists it
        // and copie can be used.
        const TJourJournal source = LitJour(DateDuRepas(repas));
        const auto copie = std::find_if(source.repas.begin(), source.repas.end(),
                                        [&](const TRepasJournal &r) { return r.id == repas; });
        TJourJournal avant = LitJour(date);
        if (!avant.existe) {
            // Shaped as the meal's day: its meals and shares, empty but for this one.
            EcritJourVide(date, source.energieCible);
            // With meal 7 second of three, three meals are made, the first and third without
            // entries, and changement.id takes the new id of the second. vide.id still holds the
            // source id, as InsereRepas gives the new one back separately.
            for (std::size_t i = 0; i < source.repas.size(); ++i) {
                TRepasJournal vide = source.repas[i];
                if (vide.id != repas)
                    vide.entrees.clear();
                const std::int64_t id = InsereRepas(date, i, vide, false);
                if (vide.id == repas)
                    changement.id = id;
            }
        } else {
            // Names are matched exactly, and the first match in meal order wins when two meals
            // share a name.
            const auto cible =
                std::find_if(avant.repas.begin(), avant.repas.end(),
                             [&](const TRepasJournal &r) { return r.nom == copie->nom; });
            if (cible == avant.repas.end()) {
                changement.id = InsereRepas(date, avant.repas.size(), *copie, false);
            } else {
                // The meal already there keeps its id, share and place; its entries alone change.
                changement.id = cible->id;
                // The entries to insert come from the copy in memory, so this also holds when the
                // target is the source meal itself.
                base->Requete("DELETE FROM entrees WHERE repas = ?1").Lie(1, cible->id).Execute();
                for (std::size_t i = 0; i < copie->entrees.size(); ++i)
                    InsereEntree(cible->id, i, copie->entrees[i], false);
            }
        }
        changement.annulation = annulation::RemetJour{std::move(avant)};
    });
    return changement;
}

// Replaces the target day whole, energy target included. A source day that is not in the journal
// is refused before anything is written.
TChangement TJournal::CopieJour(const std::string &source, const std::string &cible) {
    VerifieDate(source);
    VerifieDate(cible);
    TChangement changement;
    Ecrit([&] {
        TJourJournal copie = LitJour(source);
        if (!copie.existe)
            Absent("the day copied");
        // Tested after the existence check and before the delete: a day copied onto itself writes
        // nothing and has nothing to undo.
        if (source == cible) {
            changement.annulation = annulation::Rien{};
            return;
        }
        TJourJournal avant = LitJour(cible);
        base->Requete("DELETE FROM jours WHERE date = ?1").Lie(1, cible).Execute();
        EcritJourVide(cible, copie.energieCible);
        // The copies take new ids, since the source day's rows still hold the old ones.
        for (std::size_t i = 0; i < copie.repas.size(); ++i)
            InsereRepas(cible, i, copie.repas[i], false);
        changement.annulation = annulation::RemetJour{std::move(avant)};
    });
    return changement;
}

// Replaces the goals that start on `depuis`, or just removes them when `objectifs` is empty. The
// old row is read before the delete; if there was none, the undo given back is empty too and will
// delete the new row.
TAnnulation TJournal::RemetObjectifsInterne(const std::string &depuis,
                                            const std::optional<TObjectifsJournal> &objectifs) {
    std::optional<TObjectifsJournal> avant;
    auto &r =
        base->Requete("SELECT " NUTRIGON_COLONNES_OBJECTIFS " FROM objectifs WHERE depuis = ?1")
            .Lie(1, depuis);
    if (r.Pas())
        avant = ObjectifsDeLaLigne(r);
    r.Recommence();
    base->Requete("DELETE FROM objectifs WHERE depuis = ?1").Lie(1, depuis).Execute();
    if (objectifs) {
        TObjectifsJournal ecrits = *objectifs;
        // The row is written under the date just cleared, whatever date the goals carry, so the
        // undo returned below names the right row.
        ecrits.depuis = depuis;
        LieObjectifs(base->Requete("INSERT INTO objectifs(" NUTRIGON_COLONNES_OBJECTIFS
                                   ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
                     ecrits)
            .Execute();
    }
    return annulation::RemetObjectifs{depuis, std::move(avant)};
}

// Values are checked before the transaction starts, so refused goals touch nothing.
TChangement TJournal::FixeObjectifs(const TObjectifsJournal &objectifs) {
    VerifieObjectifs(objectifs);
    TChangement changement;
    Ecrit([&] { changement.annulation = RemetObjectifsInterne(objectifs.depuis, objectifs); });
    return changement;
}

namespace {
// Gathers the call operators of several lambdas into one overload set, from which std::visit picks
// by the type held.
template <class... F> struct Selon : F... { using F::operator()...; };
// Lets Selon{...} deduce the lambdas' types, which cannot be written out.
template <class... F> Selon(F...) -> Selon<F...>;
} // namespace

// Gives back what reverses this very call, so passing the result in again redoes the change.
TAnnulation TJournal::Defait(const TAnnulation &a) {
    using namespace annulation;
    // The changes that have their own call go through it; the others are put back here.
    auto enUne = [&](auto remet) {
        TAnnulation retour;
        Ecrit([&] { retour = remet(); });
        return retour;
    };
    // Kinds named like a member function need the annulation:: prefix, because inside the class
    // the bare name finds the function first. The spelled-out return types give std::visit the
    // single result type it requires.
    return std::visit(
        Selon{
            [&](const Rien &) -> TAnnulation { return Rien{}; },
            [&](const annulation::RetireRepas &x) -> TAnnulation {
                return RetireRepas(x.repas).annulation;
            },
            [&](const annulation::RenommeRepas &x) -> TAnnulation {
                return RenommeRepas(x.repas, x.nom).annulation;
            },
            [&](const annulation::DeplaceRepas &x) -> TAnnulation {
                return DeplaceRepas(x.repas, x.position).annulation;
            },
            [&](const annulation::FixePart &x) -> TAnnulation {
                return FixePart(x.repas, x.part).annulation;
            },
            [&](const annulation::RetireEntree &x) -> TAnnulation {
                return RetireEntree(x.entree).annulation;
            },
            [&](const annulation::FixeGrammes &x) -> TAnnulation {
                return FixeGrammes(x.entree, x.grammes).annulation;
            },
            [&](const annulation::FixeEnergieCible &x) -> TAnnulation {
                // If the day has gone since, this call creates it and the undo returned is a
                // RemetJour instead.
                return FixeEnergieCible(x.date, x.kcal).annulation;
            },
            [&](const RemetRepas &x) -> TAnnulation {
                return enUne([&]() -> TAnnulation {
                    const TJourJournal jour = LitJour(x.date);
                    // The day may have been removed meanwhile; it is made again with the energy
                    // LitJour took from the goals in force.
                    if (!jour.existe)
                        EcritJourVide(x.date, jour.energieCible);
                    return annulation::RetireRepas{InsereRepas(x.date, x.position, x.repas, true)};
                });
            },
            [&](const RemetEntree &x) -> TAnnulation {
                return enUne([&]() -> TAnnulation {
                    // Called for its exception alone: with the meal gone, there is nowhere to put
                    // the entry back.
                    DateDuRepas(x.repas);
                    return annulation::RetireEntree{
                        InsereEntree(x.repas, x.position, x.entree, true)};
                });
            },
            [&](const RemetJour &x) -> TAnnulation {
                return enUne([&] { return RemetJourInterne(x.jour); });
            },
            [&](const RemetObjectifs &x) -> TAnnulation {
                return enUne([&] { return RemetObjectifsInterne(x.depuis, x.objectifs); });
            },
            [&](const RemetPoids &x) -> TAnnulation {
                // An empty kg means there was no weight on that date, so putting things back means
                // removing the one there now.
                return x.kg ? FixePoids(x.date, *x.kg).annulation : RetirePoids(x.date).annulation;
            },
        },
        a);
}
