// The journal's database layout, its version, and the steps that bring an older one up to date.
//
// One SQLite file, "journal.sqlite", in WAL mode, foreign keys on (each connection), marked as
// ours by PRAGMA application_id = kIdentiteJournal and versioned by PRAGMA user_version.
// Texts are UTF-8: dates ISO "YYYY-MM-DD" (so that text order is date order), food and meal
// names as the day files write them (NomVersTexte: any Windows-1252 name, control bytes escaped).
//
// Version 1:
//   jours(date TEXT PRIMARY KEY,          -- a day that has been written
//         energie_cible REAL NOT NULL)    -- the day's energy target, kcal (> 0)
//   repas(id INTEGER PRIMARY KEY AUTOINCREMENT,   -- never reused, so an undone removal
//         date TEXT NOT NULL REFERENCES jours(date) ON DELETE CASCADE,  -- puts back its ids
//         nom TEXT NOT NULL,              -- "Petit déjeuner"...
//         part REAL NOT NULL,             -- percent of the day's energy, 0 to 100
//         ordre INTEGER NOT NULL)         -- the meal's place in its day, from 0, no gap
//     index repas_du_jour(date, ordre)
//   entrees(id INTEGER PRIMARY KEY AUTOINCREMENT,
//           repas INTEGER NOT NULL REFERENCES repas(id) ON DELETE CASCADE,
//           ordre INTEGER NOT NULL,       -- the food's place in its meal, from 0, no gap
//           nom TEXT NOT NULL,            -- the food's name when it was added
//           grammes REAL NOT NULL,        -- eaten, >= 0
//           glucides REAL NOT NULL,       -- the food's G, P and L per 100 g when it was added,
//           protides REAL NOT NULL,       -- so that a day never depends on the food table
//           lipides REAL NOT NULL,
//           fibres REAL,                  -- per 100 g; NULL when the food's fibre is unknown
//           groupe INTEGER NOT NULL)      -- its group then, 0 to 7 (groupe_d_aliment)
//     index entrees_du_repas(repas, ordre)
//   objectifs(depuis TEXT PRIMARY KEY,    -- the goals hold from this date on, until the next
//             energie_kcal REAL NOT NULL, -- the day's energy, kcal
//             glucides REAL NOT NULL,     -- shares of the energy, percent
//             protides REAL NOT NULL,
//             lipides REAL NOT NULL,
//             en_grammes INTEGER NOT NULL) -- 1: given as grams a day
//
// Version 2 adds the weight log:
//   poids(date TEXT PRIMARY KEY,          -- one weight a date
//         kg REAL NOT NULL CHECK(kg > 0))
// Version 3 (the goals as the user gave them, so that they come back exactly):
//   objectifs + fibres REAL,             -- the day's fibre, g; NULL in goals kept before
//             + grammes_glucides REAL,   -- the grams a day typed, when en_grammes;
//             + grammes_protides REAL,   -- NULL otherwise (and in goals kept before)
//             + grammes_lipides REAL
// Version 4 adds the user's body, which the goals dialog proposes the day's energy from (the
// weight is the log's):
//   corps(id INTEGER PRIMARY KEY CHECK(id = 1),  -- one row, or none before it is first given
//         sexe TEXT,                  -- 'F' or 'H'; NULL: not said
//         age_ans REAL,               -- years, > 0; NULL: not given
//         taille_cm REAL,             -- height, cm, > 0; NULL: not given
//         facteur_activite REAL NOT NULL) -- the day's energy over the resting one, > 0
//
// A new version adds one step to MigreJournal (its SQL, run in one transaction with the new
// user_version); a file of a later version than the program's is left alone, never rewritten.
#pragma once

#include <cstdint>

class TBaseSqlite;

inline constexpr std::int64_t kIdentiteJournal = 0x4E474A4C; // "NGJL"
inline constexpr std::int64_t kVersionJournal = 4;

// Sets the connection's pragmas (foreign keys, WAL, full sync) and brings the schema to
// kVersionJournal (`cible`, an earlier one, only to make the file of an older program in a
// test): from an empty file, every step. Throws TEchecSqlite on failure, and TSchemaRefuse for a
// database that is not a journal or of a later version.
void MigreJournal(TBaseSqlite &base, std::int64_t cible = kVersionJournal);

struct TSchemaRefuse {
    enum Raison { Etrangere, VersionFuture };
    Raison raison;
    std::int64_t version; // the file's user_version
};
