// Every day of a period read at once: four queries over the dates' range, however many days.
#include "journal/journal.h"

#include <unordered_map>

#include "journal/dates.h"
#include "journal/interne.h"
#include "journal/sqlite.h"

using namespace journal_interne;

namespace {

// Fills one period in memory, each step leaning on those before it: the goals are read first
// because Dates takes each day's energy from them, and Dates must lay out the days before LitJours
// and LitRepasEtEntrees, which find theirs through Jour. It holds references to the two dates, so
// it must not outlive the call that made it.
struct TLecturePeriode {
    TBaseSqlite &base;
    const std::string &debut;
    const std::string &fin;
    TPeriodeJournal periode;

    // The day of that date in the period; none for a text that names no date of it (a file
    // edited by hand may hold one).
    TJourJournal *Jour(const std::string &date) {
        if (!DateValide(date))
            return nullptr;
        // Dates lays the days out without gaps from `debut`, so the distance in days is the index:
        // with `debut` 2024-03-01, 2024-03-04 is at 3.
        const int i = EcartJours(debut, date);
        if (i < 0 || i >= static_cast<int>(periode.jours.size()))
            return nullptr;
        return &periode.jours[static_cast<std::size_t>(i)];
    }

    void LitObjectifs() {
        // Starts at the goals already in force at `debut`, which may be dated well before it. With
        // goals of 01-01, 02-01 and 03-01, a period from 02-10 to 03-05 reads the last two. When
        // none precede `debut`, the '' lets through all those up to `fin`.
        auto &r = base.Requete("SELECT depuis, energie_kcal, glucides, protides, lipides, "
                               "en_grammes FROM objectifs WHERE depuis <= ?2 AND depuis >= "
                               "coalesce((SELECT max(depuis) FROM objectifs WHERE depuis <= ?1), "
                               "'') ORDER BY depuis")
                      .Lie(1, debut)
                      .Lie(2, fin);
        while (r.Pas())
            periode.objectifs.push_back(ObjectifsDeLaLigne(r));
        r.Recommence();
    }

    // Every date, the energy of the goals holding then (or the default) until its row says.
    void Dates(int nombre) {
        const auto &objectifs = periode.objectifs;
        periode.jours.resize(static_cast<std::size_t>(nombre));
        std::size_t k = 0;
        for (std::size_t i = 0; i < periode.jours.size(); ++i) {
            TJourJournal &jour = periode.jours[i];
            jour.date = i == 0 ? debut : DateDecalee(periode.jours[i - 1].date, 1);
            // Days and goals both go forward in date order, so k never has to go back.
            while (k + 1 < objectifs.size() && objectifs[k + 1].depuis <= jour.date)
                ++k;
            // False for the days before the first goals, which keep the default energy.
            if (!objectifs.empty() && objectifs[k].depuis <= jour.date)
                jour.energieCible = objectifs[k].energieKcal;
        }
    }

    void LitJours() {
        auto &r = base.Requete("SELECT date, energie_cible FROM jours WHERE date BETWEEN ?1 AND ?2")
                      .Lie(1, debut)
                      .Lie(2, fin);
        while (r.Pas())
            if (TJourJournal *jour = Jour(r.Texte(0))) {
                // Only a row in `jours` makes a day exist; its own target then replaces the one
                // Dates took from the goals.
                jour->existe = true;
                jour->energieCible = static_cast<float>(r.Reel(1));
            }
        r.Recommence();
    }

    void LitRepasEtEntrees() {
        // Each meal's place: its day's index, and its own among the day's meals.
        std::unordered_map<std::int64_t, std::pair<std::size_t, std::size_t>> places;
        auto &r = base.Requete("SELECT id, date, nom, part FROM repas WHERE date BETWEEN ?1 AND ?2 "
                               "ORDER BY date, ordre")
                      .Lie(1, debut)
                      .Lie(2, fin);
        while (r.Pas())
            if (TJourJournal *jour = Jour(r.Texte(1))) {
                // Indexes and not pointers, since adding a meal may move the others in memory. The
                // size is taken before the push, so it is the place this meal is about to get.
                places[r.Entier(0)] = {static_cast<std::size_t>(jour - periode.jours.data()),
                                       jour->repas.size()};
                jour->repas.push_back(
                    {r.Entier(0), NomDeBase(r.Texte(2)), static_cast<float>(r.Reel(3)), {}});
            }
        r.Recommence();
        // In the index's order, meal by meal: no sort.
        auto &e = base.Requete("SELECT repas, id, nom, grammes, glucides, protides, lipides, "
                               "fibres, groupe FROM entrees WHERE repas IN (SELECT id FROM repas "
                               "WHERE date BETWEEN ?1 AND ?2) ORDER BY repas, ordre")
                      .Lie(1, debut)
                      .Lie(2, fin);
        while (e.Pas()) {
            const auto place = places.find(e.Entier(0));
            // A meal skipped above, its date being no day of the period, has no place, and its
            // foods are skipped with it.
            if (place != places.end())
                periode.jours[place->second.first].repas[place->second.second].entrees.push_back(
                    EntreeDeLaLigne(e, 1));
        }
        e.Recommence();
    }
};

} // namespace

TPeriodeJournal TJournal::Periode(const std::string &debut, const std::string &fin) {
    VerifieDate(debut);
    VerifieDate(fin);
    // Both ends count: the same date twice gives 1, and a `fin` one day before `debut` gives 0,
    // which is refused.
    const int nombre = EcartJours(debut, fin) + 1;
    if (nombre < 1 || nombre > kJoursPeriodeMax)
        throw TEchecJournal(TEchecJournal::Valeur, "no such period: " + debut + " to " + fin);
    TPeriodeJournal periode;
    Lit([&] {
        // One read around all the queries, so that a write by another copy cannot fall between the
        // meals and their foods.
        EnUneLecture(*base, [&] {
            TLecturePeriode lecture{*base, debut, fin, {}};
            lecture.LitObjectifs();
            lecture.Dates(nombre);
            lecture.LitJours();
            lecture.LitRepasEtEntrees();
            periode = std::move(lecture.periode);
        });
    });
    return periode;
}
