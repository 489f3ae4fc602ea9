// A journal left by an earlier version of the program opens in the current layout, its rows kept.
#include <gtest/gtest.h>

#include "journal/schema.h"
#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace {

// A journal as the first version of its layout wrote it: a day with a meal and a food, and goals
// of two dates, one of them given as grams a day (grams that version did not keep).
void EcritVersion1(const std::string &chemin) {
    TBaseSqlite base(chemin, TBaseSqlite::Creation);
    base.Execute("PRAGMA journal_mode = WAL;");
    base.Execute(R"sql(
CREATE TABLE jours(date TEXT PRIMARY KEY, energie_cible REAL NOT NULL);
CREATE TABLE repas(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  date TEXT NOT NULL REFERENCES jours(date) ON DELETE CASCADE,
  nom TEXT NOT NULL, part REAL NOT NULL, ordre INTEGER NOT NULL);
CREATE INDEX repas_du_jour ON repas(date, ordre);
CREATE TABLE entrees(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  repas INTEGER NOT NULL REFERENCES repas(id) ON DELETE CASCADE,
  ordre INTEGER NOT NULL, nom TEXT NOT NULL, grammes REAL NOT NULL,
  glucides REAL NOT NULL, protides REAL NOT NULL, lipides REAL NOT NULL,
  fibres REAL, groupe INTEGER NOT NULL);
CREATE INDEX entrees_du_repas ON entrees(repas, ordre);
CREATE TABLE objectifs(
  depuis TEXT PRIMARY KEY, energie_kcal REAL NOT NULL, glucides REAL NOT NULL,
  protides REAL NOT NULL, lipides REAL NOT NULL, en_grammes INTEGER NOT NULL);
INSERT INTO jours VALUES ('2024-03-10', 2200);
INSERT INTO repas VALUES (7, '2024-03-10', 'Midi', 40, 0);
INSERT INTO entrees VALUES (9, 7, 0, 'Pain', 60, 50, 9, 3, 2.5, 2);
INSERT INTO objectifs VALUES ('2024-01-01', 2100, 50, 20, 30, 0);
INSERT INTO objectifs VALUES ('2024-03-01', 1990, 50.25, 18.09, 31.66, 1);
PRAGMA user_version = 1;
)sql");
    base.Execute(("PRAGMA application_id = " + std::to_string(kIdentiteJournal)).c_str());
}

TEST(MigrationTest, AVersionOneJournalKeepsItsRowsAndTakesTheGoalsFibreAndGrams) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    EcritVersion1(chemin);
    {
        TOuvertureJournal o = OuvreJournal(chemin);
        ASSERT_EQ(o.etat, TOuvertureJournal::Ouvert) << o.detail;
        TJournal &journal = *o.journal;
        EXPECT_EQ(journal.Base().Entier("PRAGMA user_version"), kVersionJournal);
        const TJourJournal jour = journal.Jour("2024-03-10");
        EXPECT_EQ(jour.energieCible, 2200);
        ASSERT_EQ(jour.repas.size(), 1u);
        EXPECT_EQ(jour.repas[0].id, 7);
        ASSERT_EQ(jour.repas[0].entrees.size(), 1u);
        EXPECT_EQ(jour.repas[0].entrees[0],
                  (TEntreeJournal{9, "Pain", 60, {50, 9, 3, 2.5f, feculents}}));
        // The goals kept before have no fibre and no grams: the program keeps its own then.
        EXPECT_EQ(journal.ObjectifsAu("2024-02-01"),
                  (TObjectifsJournal{"2024-01-01", 2100, 50, 20, 30, false, {}, {}}));
        const auto grammes = journal.ObjectifsAu("2024-03-10");
        ASSERT_TRUE(grammes.has_value());
        EXPECT_TRUE(grammes->enGrammes);
        EXPECT_DOUBLE_EQ(grammes->protides, 18.09);
        EXPECT_FALSE(grammes->fibres.has_value());
        EXPECT_FALSE(grammes->grammes.has_value());
        // New goals keep both.
        const TObjectifsJournal nouveaux{
            "2024-04-01", 1800, 45, 25, 30, true, 30.0f, TGrammesJournal{202.5, 112.5, 60}};
        journal.FixeObjectifs(nouveaux);
        EXPECT_EQ(journal.ObjectifsAu("2024-04-02"), nouveaux);
        EXPECT_EQ(journal.AjouteEntree(7, "Riz", 100, {28, 2.7f, 0.3f, {}, feculents}).id, 10);
    }
    // Opened again: nothing migrated twice, everything there.
    TOuvertureJournal encore = OuvreJournal(chemin);
    ASSERT_EQ(encore.etat, TOuvertureJournal::Ouvert) << encore.detail;
    EXPECT_EQ(encore.journal->Jour("2024-03-10").repas.at(0).entrees.size(), 2u);
    EXPECT_EQ(encore.journal->ObjectifsAu("2024-04-02")->grammes,
              (TGrammesJournal{202.5, 112.5, 60}));
    TRequete controle(encore.journal->Base().Poignee(), "PRAGMA integrity_check");
    ASSERT_TRUE(controle.Pas());
    EXPECT_EQ(controle.Texte(0), "ok");
}

} // namespace
