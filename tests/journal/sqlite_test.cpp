// The SQLite layer: bound values, transactions rolled back, SQLite's messages, the busy wait.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace {

// Exercises the SQLite wrapper on real database files, one temporary folder for each test.
// `Requete` prepares a statement, `Lie` binds its numbered parameters, and either `Execute` runs
// it or `Pas` steps through its rows for the column readers. Failures arrive as `TEchecSqlite`,
// and a `TTransaction` left without `Valide` is undone by its destructor. The folder is declared
// before the connections, so they close before it is removed.
TEST(SqliteTest, BoundTextIsDataNeverSql) {
    TDossierTemporaire dossier;
    TBaseSqlite base(dossier / "b.sqlite", TBaseSqlite::Creation);
    base.Execute("CREATE TABLE t(x TEXT); CREATE TABLE jours(y)");
    // The explicit length of 8 keeps the zero byte and what follows it; built from the literal
    // alone, the string would stop at "nul".
    const std::string hostiles[] = {"'); DROP TABLE jours;--", "\"; DROP TABLE t; --",
                                    std::string("nul\0byte", 8), "?1 ?2 :a @b $c", ""};
    for (const auto &texte : hostiles)
        base.Requete("INSERT INTO t(x) VALUES (?1)").Lie(1, texte).Execute();
    // Rows come back in the order of insertion, so both lists advance together.
    auto &r = base.Requete("SELECT x FROM t ORDER BY rowid");
    for (const auto &texte : hostiles) {
        ASSERT_TRUE(r.Pas());
        EXPECT_EQ(r.Texte(0), texte);
    }
    EXPECT_FALSE(r.Pas());
    EXPECT_EQ(base.Entier("SELECT count(*) FROM sqlite_schema WHERE name = 'jours'"), 1);
}

TEST(SqliteTest, ValuesRoundTripWithNull) {
    TDossierTemporaire dossier;
    TBaseSqlite base(dossier / "b.sqlite", TBaseSqlite::Creation);
    base.Execute("CREATE TABLE t(a INTEGER, b REAL, c REAL)");
    // 2^40 does not fit in 32 bits, so a narrowed integer would show. A float widened to double is
    // exact, which lets 0.1f come back equal.
    base.Requete("INSERT INTO t VALUES (?1, ?2, ?3)")
        .Lie(1, std::int64_t{1} << 40)
        .Lie(2, double{0.1f})
        .Lie(3, std::optional<double>())
        .Execute();
    auto &r = base.Requete("SELECT a, b, c FROM t");
    ASSERT_TRUE(r.Pas());
    EXPECT_EQ(r.Entier(0), std::int64_t{1} << 40);
    EXPECT_EQ(static_cast<float>(r.Reel(1)), 0.1f);
    EXPECT_TRUE(r.Nul(2));
    EXPECT_FALSE(r.ReelOuRien(2).has_value());
}

TEST(SqliteTest, TransactionRollsBackUnlessCommitted) {
    TDossierTemporaire dossier;
    TBaseSqlite base(dossier / "b.sqlite", TBaseSqlite::Creation);
    base.Execute("CREATE TABLE t(x INTEGER NOT NULL)");
    try {
        // Lives inside the `try`, so unwinding has already rolled it back when the count below is
        // read; the valid first insert goes with the refused one.
        TTransaction transaction(base);
        base.Requete("INSERT INTO t VALUES (1)").Execute();
        base.Requete("INSERT INTO t VALUES (NULL)").Execute(); // refused: NOT NULL
        transaction.Valide();
        FAIL() << "the second insert must fail";
    } catch (const TEchecSqlite &e) {
        // The primary code covers every kind of constraint; the message tells which one failed.
        EXPECT_EQ(e.CodePrimaire(), SQLITE_CONSTRAINT);
        EXPECT_NE(std::string(e.what()).find("NOT NULL"), std::string::npos) << e.what();
    }
    EXPECT_EQ(base.Entier("SELECT count(*) FROM t"), 0);
    {
        TTransaction transaction(base);
        base.Requete("INSERT INTO t VALUES (2)").Execute();
        transaction.Valide();
    }
    EXPECT_EQ(base.Entier("SELECT count(*) FROM t"), 1);
}

TEST(SqliteTest, ErrorsCarrySqlitesMessage) {
    TDossierTemporaire dossier;
    TBaseSqlite base(dossier / "b.sqlite", TBaseSqlite::Creation);
    try {
        // Preparing is enough to fail: the statement is never run.
        base.Requete("SELECT * FROM absente");
        FAIL();
    } catch (const TEchecSqlite &e) {
        EXPECT_NE(std::string(e.what()).find("no such table: absente"), std::string::npos);
    }
    // `Creation` makes a missing file but not a missing folder, and `LectureEcriture` does not
    // make the file.
    EXPECT_THROW(TBaseSqlite(dossier / "manque/b.sqlite", TBaseSqlite::Creation), TEchecSqlite);
    EXPECT_THROW(TBaseSqlite(dossier / "absente.sqlite", TBaseSqlite::LectureEcriture),
                 TEchecSqlite);
}

TEST(SqliteTest, AWriterWaitsForAnotherWithinTheTimeoutThenGivesUp) {
    TDossierTemporaire dossier;
    TBaseSqlite a(dossier / "b.sqlite", TBaseSqlite::Creation, 0);
    a.Execute("PRAGMA journal_mode = WAL; CREATE TABLE t(x)");
    TBaseSqlite b(dossier / "b.sqlite", TBaseSqlite::LectureEcriture, 50);
    // Nothing is written here, so the test relies on a transaction taking the write lock as it
    // begins. Declared outside the `try`, it still holds the lock while `b` makes its attempt.
    TTransaction tenue(a);
    try {
        TTransaction attend(b);
        FAIL() << "the lock is held";
    } catch (const TEchecSqlite &e) {
        EXPECT_TRUE(e.Occupe()) << e.what();
    }
}

} // namespace
