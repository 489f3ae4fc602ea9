// What the journal holds and gives back: days, meals, entries, goals, and what takes a change back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "model/aliment.h"

// Names are Windows-1252, as in the model; dates ISO "YYYY-MM-DD". Ids are the database's: an id
// never names another row later, even after a removal.

// A food's composition per 100 g as it was when it was added.
struct TCompositionJournal {
    float glucides = 0;
    float protides = 0;
    float lipides = 0;
    std::optional<float> fibres; // unknown when none
    groupe_d_aliment groupe = tous_les_groupes;
    bool operator==(const TCompositionJournal &) const = default;
};
// The composition per 100 g of a food record of the table (whatever its quantity; a record of no
// quantity gives 0 g of each).
TCompositionJournal CompositionPour100g(const TAliment_contenu &contenu,
                                        std::optional<float> fibres = std::nullopt);

struct TEntreeJournal {
    std::int64_t id = 0;
    std::string nom;
    float grammes = 0;
    TCompositionJournal pour100g;
    bool operator==(const TEntreeJournal &) const = default;
};

struct TRepasJournal {
    std::int64_t id = 0;
    std::string nom;
    float part = 0;                      // percent of the day's energy
    std::vector<TEntreeJournal> entrees; // in order
    bool operator==(const TRepasJournal &) const = default;
};

inline constexpr float kEnergieJournalParDefaut = 2000;

struct TJourJournal {
    std::string date;
    bool existe = false; // false: never written; energieCible is then the goals' (or the default)
    float energieCible = kEnergieJournalParDefaut;
    std::vector<TRepasJournal> repas; // in order
    bool operator==(const TJourJournal &) const = default;
};

// Grams a day of carbohydrate, protein and fat, as the user typed them.
struct TGrammesJournal {
    double glucides = 0;
    double protides = 0;
    double lipides = 0;
    bool operator==(const TGrammesJournal &) const = default;
};

// Goals from a date on, until goals of a later date.
struct TObjectifsJournal {
    std::string depuis;
    float energieKcal = kEnergieJournalParDefaut;
    double glucides = 0; // shares of the energy, percent
    double protides = 0;
    double lipides = 0;
    bool enGrammes = false;                 // given as grams a day
    std::optional<float> fibres;            // the day's fibre, g; none in goals kept without it
    std::optional<TGrammesJournal> grammes; // the grams given, when given so
    bool operator==(const TObjectifsJournal &) const = default;
};

// A food of "your foods": how many times it was entered in the period.
struct TAlimentFrequent {
    std::string nom;
    int fois = 0;
    bool operator==(const TAlimentFrequent &) const = default;
};

// A weight of the log: kg (above 0) at a date, one a date.
struct TPoidsJournal {
    std::string date;
    float kg = 0;
    bool operator==(const TPoidsJournal &) const = default;
};

// The user's body as last given, what the day's energy is proposed from (the weight is the
// log's): each part none when not given.
struct TCorpsJournal {
    enum Sexe { NonDit, Femme, Homme };
    Sexe sexe = NonDit;
    std::optional<double> ageAns;
    std::optional<double> cm;
    double facteurActivite = 1.2; // the day's energy over the resting one
    bool operator==(const TCorpsJournal &) const = default;
};

// Every date of a period, each day as TJournal::Jour gives it, and the goals holding over them:
// the latest of a date at or before the first day, then those of later dates, in date order.
struct TPeriodeJournal {
    std::vector<TJourJournal> jours;
    std::vector<TObjectifsJournal> objectifs;
};
// A period read at once is at most this many days (ten years).
inline constexpr int kJoursPeriodeMax = 3660;

// What takes a change back; TJournal::Defait applies one and gives what takes that back (redo).
namespace annulation {
struct Rien {};
struct RetireRepas {
    std::int64_t repas;
};
struct RemetRepas {
    std::string date;
    std::size_t position;
    TRepasJournal repas;
};
struct RenommeRepas {
    std::int64_t repas;
    std::string nom;
};
struct DeplaceRepas {
    std::int64_t repas;
    std::size_t position;
};
struct FixePart {
    std::int64_t repas;
    float part;
};
struct RetireEntree {
    std::int64_t entree;
};
struct RemetEntree {
    std::int64_t repas;
    std::size_t position;
    TEntreeJournal entree;
};
struct FixeGrammes {
    std::int64_t entree;
    float grammes;
};
struct FixeEnergieCible {
    std::string date;
    float kcal;
};
struct RemetJour {
    TJourJournal jour;
}; // the day as it was: absent when !jour.existe
struct RemetObjectifs {
    std::string depuis;
    std::optional<TObjectifsJournal> objectifs;
};
struct RemetPoids {
    std::string date;
    std::optional<float> kg; // none: no weight at that date
};
} // namespace annulation

using TAnnulation =
    std::variant<annulation::Rien, annulation::RetireRepas, annulation::RemetRepas,
                 annulation::RenommeRepas, annulation::DeplaceRepas, annulation::FixePart,
                 annulation::RetireEntree, annulation::RemetEntree, annulation::FixeGrammes,
                 annulation::FixeEnergieCible, annulation::RemetJour, annulation::RemetObjectifs,
                 annulation::RemetPoids>;

// A change done: the row it made or touched, and what takes it back.
struct TChangement {
    std::int64_t id = 0;
    TAnnulation annulation;
};

// Why the journal refused or failed. A failed change leaves the journal as it was.
class TEchecJournal : public std::runtime_error {
public:
    enum Cause {
        Base,   // SQLite failed: its message; `code` its extended result code
        Valeur, // a date, name, share, grams, weight or body the journal does not take
        Absent, // the meal, entry or day is no longer there (another copy removed it)
    };
    TEchecJournal(Cause c, const std::string &message, int code = 0)
        : std::runtime_error(message), cause(c), code(code) {}
    Cause cause;
    int code;
};
