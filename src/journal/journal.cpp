// The journal's reads, and the frame every call runs in (transaction, retry, errors).
#include "journal/journal.h"

#include <cmath>
#include <cstdio>

#include "journal/dates.h"
#include "journal/interne.h"
#include "journal/sqlite.h"
#include "systeme/texte.h"

namespace journal_interne {
// Converts between rows and the journal's types, checks values, answers the read calls and
// supplies the frames they run in. Writes go through Ecrit, which opens the transaction and tries
// again when the database is busy; reads go through Lit, which just translates errors. LitJour is
// the common reader: Jour wraps it in a read transaction, while the writing calls use it inside
// their own to learn the state before a change. Names are stored in an encoded form, so a name has
// to be encoded before it is compared in SQL.
std::string NomEnBase(const std::string &nom) {
    return NomVersTexte(nom);
}
std::string NomDeBase(const std::string &texte) {
    // A text written by hand into the file may escape nothing: then it is read as plain UTF-8.
    if (auto nom = NomDepuisTexte(texte))
        return *nom;
    if (auto nom = Utf8VersCp1252(texte))
        return *nom;
    // Neither reading worked, so the stored text is shown as it is rather than failing the whole
    // read.
    return texte;
}
namespace {
[[noreturn]] void Refuse(const std::string &message) {
    throw TEchecJournal(TEchecJournal::Valeur, message);
}
} // namespace
void VerifieDate(const std::string &date) {
    if (!DateValide(date))
        Refuse("not a date (YYYY-MM-DD): " + date);
}
// Both ends are accepted, 0 and one million. NaN needs the isfinite test, as its comparisons are
// false.
void VerifieGrammes(float grammes) {
    if (!std::isfinite(grammes) || grammes < 0 || grammes > 1e6f)
        Refuse("grams out of range");
}
void VerifiePart(float part) {
    if (!std::isfinite(part) || part < 0 || part > 100)
        Refuse("share out of range");
}
// Unlike grams and shares, zero is refused.
void VerifieEnergie(float kcal) {
    if (!std::isfinite(kcal) || kcal <= 0 || kcal > 100000)
        Refuse("energy target out of range");
}
void VerifieNomRepas(const std::string &nom) {
    if (nom.empty())
        Refuse("a meal needs a name");
}
void VerifieComposition(const TCompositionJournal &c) {
    // Unknown fibre counts as 0 here, which passes.
    for (float v : {c.glucides, c.protides, c.lipides, c.fibres.value_or(0)})
        if (!std::isfinite(v) || v < 0 || v > 1e6f)
            Refuse("composition out of range");
    // tous_les_groupes itself is accepted; EntreeDeLaLigne also falls back to it.
    if (c.groupe > tous_les_groupes)
        Refuse("no such group");
}
TRequete &LieComposition(TRequete &r, int premier, const TCompositionJournal &c) {
    return r.Lie(premier, double{c.glucides})
        .Lie(premier + 1, double{c.protides})
        .Lie(premier + 2, double{c.lipides})
        .Lie(premier + 3, c.fibres ? std::optional<double>(*c.fibres) : std::nullopt)
        .Lie(premier + 4, static_cast<std::int64_t>(c.groupe));
}
// Fibre and grams are checked when present. The shares and grams are narrowed to float to go
// through the same checks as the other values.
void VerifieObjectifs(const TObjectifsJournal &o) {
    VerifieDate(o.depuis);
    VerifieEnergie(o.energieKcal);
    for (double part : {o.glucides, o.protides, o.lipides})
        VerifiePart(static_cast<float>(part));
    if (o.fibres)
        VerifieGrammes(*o.fibres);
    if (o.grammes)
        for (double g : {o.grammes->glucides, o.grammes->protides, o.grammes->lipides})
            VerifieGrammes(static_cast<float>(g));
}
TObjectifsJournal ObjectifsDeLaLigne(const TRequete &r) {
    TObjectifsJournal o;
    o.depuis = r.Texte(0);
    o.energieKcal = static_cast<float>(r.Reel(1));
    o.glucides = r.Reel(2);
    o.protides = r.Reel(3);
    o.lipides = r.Reel(4);
    // Stored as an integer, where anything but 0 means true.
    o.enGrammes = r.Entier(5) != 0;
    if (const auto fibres = r.ReelOuRien(6))
        o.fibres = static_cast<float>(*fibres);
    // Grams only when all three are there.
    const auto g = r.ReelOuRien(7), p = r.ReelOuRien(8), l = r.ReelOuRien(9);
    if (g && p && l)
        o.grammes = TGrammesJournal{*g, *p, *l};
    return o;
}
TRequete &LieObjectifs(TRequete &r, const TObjectifsJournal &o) {
    // Without grams the three columns are all bound as NULL, which ObjectifsDeLaLigne reads back
    // as no grams.
    const auto grammes = [&](double TGrammesJournal::*champ) {
        return o.grammes ? std::optional<double>((*o.grammes).*champ) : std::nullopt;
    };
    return r.Lie(1, o.depuis)
        .Lie(2, double{o.energieKcal})
        .Lie(3, o.glucides)
        .Lie(4, o.protides)
        .Lie(5, o.lipides)
        .Lie(6, o.enGrammes ? 1 : 0)
        .Lie(7, o.fibres ? std::optional<double>(*o.fibres) : std::nullopt)
        .Lie(8, grammes(&TGrammesJournal::glucides))
        .Lie(9, grammes(&TGrammesJournal::protides))
        .Lie(10, grammes(&TGrammesJournal::lipides));
}
void VerifiePoids(float kg) {
    if (!std::isfinite(kg) || kg <= 0 || kg > 1000)
        Refuse("weight out of range");
}
// `c` is the column of the id, and the other seven follow it; LitJour passes 1 because its column
// 0 holds the meal.
TEntreeJournal EntreeDeLaLigne(const TRequete &r, int c) {
    TEntreeJournal entree;
    entree.id = r.Entier(c);
    entree.nom = NomDeBase(r.Texte(c + 1));
    entree.grammes = static_cast<float>(r.Reel(c + 2));
    entree.pour100g.glucides = static_cast<float>(r.Reel(c + 3));
    entree.pour100g.protides = static_cast<float>(r.Reel(c + 4));
    entree.pour100g.lipides = static_cast<float>(r.Reel(c + 5));
    if (auto f = r.ReelOuRien(c + 6))
        entree.pour100g.fibres = static_cast<float>(*f);
    const auto groupe = r.Entier(c + 7);
    // The range is tested on the integer before the cast, so a number outside the known groups
    // becomes tous_les_groupes.
    entree.pour100g.groupe = groupe >= 0 && groupe <= tous_les_groupes
                                 ? static_cast<groupe_d_aliment>(groupe)
                                 : tous_les_groupes;
    return entree;
}
void EnUneLecture(TBaseSqlite &base, const std::function<void()> &lecture) {
    base.Requete("BEGIN").Execute();
    try {
        lecture();
    } catch (...) {
        // Ends the transaction before the error goes on, since the same connection could not begin
        // another while this one was open.
        base.Execute("ROLLBACK");
        throw;
    }
    base.Requete("COMMIT").Execute();
}
void Absent(const char *quoi) {
    throw TEchecJournal(TEchecJournal::Absent, std::string(quoi) + " is no longer in the journal");
}
} // namespace journal_interne

using namespace journal_interne;

// Scales the contents of a quantity to 100 g: 30 g of carbohydrate in 250 gives a factor of 0.4,
// hence 12.
TCompositionJournal CompositionPour100g(const TAliment_contenu &contenu,
                                        std::optional<float> fibres) {
    TCompositionJournal c;
    c.groupe = contenu.groupe;
    // Written as a negation so that NaN is caught along with zero and negative quantities. The
    // result then carries the group but no scaled values.
    if (!(contenu.quantite > 0))
        return c;
    const float facteur = 100 / contenu.quantite;
    c.glucides = contenu.glucides * facteur;
    c.protides = contenu.protides * facteur;
    c.lipides = contenu.lipides * facteur;
    if (fibres)
        c.fibres = *fibres * facteur;
    return c;
}

TJournal::TJournal(std::unique_ptr<TBaseSqlite> b) : base(std::move(b)) {}
// Defined here, where TBaseSqlite is a complete type, as unique_ptr needs in order to delete it.
TJournal::~TJournal() = default;

// Runs `ecriture` in a transaction, possibly several times. The body must therefore work out its
// results afresh on each run and not build on what a failed one left in captured variables.
void TJournal::Ecrit(const std::function<void()> &ecriture) {
    // The busy timeout waits for the other copy's transaction; a few more tries cover a lock
    // taken in the instant the wait gave up.
    for (int essai = 0;; ++essai) {
        try {
            TTransaction transaction(*base);
            ecriture();
            // Reached when the body returns, even early; an exception skips it and the changes are
            // not committed.
            transaction.Valide();
            return;
        } catch (const TEchecSqlite &e) {
            // essai goes from 0 to 5, so there are at most six runs; a busy error on the sixth is
            // reported like the others.
            if (e.Occupe() && essai < 5)
                continue;
            throw TEchecJournal(TEchecJournal::Base, e.what(), e.Code());
        }
    }
}

// Opens no transaction and does not try again, so it can be used inside a write, as LitJour does
// through ObjectifsAu.
void TJournal::Lit(const std::function<void()> &lecture) {
    try {
        lecture();
    } catch (const TEchecSqlite &e) {
        throw TEchecJournal(TEchecJournal::Base, e.what(), e.Code());
    }
}

// Reads the day with its meals and entries. An absent day comes back with existe false, no meals
// and the energy of the goals in force, if there are any. It opens no transaction: the caller must
// hold one for its three queries to agree.
TJourJournal TJournal::LitJour(const std::string &date) {
    TJourJournal jour;
    jour.date = date;
    auto &j = base->Requete("SELECT energie_cible FROM jours WHERE date = ?1").Lie(1, date);
    if (j.Pas()) {
        jour.existe = true;
        jour.energieCible = static_cast<float>(j.Reel(0));
    } else if (auto objectifs = ObjectifsAu(date)) {
        jour.energieCible = objectifs->energieKcal;
    }
    j.Recommence();
    if (!jour.existe)
        return jour;
    // One pass over the day's entries, in meal order, then entry order.
    auto &r = base->Requete("SELECT id, nom, part FROM repas WHERE date = ?1 ORDER BY ordre")
                  .Lie(1, date);
    while (r.Pas())
        jour.repas.push_back(
            {r.Entier(0), NomDeBase(r.Texte(1)), static_cast<float>(r.Reel(2)), {}});
    r.Recommence();
    auto &e = base->Requete("SELECT e.repas, e.id, e.nom, e.grammes, e.glucides, e.protides, "
                            "e.lipides, e.fibres, e.groupe FROM entrees e JOIN repas r ON "
                            "e.repas = r.id WHERE r.date = ?1 ORDER BY r.ordre, e.ordre")
                  .Lie(1, date);
    std::size_t m = 0;
    while (e.Pas()) {
        // Both lists follow the meal order, so m never goes back. With meals 4, 5, 6 and entries
        // in 4 and 6, it steps over the empty 5.
        while (m < jour.repas.size() && jour.repas[m].id != e.Entier(0))
            ++m;
        if (m == jour.repas.size())
            break;
        jour.repas[m].entrees.push_back(EntreeDeLaLigne(e, 1));
    }
    e.Recommence();
    return jour;
}

TJourJournal TJournal::Jour(const std::string &date) {
    VerifieDate(date);
    TJourJournal jour;
    // One read transaction, so that a day is never seen half written by another copy.
    Lit([&] { EnUneLecture(*base, [&] { jour = LitJour(date); }); });
    return jour;
}

// Tells whether the date holds food: a day whose meals are all empty gives false.
bool TJournal::TientDesEntrees(const std::string &date) {
    VerifieDate(date);
    bool tient = false;
    Lit([&] {
        auto &r = base->Requete("SELECT EXISTS (SELECT 1 FROM entrees e JOIN repas r ON e.repas "
                                "= r.id WHERE r.date = ?1)")
                      .Lie(1, date);
        // EXISTS gives one row holding 0 or 1.
        tient = r.Pas() && r.Entier(0) != 0;
        r.Recommence();
    });
    return tient;
}

std::vector<int> TJournal::JoursAvecEntrees(int annee, int mois) {
    // These bounds make the text built below a valid date, which DateDecalee requires.
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12)
        throw TEchecJournal(TEchecJournal::Valeur, "no such month");
    char debut[16];
    std::snprintf(debut, sizeof debut, "%04d-%02d-01", annee, mois);
    // The first plus the length less one: for February 2024, 28 days after the 1st is the 29th.
    const std::string fin = DateDecalee(debut, JoursDuMois(annee, mois) - 1);
    std::vector<int> jours;
    Lit([&] {
        // ISO dates sort as text in calendar order, so BETWEEN covers the month, both ends
        // included.
        auto &r = base->Requete("SELECT DISTINCT r.date FROM repas r WHERE r.date BETWEEN ?1 AND "
                                "?2 AND EXISTS (SELECT 1 FROM entrees e WHERE e.repas = r.id) "
                                "ORDER BY r.date")
                      .Lie(1, std::string(debut))
                      .Lie(2, fin);
        // A stored date that does not parse is passed over instead of failing the month.
        while (r.Pas())
            if (auto d = LitDate(r.Texte(0)))
                jours.push_back(d->jour);
        r.Recommence();
    });
    return jours;
}

// Goals hold from their date until the next ones start. With rows from 2024-01-01 and 2024-03-01,
// 2024-02-15 gets the first and 2023-12-31 gets nothing.
std::optional<TObjectifsJournal> TJournal::ObjectifsAu(const std::string &date) {
    VerifieDate(date);
    std::optional<TObjectifsJournal> objectifs;
    Lit([&] {
        auto &r = base->Requete("SELECT " NUTRIGON_COLONNES_OBJECTIFS " FROM objectifs WHERE "
                                "depuis <= ?1 ORDER BY depuis DESC LIMIT 1")
                      .Lie(1, date);
        if (r.Pas())
            objectifs = ObjectifsDeLaLigne(r);
        r.Recommence();
    });
    return objectifs;
}

// Counts foods by name over the `jours` days that end on `date`, most frequent first, then most
// recently eaten, then by name.
std::vector<TAlimentFrequent> TJournal::Frequents(const std::string &date,
                                                  const std::string *nomRepas, int jours) {
    VerifieDate(date);
    if (jours < 1 || jours > 100000)
        throw TEchecJournal(TEchecJournal::Valeur, "no such period");
    // The start is excluded by the query: 7 days up to 2024-05-10 give 2024-05-03, so the 4th to
    // the 10th count.
    const std::string debut = DateDecalee(date, -jours);
    std::vector<TAlimentFrequent> aliments;
    Lit([&] {
        auto &r = base->Requete("SELECT e.nom, count(*) AS fois, max(r.date) AS dernier FROM "
                                "entrees e JOIN repas r ON e.repas = r.id WHERE r.date > ?1 AND "
                                "r.date <= ?2 AND (?3 IS NULL OR r.nom = ?3) GROUP BY e.nom "
                                "ORDER BY fois DESC, dernier DESC, e.nom");
        r.Lie(1, debut).Lie(2, date);
        // Left unbound, ?3 is NULL and the condition lets all meals through. A given name is
        // encoded first because r.nom holds the stored form.
        if (nomRepas != nullptr)
            r.Lie(3, NomEnBase(*nomRepas));
        while (r.Pas())
            aliments.push_back({NomDeBase(r.Texte(0)), static_cast<int>(r.Entier(1))});
        r.Recommence();
    });
    return aliments;
}

// Counts over all meals, whatever their name.
std::vector<TAlimentFrequent> TJournal::VosAliments(const std::string &date, int jours) {
    return Frequents(date, nullptr, jours);
}

// Counts within the meals bearing this name, on all the days of the period.
std::vector<TAlimentFrequent> TJournal::VosAlimentsDuRepas(const std::string &date,
                                                           const std::string &nomRepas, int jours) {
    return Frequents(date, &nomRepas, jours);
}
