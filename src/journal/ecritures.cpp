// The journal's changes, each in one transaction, each giving back what takes it back.
#include "journal/journal.h"

#include <algorithm>

#include "journal/interne.h"
#include "journal/sqlite.h"

using namespace journal_interne;

// Creates and edits days, meals and entries, and builds for each change the TAnnulation that
// reverses it. Public calls check their values, then work inside Ecrit, reading the old state
// before they write. The helpers open no transaction and rely on their caller's; this one also
// serves as the test that a meal exists, since it throws when the row is gone. The ordre numbers
// run from 0 without gaps inside a day or a meal: inserts open a place, removals close it.
std::string TJournal::DateDuRepas(std::int64_t repas) {
    auto &r = base->Requete("SELECT date FROM repas WHERE id = ?1").Lie(1, repas);
    if (!r.Pas())
        Absent("the meal");
    std::string date = r.Texte(0);
    r.Recommence();
    return date;
}

// A plain insert with no conflict clause: callers have first found the day absent or deleted it.
void TJournal::EcritJourVide(const std::string &date, float energieCible) {
    base->Requete("INSERT INTO jours(date, energie_cible) VALUES (?1, ?2)")
        .Lie(1, date)
        .Lie(2, double{energieCible})
        .Execute();
}

// Opens a place by moving later meals up, then inserts. With meals at 0, 1, 2 and position 1, they
// become 0, 2, 3 and the new one takes 1.
std::int64_t TJournal::InsereRepas(const std::string &date, std::size_t position,
                                   const TRepasJournal &repas, bool garderIds) {
    base->Requete("UPDATE repas SET ordre = ordre + 1 WHERE date = ?1 AND ordre >= ?2")
        .Lie(1, date)
        .Lie(2, static_cast<std::int64_t>(position))
        .Execute();
    // A position past the end is brought back to the count: 9 among three meals moves nothing and
    // gives 3, so no gap appears.
    auto &r = base->Requete("INSERT INTO repas(id, date, nom, part, ordre) VALUES (?1, ?2, ?3, "
                            "?4, min(?5, (SELECT count(*) FROM repas WHERE date = ?2)))");
    // Otherwise ?1 stays NULL and the database chooses the id, read below through DernierId.
    if (garderIds)
        r.Lie(1, repas.id);
    r.Lie(2, date)
        .Lie(3, NomEnBase(repas.nom))
        .Lie(4, double{repas.part})
        .Lie(5, static_cast<std::int64_t>(position))
        .Execute();
    // Must be read before the entries go in, as each of them becomes the last inserted row in
    // turn.
    const std::int64_t id = base->DernierId();
    for (std::size_t i = 0; i < repas.entrees.size(); ++i)
        InsereEntree(id, i, repas.entrees[i], garderIds);
    return id;
}

// Same scheme as InsereRepas, within one meal: later entries move up and a position past the end
// means last.
std::int64_t TJournal::InsereEntree(std::int64_t repas, std::size_t position,
                                    const TEntreeJournal &entree, bool garderId) {
    base->Requete("UPDATE entrees SET ordre = ordre + 1 WHERE repas = ?1 AND ordre >= ?2")
        .Lie(1, repas)
        .Lie(2, static_cast<std::int64_t>(position))
        .Execute();
    auto &r = base->Requete(
        "INSERT INTO entrees(id, repas, ordre, nom, grammes, glucides, protides, lipides, "
        "fibres, groupe) VALUES (?1, ?2, min(?3, (SELECT count(*) FROM entrees WHERE repas = "
        "?2)), ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    if (garderId)
        r.Lie(1, entree.id);
    r.Lie(2, repas)
        .Lie(3, static_cast<std::int64_t>(position))
        .Lie(4, NomEnBase(entree.nom))
        .Lie(5, double{entree.grammes});
    // The composition takes five parameters, ?6 to ?10.
    LieComposition(r, 6, entree.pour100g).Execute();
    return base->DernierId();
}

// Creates a day with its meals, in the order given. A day already there is left as it is, and the
// change returned is empty.
TChangement TJournal::CreeJour(const std::string &date, float energieCible,
                               const std::vector<std::pair<std::string, float>> &repas) {
    VerifieDate(date);
    VerifieEnergie(energieCible);
    for (const auto &[nom, part] : repas) {
        VerifieNomRepas(nom);
        VerifiePart(part);
    }
    TChangement changement;
    Ecrit([&] {
        // Ecrit may run this body again after a busy database. If another copy has made the day in
        // between, the early return must not leave an undo from the failed try, which would delete
        // that day.
        changement = {};
        TJourJournal avant = LitJour(date);
        if (avant.existe)
            return;
        EcritJourVide(date, energieCible);
        for (std::size_t i = 0; i < repas.size(); ++i)
            InsereRepas(date, i, {0, repas[i].first, repas[i].second, {}}, false);
        // avant has existe false here, so the undo deletes the day.
        changement.annulation = annulation::RemetJour{std::move(avant)};
    });
    return changement;
}

// Sets the target of one day, creating the day without meals if it is absent.
TChangement TJournal::FixeEnergieCible(const std::string &date, float kcal) {
    VerifieDate(date);
    VerifieEnergie(kcal);
    TChangement changement;
    Ecrit([&] {
        const TJourJournal avant = LitJour(date);
        if (!avant.existe) {
            EcritJourVide(date, kcal);
            // The day did not exist, so the undo must remove it rather than put back a number.
            changement.annulation = annulation::RemetJour{avant};
            return;
        }
        base->Requete("UPDATE jours SET energie_cible = ?2 WHERE date = ?1")
            .Lie(1, date)
            .Lie(2, double{kcal})
            .Execute();
        changement.annulation = annulation::FixeEnergieCible{date, avant.energieCible};
    });
    return changement;
}

// Adds the meal last in its day.
TChangement TJournal::AjouteRepas(const std::string &date, const std::string &nom, float part) {
    VerifieDate(date);
    VerifieNomRepas(nom);
    VerifiePart(part);
    TChangement changement;
    Ecrit([&] {
        const TJourJournal avant = LitJour(date);
        // For an absent day, LitJour has already filled energieCible from the goals in force on
        // that date.
        if (!avant.existe)
            EcritJourVide(date, avant.energieCible);
        changement.id = InsereRepas(date, avant.repas.size(), {0, nom, part, {}}, false);
        // Removing the meal is enough when the day was there; otherwise the day made for it has to
        // go too.
        if (avant.existe)
            changement.annulation = annulation::RetireRepas{changement.id};
        else
            changement.annulation = annulation::RemetJour{avant};
    });
    return changement;
}

// Reads the meal with its entries before the delete, because the undo must carry everything needed
// to write it again under the same ids.
TAnnulation TJournal::RetireRepasInterne(std::int64_t repas) {
    const std::string date = DateDuRepas(repas);
    const TJourJournal jour = LitJour(date);
    const auto place = std::find_if(jour.repas.begin(), jour.repas.end(),
                                    [&](const TRepasJournal &r) { return r.id == repas; });
    // An index in the list serves as an ordre because the numbering has no gaps.
    const auto position = static_cast<std::size_t>(place - jour.repas.begin());
    base->Requete("DELETE FROM repas WHERE id = ?1").Lie(1, repas).Execute();
    // Closes the gap: after removing 1 from 0, 1, 2, 3, the last two become 1 and 2.
    base->Requete("UPDATE repas SET ordre = ordre - 1 WHERE date = ?1 AND ordre > ?2")
        .Lie(1, date)
        .Lie(2, static_cast<std::int64_t>(position))
        .Execute();
    return annulation::RemetRepas{date, position, *place};
}

TChangement TJournal::RetireRepas(std::int64_t repas) {
    TChangement changement{repas, {}};
    Ecrit([&] { changement.annulation = RetireRepasInterne(repas); });
    return changement;
}

TChangement TJournal::RenommeRepas(std::int64_t repas, const std::string &nom) {
    VerifieNomRepas(nom);
    TChangement changement{repas, {}};
    Ecrit([&] {
        auto &r = base->Requete("SELECT nom FROM repas WHERE id = ?1").Lie(1, repas);
        if (!r.Pas())
            Absent("the meal");
        // Converted back from the stored form, since the undo passes it to RenommeRepas, which
        // encodes it again.
        const std::string avant = NomDeBase(r.Texte(0));
        r.Recommence();
        base->Requete("UPDATE repas SET nom = ?2 WHERE id = ?1")
            .Lie(1, repas)
            .Lie(2, NomEnBase(nom))
            .Execute();
        changement.annulation = annulation::RenommeRepas{repas, avant};
    });
    return changement;
}

// The index becomes the ordre, so the list must hold all the day's meals; a partial one would give
// two meals the same number.
void TJournal::RenumeroteRepas(const std::vector<std::int64_t> &ordre) {
    for (std::size_t i = 0; i < ordre.size(); ++i)
        base->Requete("UPDATE repas SET ordre = ?2 WHERE id = ?1")
            .Lie(1, ordre[i])
            .Lie(2, static_cast<std::int64_t>(i))
            .Execute();
}

// Moves a meal within its day by rewriting the whole order.
TChangement TJournal::DeplaceRepas(std::int64_t repas, std::size_t position) {
    TChangement changement{repas, {}};
    Ecrit([&] {
        const std::string date = DateDuRepas(repas);
        std::vector<std::int64_t> ordre;
        auto &r = base->Requete("SELECT id FROM repas WHERE date = ?1 ORDER BY ordre").Lie(1, date);
        while (r.Pas())
            ordre.push_back(r.Entier(0));
        r.Recommence();
        // Found for certain: DateDuRepas has just shown that the meal exists, and the list holds
        // that date's meals.
        const auto place = std::find(ordre.begin(), ordre.end(), repas);
        const auto avant = static_cast<std::size_t>(place - ordre.begin());
        ordre.erase(place);
        // The position counts with the meal already taken out. Moving 5 to 2 in 5, 6, 7 leaves 6,
        // 7, then gives 6, 7, 5; a position of 9 is cut to 2 as well. Moving it to its old index
        // restores the order.
        position = std::min(position, ordre.size());
        ordre.insert(ordre.begin() + static_cast<std::ptrdiff_t>(position), repas);
        RenumeroteRepas(ordre);
        changement.annulation = annulation::DeplaceRepas{repas, avant};
    });
    return changement;
}

// Swaps one number and gives back the old one for the undo. Both statements take the id as ?1, and
// the writing one takes the value as ?2; `quoi` names the row in the error when it is gone.
float TJournal::RemplaceReel(const char *lecture, const char *ecriture, std::int64_t id,
                             float valeur, const char *quoi) {
    auto &r = base->Requete(lecture).Lie(1, id);
    if (!r.Pas())
        Absent(quoi);
    const auto avant = static_cast<float>(r.Reel(0));
    r.Recommence();
    base->Requete(ecriture).Lie(1, id).Lie(2, double{valeur}).Execute();
    return avant;
}

TChangement TJournal::FixePart(std::int64_t repas, float part) {
    VerifiePart(part);
    TChangement changement{repas, {}};
    Ecrit([&] {
        const float avant =
            RemplaceReel("SELECT part FROM repas WHERE id = ?1",
                         "UPDATE repas SET part = ?2 WHERE id = ?1", repas, part, "the meal");
        changement.annulation = annulation::FixePart{repas, avant};
    });
    return changement;
}

// Adds the food last in its meal, under a new id.
TChangement TJournal::AjouteEntree(std::int64_t repas, const std::string &nom, float grammes,
                                   const TCompositionJournal &pour100g) {
    VerifieGrammes(grammes);
    VerifieComposition(pour100g);
    TChangement changement;
    Ecrit([&] {
        DateDuRepas(repas); // the meal is still there
        // This position is past any real ordre yet fits the signed 64-bit parameter, so nothing is
        // moved and InsereEntree cuts it to the count.
        changement.id = InsereEntree(repas, SIZE_MAX >> 1, {0, nom, grammes, pour100g}, false);
        changement.annulation = annulation::RetireEntree{changement.id};
    });
    return changement;
}

// Zero grams is accepted and keeps the entry; removing it takes RetireEntree.
TChangement TJournal::FixeGrammes(std::int64_t entree, float grammes) {
    VerifieGrammes(grammes);
    TChangement changement{entree, {}};
    Ecrit([&] {
        const float avant = RemplaceReel("SELECT grammes FROM entrees WHERE id = ?1",
                                         "UPDATE entrees SET grammes = ?2 WHERE id = ?1", entree,
                                         grammes, "the food");
        changement.annulation = annulation::FixeGrammes{entree, avant};
    });
    return changement;
}

// Saves the entry with its meal and place, deletes it, then closes the gap in that meal.
TAnnulation TJournal::RetireEntreeInterne(std::int64_t entree) {
    auto &r = base->Requete("SELECT repas, ordre FROM entrees WHERE id = ?1").Lie(1, entree);
    if (!r.Pas())
        Absent("the food");
    const std::int64_t repas = r.Entier(0);
    const auto position = static_cast<std::size_t>(r.Entier(1));
    r.Recommence();
    // Reading the day through LitJour gives the entry already converted, name included, as
    // InsereEntree expects it back.
    const TJourJournal jour = LitJour(DateDuRepas(repas));
    TEntreeJournal retiree;
    for (const auto &m : jour.repas)
        for (const auto &e : m.entrees)
            if (e.id == entree)
                retiree = e;
    base->Requete("DELETE FROM entrees WHERE id = ?1").Lie(1, entree).Execute();
    base->Requete("UPDATE entrees SET ordre = ordre - 1 WHERE repas = ?1 AND ordre > ?2")
        .Lie(1, repas)
        .Lie(2, static_cast<std::int64_t>(position))
        .Execute();
    return annulation::RemetEntree{repas, position, std::move(retiree)};
}

TChangement TJournal::RetireEntree(std::int64_t entree) {
    TChangement changement{entree, {}};
    Ecrit([&] { changement.annulation = RetireEntreeInterne(entree); });
    return changement;
}
