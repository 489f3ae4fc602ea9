// A small C++ layer over SQLite's C API: a connection, prepared statements with bound values
// only, and a transaction that rolls back unless it is committed. Errors are TEchecSqlite.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// SQLite's result code (extended) and its message, with what was being done.
class TEchecSqlite : public std::runtime_error {
public:
    TEchecSqlite(int code, const std::string &message);
    int Code() const { return code; }
    int CodePrimaire() const { return code & 0xff; }
    // Another connection held the lock beyond the busy timeout.
    bool Occupe() const;

private:
    int code;
};

// One prepared statement. Values are bound by position (from 1); text is never pasted into SQL.
class TRequete {
public:
    TRequete() = default;
    TRequete(sqlite3 *base, std::string_view sql);
    TRequete(const TRequete &) = delete;
    TRequete &operator=(const TRequete &) = delete;
    TRequete(TRequete &&autre) noexcept;
    TRequete &operator=(TRequete &&autre) noexcept;
    ~TRequete();

    TRequete &Lie(int position, std::int64_t valeur);
    TRequete &Lie(int position, int valeur) { return Lie(position, std::int64_t{valeur}); }
    TRequete &Lie(int position, double valeur);
    TRequete &Lie(int position, std::string_view texte);
    TRequete &Lie(int position, const char *texte) {
        return Lie(position, std::string_view(texte));
    }
    TRequete &Lie(int position, const std::string &texte) {
        return Lie(position, std::string_view(texte));
    }
    TRequete &Lie(int position, std::optional<double> valeur); // NULL when none
    // Makes the statement ready to run again, its values unbound.
    TRequete &Recommence();

    // Runs one step: true when a row is there to read, false when the statement is done.
    bool Pas();
    // Runs the statement to its end, ignoring rows.
    void Execute();

    bool Nul(int colonne) const;
    std::int64_t Entier(int colonne) const;
    double Reel(int colonne) const;
    std::optional<double> ReelOuRien(int colonne) const;
    std::string Texte(int colonne) const;

private:
    sqlite3 *base = nullptr;
    sqlite3_stmt *requete = nullptr;
    void Verifie(int resultat) const;
};

class TBaseSqlite {
public:
    enum Mode { LectureEcriture, Creation, LectureSeule };
    // Opens (or with Creation makes) the database at `chemin`; waits up to `attenteMs` for a lock
    // held by another connection. `vfs`: SQLite's VFS of that name (tests), the default if null.
    TBaseSqlite(const std::string &chemin, Mode mode, int attenteMs = 5000,
                const char *vfs = nullptr);
    TBaseSqlite(const TBaseSqlite &) = delete;
    TBaseSqlite &operator=(const TBaseSqlite &) = delete;
    ~TBaseSqlite();

    // Fixed SQL of the program's own (several statements allowed); never a user's text.
    void Execute(const char *sql);
    // The statement for this SQL, prepared once per connection and kept: ready to bind.
    TRequete &Requete(const char *sql);
    // A single integer, as PRAGMA user_version answers.
    std::int64_t Entier(const char *sql);
    std::int64_t DernierId() const;
    int Modifiees() const;
    sqlite3 *Poignee() const { return base; }
    const std::string &Chemin() const { return chemin; }

private:
    sqlite3 *base = nullptr;
    std::string chemin;
    // Keyed by the SQL text's address: every caller passes a literal.
    std::map<const char *, TRequete> requetes;
};

// BEGIN IMMEDIATE at construction (the write lock taken at once, so that two writers wait for
// each other instead of failing at their first write); ROLLBACK at destruction unless Valide.
class TTransaction {
public:
    explicit TTransaction(TBaseSqlite &base);
    TTransaction(const TTransaction &) = delete;
    TTransaction &operator=(const TTransaction &) = delete;
    ~TTransaction();
    void Valide(); // COMMIT; throws on failure, the transaction then rolled back

private:
    TBaseSqlite &base;
    bool ouverte = true;
};
