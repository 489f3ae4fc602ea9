// The weight log: a weight a date, set and removed as one change each, read by period.
#include "journal/journal.h"

#include "journal/interne.h"
#include "journal/sqlite.h"

using namespace journal_interne;

namespace {
// Inside a transaction: the weight at `date` made `kg` (none: removed); what puts it back.
annulation::RemetPoids RemetPoids(TBaseSqlite &base, const std::string &date,
                                  std::optional<float> kg) {
    // The old weight is read before the write, as nothing could give it back afterwards. Going
    // from 70 to 71 returns 70; a date without a weight returns none, which removes the new one
    // when applied.
    annulation::RemetPoids avant{date, std::nullopt};
    auto &r = base.Requete("SELECT kg FROM poids WHERE date = ?1").Lie(1, date);
    if (r.Pas())
        avant.kg = static_cast<float>(r.Reel(0));
    r.Recommence();
    // One row a date: a second weight replaces the first.
    if (kg)
        base.Requete("INSERT INTO poids(date, kg) VALUES (?1, ?2) ON CONFLICT(date) DO UPDATE "
                     "SET kg = excluded.kg")
            .Lie(1, date)
            .Lie(2, double{*kg})
            .Execute();
    else
        base.Requete("DELETE FROM poids WHERE date = ?1").Lie(1, date).Execute();
    return avant;
}
} // namespace

TChangement TJournal::FixePoids(const std::string &date, float kg) {
    VerifieDate(date);
    VerifiePoids(kg);
    TChangement changement;
    // The old weight is read in the same transaction as the write, and a new try after a busy
    // database overwrites what an earlier one left here.
    Ecrit([&] { changement.annulation = RemetPoids(*base, date, kg); });
    return changement;
}

TChangement TJournal::RetirePoids(const std::string &date) {
    VerifieDate(date);
    TChangement changement;
    Ecrit([&] {
        auto avant = RemetPoids(*base, date, std::nullopt);
        // No old weight means that nothing was removed, so there is nothing to take back.
        if (avant.kg)
            changement.annulation = std::move(avant);
        else
            changement.annulation = annulation::Rien{};
    });
    return changement;
}

std::vector<TPoidsJournal> TJournal::Poids(const std::string &debut, const std::string &fin) {
    VerifieDate(debut);
    VerifieDate(fin);
    std::vector<TPoidsJournal> poids;
    Lit([&] {
        // Dates compare as text, which for YYYY-MM-DD is also their order in time. A `debut` after
        // `fin` gives an empty list, where Periode throws.
        auto &r = base->Requete("SELECT date, kg FROM poids WHERE date BETWEEN ?1 AND ?2 ORDER "
                                "BY date")
                      .Lie(1, debut)
                      .Lie(2, fin);
        while (r.Pas())
            poids.push_back({r.Texte(0), static_cast<float>(r.Reel(1))});
        r.Recommence();
    });
    return poids;
}

std::optional<TPoidsJournal> TJournal::DernierPoids(const std::string &date) {
    VerifieDate(date);
    std::optional<TPoidsJournal> poids;
    Lit([&] {
        // Walks back from `date`: with weights on 03-01 and 03-10, asking for 03-05 gives that of
        // 03-01.
        auto &r = base->Requete("SELECT date, kg FROM poids WHERE date <= ?1 ORDER BY date DESC "
                                "LIMIT 1")
                      .Lie(1, date);
        if (r.Pas())
            poids = TPoidsJournal{r.Texte(0), static_cast<float>(r.Reel(1))};
        r.Recommence();
    });
    return poids;
}
