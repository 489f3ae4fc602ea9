// SQLite's C API behind TBaseSqlite, TRequete and TTransaction.
#include "journal/sqlite.h"

#include <sqlite3.h>

namespace {
// Without a connection there is only the code to describe; with one, its own message says more.
// That message is the connection's latest, so it must be read before another call on it.
std::string MessageDe(sqlite3 *base, int code) {
    const char *message = base != nullptr ? sqlite3_errmsg(base) : sqlite3_errstr(code);
    return message != nullptr ? message : sqlite3_errstr(code);
}
} // namespace

TEchecSqlite::TEchecSqlite(int c, const std::string &message)
    : std::runtime_error(message), code(c) {}

// Compares the low byte, so that extended codes count too: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool TEchecSqlite::Occupe() const {
    return CodePrimaire() == SQLITE_BUSY || CodePrimaire() == SQLITE_LOCKED;
}

// The persistent flag tells SQLite the statement will be kept long, as those in
// TBaseSqlite::Requete are. Only the first statement of `sql` is compiled; several at once go
// through TBaseSqlite::Execute.
TRequete::TRequete(sqlite3 *b, std::string_view sql) : base(b) {
    const int r = sqlite3_prepare_v3(base, sql.data(), static_cast<int>(sql.size()),
                                     SQLITE_PREPARE_PERSISTENT, &requete, nullptr);
    if (r != SQLITE_OK)
        throw TEchecSqlite(sqlite3_extended_errcode(base), MessageDe(base, r));
}

// The source gives up its handle, so that a single destructor finalizes the statement. Requete
// needs this move to put a new statement in its map.
TRequete::TRequete(TRequete &&autre) noexcept : base(autre.base), requete(autre.requete) {
    autre.requete = nullptr;
}

TRequete &TRequete::operator=(TRequete &&autre) noexcept {
    // Without this test, assigning a statement to itself would finalize the handle it is about to
    // keep.
    if (this != &autre) {
        sqlite3_finalize(requete);
        base = autre.base;
        requete = autre.requete;
        autre.requete = nullptr;
    }
    return *this;
}

TRequete::~TRequete() {
    sqlite3_finalize(requete);
}

void TRequete::Verifie(int resultat) const {
    if (resultat != SQLITE_OK)
        throw TEchecSqlite(sqlite3_extended_errcode(base), MessageDe(base, resultat));
}

TRequete &TRequete::Lie(int position, std::int64_t valeur) {
    Verifie(sqlite3_bind_int64(requete, position, valeur));
    return *this;
}

TRequete &TRequete::Lie(int position, double valeur) {
    Verifie(sqlite3_bind_double(requete, position, valeur));
    return *this;
}

TRequete &TRequete::Lie(int position, std::string_view texte) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go before the
    // statement runs.
    Verifie(sqlite3_bind_text64(requete, position, texte.data(), texte.size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8));
    return *this;
}

TRequete &TRequete::Lie(int position, std::optional<double> valeur) {
    if (valeur)
        return Lie(position, *valeur);
    Verifie(sqlite3_bind_null(requete, position));
    return *this;
}

TRequete &TRequete::Recommence() {
    // The error of a previous step is reported by that step; reset only repeats it.
    sqlite3_reset(requete);
    // A reset alone keeps the bound values; a parameter left unbound in the next run would
    // silently reuse the old one.
    sqlite3_clear_bindings(requete);
    return *this;
}

bool TRequete::Pas() {
    const int r = sqlite3_step(requete);
    if (r == SQLITE_ROW)
        return true;
    if (r == SQLITE_DONE)
        return false;
    // Code and message are taken before the reset, which is another call on the connection and may
    // change them.
    const int code = sqlite3_extended_errcode(base);
    const std::string message = MessageDe(base, r);
    sqlite3_reset(requete); // leaves no statement running in a transaction rolled back
    throw TEchecSqlite(code, message);
}

void TRequete::Execute() {
    while (Pas()) {
    }
}

bool TRequete::Nul(int colonne) const {
    return sqlite3_column_type(requete, colonne) == SQLITE_NULL;
}

// A NULL reads as 0 here and in Reel; Nul or ReelOuRien tells the two apart. Columns count from 0,
// unlike the positions of Lie, and can be read only after Pas has returned true.
std::int64_t TRequete::Entier(int colonne) const {
    return sqlite3_column_int64(requete, colonne);
}

double TRequete::Reel(int colonne) const {
    return sqlite3_column_double(requete, colonne);
}

std::optional<double> TRequete::ReelOuRien(int colonne) const {
    if (Nul(colonne))
        return std::nullopt;
    return Reel(colonne);
}

std::string TRequete::Texte(int colonne) const {
    const auto *texte = sqlite3_column_text(requete, colonne);
    // Asked after the text, because fetching the text may convert the value and change its size.
    // The explicit length keeps any zero byte inside; NULL gives an empty string.
    const int octets = sqlite3_column_bytes(requete, colonne);
    return texte != nullptr ? std::string(reinterpret_cast<const char *>(texte),
                                          static_cast<std::size_t>(octets))
                            : std::string();
}

TBaseSqlite::TBaseSqlite(const std::string &c, Mode mode, int attenteMs, const char *vfs)
    : chemin(c) {
    // No mutex on the connection: two threads must not use it, or its statements, at the same
    // time.
    int drapeaux = SQLITE_OPEN_NOMUTEX;
    drapeaux |= mode == LectureSeule ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == Creation)
        drapeaux |= SQLITE_OPEN_CREATE;
    const int r = sqlite3_open_v2(chemin.c_str(), &base, drapeaux, vfs);
    if (r != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the error and must be closed.
        // Both are read first, and closed here because the destructor does not run when a
        // constructor throws.
        const int code = base != nullptr ? sqlite3_extended_errcode(base) : r;
        const std::string message = MessageDe(base, r);
        sqlite3_close_v2(base);
        base = nullptr;
        throw TEchecSqlite(code, message);
    }
    sqlite3_extended_result_codes(base, 1);
    sqlite3_busy_timeout(base, attenteMs);
}

TBaseSqlite::~TBaseSqlite() {
    requetes.clear(); // statements first, so that the connection closes at once
    sqlite3_close_v2(base);
}

void TBaseSqlite::Execute(const char *sql) {
    char *erreur = nullptr;
    const int r = sqlite3_exec(base, sql, nullptr, nullptr, &erreur);
    if (r != SQLITE_OK) {
        // Copied into a string before sqlite3_free releases the original.
        const std::string message = erreur != nullptr ? erreur : MessageDe(base, r);
        sqlite3_free(erreur);
        throw TEchecSqlite(sqlite3_extended_errcode(base), message);
    }
}

// Each call resets the kept statement, so asking for the same literal while still reading its rows
// would restart it. The reference stays valid as others are added, since a map does not move its
// elements.
TRequete &TBaseSqlite::Requete(const char *sql) {
    auto trouve = requetes.find(sql);
    if (trouve == requetes.end())
        trouve = requetes.emplace(sql, TRequete(base, sql)).first;
    return trouve->second.Recommence();
}

// Uses a statement of its own, finalized on return, and so leaves the kept ones alone. No row
// gives 0, as does a NULL.
std::int64_t TBaseSqlite::Entier(const char *sql) {
    TRequete requete(base, sql);
    return requete.Pas() ? requete.Entier(0) : 0;
}

std::int64_t TBaseSqlite::DernierId() const {
    return sqlite3_last_insert_rowid(base);
}

// Counts the rows of the latest INSERT, UPDATE or DELETE itself, not those removed by ON DELETE
// CASCADE.
int TBaseSqlite::Modifiees() const {
    return sqlite3_changes(base);
}

TTransaction::TTransaction(TBaseSqlite &b) : base(b) {
    base.Requete("BEGIN IMMEDIATE").Execute();
}

TTransaction::~TTransaction() {
    // SQLite may already have rolled back by itself after some errors; autocommit is then on again
    // and there is nothing to undo. The direct call ignores its result, as Execute could throw
    // from a destructor.
    if (ouverte && !sqlite3_get_autocommit(base.Poignee()))
        sqlite3_exec(base.Poignee(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void TTransaction::Valide() {
    // If COMMIT throws, `ouverte` stays true and the destructor rolls back.
    base.Requete("COMMIT").Execute();
    ouverte = false;
}
