// The journal of days: reading a day, the changes the Day and meal windows make (each one
// transaction, each giving what takes it back), copies to a date, dated goals, "your foods", the
// weight log and the user's body.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "journal/types.h"

class TBaseSqlite;

// Every call throws TEchecJournal on failure and then leaves the journal as it was. A write that
// finds the database locked by another copy waits (the busy timeout) and tries again.
class TJournal {
public:
    // Over a connection whose schema is current (MigreJournal); see OuvreJournal.
    explicit TJournal(std::unique_ptr<TBaseSqlite> base);
    ~TJournal();
    TJournal(const TJournal &) = delete;
    TJournal &operator=(const TJournal &) = delete;

    // The day at `date`, as it is in the file now (another copy's changes included).
    TJourJournal Jour(const std::string &date);
    // Whether a meal of that day holds at least one food (to ask before replacing it).
    bool TientDesEntrees(const std::string &date);
    // Days of the month (1 to 31) holding at least one food, in order.
    std::vector<int> JoursAvecEntrees(int annee, int mois);

    // Writes a day that was never written (CreeJour does nothing, Rien, if it was): its energy
    // target and its meals (name, share), all empty.
    TChangement CreeJour(const std::string &date, float energieCible,
                         const std::vector<std::pair<std::string, float>> &repas);
    TChangement FixeEnergieCible(const std::string &date, float kcal);

    // A meal added at the end of its day (the day written first if it was not, with the goals'
    // energy); the id is the meal's.
    TChangement AjouteRepas(const std::string &date, const std::string &nom, float part);
    TChangement RetireRepas(std::int64_t repas); // with its foods
    TChangement RenommeRepas(std::int64_t repas, const std::string &nom);
    // To `position` among its day's meals (the last place when beyond).
    TChangement DeplaceRepas(std::int64_t repas, std::size_t position);
    TChangement FixePart(std::int64_t repas, float part);

    // A food added at the end of its meal; the id is the entry's.
    TChangement AjouteEntree(std::int64_t repas, const std::string &nom, float grammes,
                             const TCompositionJournal &pour100g);
    TChangement FixeGrammes(std::int64_t entree, float grammes);
    TChangement RetireEntree(std::int64_t entree);

    // The meal's foods put into the meal of the same name at `date`, in place of its own (the
    // meal added at the end when that day has none, and the day written first, shaped as the
    // meal's day, when it was not). The id is the meal written.
    TChangement CopieRepas(std::int64_t repas, const std::string &date);
    // The day at `source` put in place of the day at `cible`, whatever it held.
    TChangement CopieJour(const std::string &source, const std::string &cible);

    // Goals holding from `objectifs.depuis` on; other dates' goals stay as they were.
    TChangement FixeObjectifs(const TObjectifsJournal &objectifs);
    // The goals of the latest date at or before `date`; none before the first goals.
    std::optional<TObjectifsJournal> ObjectifsAu(const std::string &date);

    // The foods entered from `jours` days before `date` (excluded) to `date` (included), the most
    // often first, then the most recently, then by name; of meals of that name only for the
    // second.
    std::vector<TAlimentFrequent> VosAliments(const std::string &date, int jours = 60);
    std::vector<TAlimentFrequent> VosAlimentsDuRepas(const std::string &date,
                                                     const std::string &nomRepas, int jours = 60);

    // What a window changed in a day, as one transaction: the differences from `avant` (the day
    // as last read) to `voulu` (the day as the window has it now). Meals and foods are matched by
    // id, 0 for those added; only what differs is written, so that another copy's changes to the
    // same day's other meals and foods stay. Those another copy removed are left removed. The ids
    // of the rows added are written into `voulu`. Only the ids of the day's rows are read.
    void Accorde(const TJourJournal &avant, TJourJournal &voulu);
    // The day put in place of the day at its date, whatever that held (a day file imported): new
    // ids for its meals and foods.
    TChangement RemplaceJour(const TJourJournal &jour);

    // Applies what takes a change back; returns what takes this back in turn (redo).
    TAnnulation Defait(const TAnnulation &annulation);

    // The weight log: a weight set at a date (in place of the one there), removed (Rien when
    // there was none), and those from `debut` to `fin` (included), in date order.
    TChangement FixePoids(const std::string &date, float kg);
    TChangement RetirePoids(const std::string &date);
    std::vector<TPoidsJournal> Poids(const std::string &debut, const std::string &fin);
    // The latest weight at or before `date`; none when the log has none.
    std::optional<TPoidsJournal> DernierPoids(const std::string &date);

    // The user's body, one for the journal: set in place of the one there; none before the first.
    void FixeCorps(const TCorpsJournal &corps);
    std::optional<TCorpsJournal> Corps();
    // Every date from `debut` to `fin` (included, at most kJoursPeriodeMax days), read in one
    // transaction by a few queries, however many days.
    TPeriodeJournal Periode(const std::string &debut, const std::string &fin);

    TBaseSqlite &Base() { return *base; }

private:
    std::unique_ptr<TBaseSqlite> base;
    // Runs `ecriture` in one transaction, again when the database was busy; errors as
    // TEchecJournal.
    void Ecrit(const std::function<void()> &ecriture);
    void Lit(const std::function<void()> &lecture);

    // Inside a transaction (ecritures.cpp, annulation.cpp).
    TJourJournal LitJour(const std::string &date);
    std::string DateDuRepas(std::int64_t repas);
    void EcritJourVide(const std::string &date, float energieCible);
    std::int64_t InsereRepas(const std::string &date, std::size_t position,
                             const TRepasJournal &repas, bool garderIds);
    std::int64_t InsereEntree(std::int64_t repas, std::size_t position,
                              const TEntreeJournal &entree, bool garderId);
    // The real a row holds (`lecture`, bound to the id), replaced (`ecriture`: ?1 the id, ?2 the
    // value); Absent(quoi) when the row is gone.
    float RemplaceReel(const char *lecture, const char *ecriture, std::int64_t id, float valeur,
                       const char *quoi);
    void RenumeroteRepas(const std::vector<std::int64_t> &ordre);
    TAnnulation RemetJourInterne(const TJourJournal &jour);
    TAnnulation RetireRepasInterne(std::int64_t repas);
    TAnnulation RetireEntreeInterne(std::int64_t entree);
    TAnnulation RemetObjectifsInterne(const std::string &depuis,
                                      const std::optional<TObjectifsJournal> &objectifs);
    std::vector<TAlimentFrequent> Frequents(const std::string &date, const std::string *nomRepas,
                                            int jours);
};
