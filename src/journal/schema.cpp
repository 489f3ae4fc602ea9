// The steps from an empty file to the journal's current layout.
#include "journal/schema.h"

#include <algorithm>
#include <string>

#include "journal/sqlite.h"

namespace {
// Step n brings version n to n + 1.
constexpr const char *kEtapes[] = {
    R"sql(
CREATE TABLE jours(
  date TEXT PRIMARY KEY,
  energie_cible REAL NOT NULL);
CREATE TABLE repas(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  date TEXT NOT NULL REFERENCES jours(date) ON DELETE CASCADE,
  nom TEXT NOT NULL,
  part REAL NOT NULL,
  ordre INTEGER NOT NULL);
CREATE INDEX repas_du_jour ON repas(date, ordre);
CREATE TABLE entrees(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  repas INTEGER NOT NULL REFERENCES repas(id) ON DELETE CASCADE,
  ordre INTEGER NOT NULL,
  nom TEXT NOT NULL,
  grammes REAL NOT NULL,
  glucides REAL NOT NULL,
  protides REAL NOT NULL,
  lipides REAL NOT NULL,
  fibres REAL,
  groupe INTEGER NOT NULL);
CREATE INDEX entrees_du_repas ON entrees(repas, ordre);
CREATE TABLE objectifs(
  depuis TEXT PRIMARY KEY,
  energie_kcal REAL NOT NULL,
  glucides REAL NOT NULL,
  protides REAL NOT NULL,
  lipides REAL NOT NULL,
  en_grammes INTEGER NOT NULL);
)sql",
    R"sql(
CREATE TABLE poids(
  date TEXT PRIMARY KEY,
  kg REAL NOT NULL CHECK(kg > 0));
)sql",
    // The goals' fibre and grams a day.
    R"sql(
ALTER TABLE objectifs ADD COLUMN fibres REAL;
ALTER TABLE objectifs ADD COLUMN grammes_glucides REAL;
ALTER TABLE objectifs ADD COLUMN grammes_protides REAL;
ALTER TABLE objectifs ADD COLUMN grammes_lipides REAL;
)sql",
    // The user's body: a single row, id 1.
    R"sql(
CREATE TABLE corps(
  id INTEGER PRIMARY KEY CHECK(id = 1),
  sexe TEXT CHECK(sexe IN ('F', 'H')),
  age_ans REAL CHECK(age_ans > 0),
  taille_cm REAL CHECK(taille_cm > 0),
  facteur_activite REAL NOT NULL CHECK(facteur_activite > 0));
)sql",
};
static_assert(std::size(kEtapes) == kVersionJournal);

// Pragmas take no bound values; these texts are the program's own.
void FixeVersion(TBaseSqlite &base, std::int64_t version) {
    base.Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
}
} // namespace

void MigreJournal(TBaseSqlite &base, std::int64_t cible) {
    base.Execute("PRAGMA foreign_keys = ON; PRAGMA trusted_schema = OFF;");
    std::int64_t version = base.Entier("PRAGMA user_version");
    const std::int64_t identite = base.Entier("PRAGMA application_id");
    if (version > kVersionJournal && identite == kIdentiteJournal)
        throw TSchemaRefuse{TSchemaRefuse::VersionFuture, version};
    // An empty file (no table yet) becomes a journal; any other database is someone else's.
    if (identite != kIdentiteJournal &&
        (identite != 0 || version != 0 || base.Entier("SELECT count(*) FROM sqlite_schema") != 0))
        throw TSchemaRefuse{TSchemaRefuse::Etrangere, version};
    {
        TRequete mode(base.Poignee(), "PRAGMA journal_mode = WAL");
        if (!mode.Pas() || mode.Texte(0) != "wal")
            throw TEchecSqlite(1, "the journal cannot be put in WAL mode");
    }
    base.Execute("PRAGMA synchronous = FULL;");
    cible = std::clamp<std::int64_t>(cible, 1, kVersionJournal);
    while (version < cible) {
        TTransaction transaction(base);
        // Read again under the write lock: another copy may have migrated meanwhile.
        version = base.Entier("PRAGMA user_version");
        if (version >= cible)
            break;
        base.Execute(kEtapes[version]);
        if (version == 0)
            base.Execute(("PRAGMA application_id = " + std::to_string(kIdentiteJournal)).c_str());
        FixeVersion(base, version + 1);
        transaction.Valide();
        ++version;
    }
}
