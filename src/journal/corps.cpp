// The user's body: one row, set in place of the one there and read back.
#include "journal/journal.h"

#include <cmath>

#include "journal/sqlite.h"

namespace {
// Checks the body's values, writes them to the row with id 1 and reads them back. FixeCorps checks
// before it opens the transaction, so refused values leave the old row alone. Corps gives nothing
// until a row has been written.
bool Positif(const std::optional<double> &v, double maximum) {
    // An unset value passes; 0 and NaN fail, and the maximum itself is accepted.
    return !v || (std::isfinite(*v) && *v > 0 && *v <= maximum);
}
void VerifieCorps(const TCorpsJournal &c) {
    if (c.sexe != TCorpsJournal::NonDit && c.sexe != TCorpsJournal::Femme &&
        c.sexe != TCorpsJournal::Homme)
        throw TEchecJournal(TEchecJournal::Valeur, "no such sex");
    if (!Positif(c.ageAns, 200) || !Positif(c.cm, 400) || !Positif(c.facteurActivite, 10))
        throw TEchecJournal(TEchecJournal::Valeur, "body out of range");
}
} // namespace

void TJournal::FixeCorps(const TCorpsJournal &corps) {
    VerifieCorps(corps);
    Ecrit([&] {
        // The fixed id makes a second save conflict with the first, which turns the insert into an
        // update.
        auto &r = base->Requete(
            "INSERT INTO corps(id, sexe, age_ans, taille_cm, facteur_activite) VALUES (1, ?1, ?2, "
            "?3, ?4) ON CONFLICT(id) DO UPDATE SET sexe = excluded.sexe, age_ans = "
            "excluded.age_ans, taille_cm = excluded.taille_cm, facteur_activite = "
            "excluded.facteur_activite");
        // Left unbound, ?1 is NULL, which Corps reads back as no answer.
        if (corps.sexe != TCorpsJournal::NonDit)
            r.Lie(1, corps.sexe == TCorpsJournal::Homme ? "H" : "F");
        r.Lie(2, corps.ageAns).Lie(3, corps.cm).Lie(4, corps.facteurActivite).Execute();
    });
}

std::optional<TCorpsJournal> TJournal::Corps() {
    std::optional<TCorpsJournal> corps;
    Lit([&] {
        auto &r = base->Requete(
            "SELECT sexe, age_ans, taille_cm, facteur_activite FROM corps WHERE id = 1");
        if (r.Pas()) {
            TCorpsJournal c;
            // NULL leaves the default; a text other than "H" reads as Femme.
            if (!r.Nul(0))
                c.sexe = r.Texte(0) == "H" ? TCorpsJournal::Homme : TCorpsJournal::Femme;
            c.ageAns = r.ReelOuRien(1);
            c.cm = r.ReelOuRien(2);
            c.facteurActivite = r.Reel(3);
            corps = c;
        }
        r.Recommence();
    });
    return corps;
}
