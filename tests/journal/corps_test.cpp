// The user's body in the journal: one row, set in place and read back with what was not given;
// bodies the journal does not take refused, the one there kept; the log's latest weight at a
// date; and the step from the layout before the body, whose rows stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "journal/schema.h"
#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace {

// The journal is declared after the folder because it is opened inside it, and so that it closes
// before the folder is destroyed.
struct CorpsTest : ::testing::Test {
    TDossierTemporaire dossier;
    std::unique_ptr<TJournal> journal = JournalOuvert(dossier / "journal.sqlite");
};

TEST_F(CorpsTest, TheBodyIsOneRowSetInPlaceAndReadBackAsGiven) {
    EXPECT_FALSE(journal->Corps().has_value());
    const TCorpsJournal homme{TCorpsJournal::Homme, 30, 180, 1.55};
    journal->FixeCorps(homme);
    EXPECT_EQ(journal->Corps(), homme);
    // Given again with parts missing: those are none, not the earlier ones.
    const TCorpsJournal partiel{TCorpsJournal::NonDit, std::nullopt, 165.5, 1.2};
    // The whole body is replaced: the age must read back as none, where a merge with the earlier
    // row would leave 30.
    journal->FixeCorps(partiel);
    EXPECT_EQ(journal->Corps(), partiel);
    const TCorpsJournal femme{TCorpsJournal::Femme, 47.5, std::nullopt, 1.9};
    journal->FixeCorps(femme);
    EXPECT_EQ(journal->Corps(), femme);
    EXPECT_EQ(journal->Base().Entier("SELECT count(*) FROM corps"), 1);
    // Another connection (the next start) reads the same.
    EXPECT_EQ(JournalOuvert(dossier / "journal.sqlite")->Corps(), femme);
}

TEST_F(CorpsTest, BodiesTheJournalDoesNotTakeAreRefusedAndTheOneThereStays) {
    const TCorpsJournal bon{TCorpsJournal::Femme, 30, 165, 1.375};
    journal->FixeCorps(bon);
    // Every ordered comparison with NaN is false, so a check that only refuses an age at or below
    // 0 would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each of these differs from bon in a single value, so the refusal can only come from that
    // one.
    const std::pair<const char *, TCorpsJournal> refuses[] = {
        {"no age", {TCorpsJournal::Femme, 0, 165, 1.375}},
        {"age below 0", {TCorpsJournal::Femme, -3, 165, 1.375}},
        {"age not a number", {TCorpsJournal::Femme, nan, 165, 1.375}},
        {"height of nothing", {TCorpsJournal::Femme, 30, 0, 1.375}},
        {"height beyond", {TCorpsJournal::Femme, 30, 1e9, 1.375}},
        {"factor of nothing", {TCorpsJournal::Femme, 30, 165, 0}},
        {"factor infinite", {TCorpsJournal::Femme, 30, 165, INFINITY}},
        {"no such sex", {static_cast<TCorpsJournal::Sexe>(3), 30, 165, 1.375}},
    };
    for (const auto &[quoi, corps] : refuses) {
        SCOPED_TRACE(quoi);
        try {
            journal->FixeCorps(corps);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "taken";
        } catch (const TEchecJournal &e) {
            EXPECT_EQ(e.cause, TEchecJournal::Valeur);
        }
        // Read after each refusal, so a body partly written shows under the case that caused it.
        EXPECT_EQ(journal->Corps(), bon);
    }
}

TEST_F(CorpsTest, TheLatestWeightIsTheLogsLastAtOrBeforeTheDate) {
    EXPECT_FALSE(journal->DernierPoids("2024-03-12").has_value());
    journal->FixePoids("2024-03-10", 81.25f);
    journal->FixePoids("2024-03-14", 80.5f);
    // The earliest date is written last, so an answer that went by order of writing would give 83
    // where the test expects 80.5.
    journal->FixePoids("2024-02-01", 83);
    EXPECT_FALSE(journal->DernierPoids("2024-01-31").has_value());
    // The bound is inclusive: a weight logged on the date asked for is the one returned. The 13th,
    // with none of its own, falls back to the 10th.
    EXPECT_EQ(journal->DernierPoids("2024-03-10"), (TPoidsJournal{"2024-03-10", 81.25f}));
    EXPECT_EQ(journal->DernierPoids("2024-03-13"), (TPoidsJournal{"2024-03-10", 81.25f}));
    EXPECT_EQ(journal->DernierPoids("2025-01-01"), (TPoidsJournal{"2024-03-14", 80.5f}));
}

TEST(MigrationTest, AJournalOfTheLayoutBeforeTheBodyKeepsItsRowsAndTakesABody) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    {
        // The block closes this connection before OuvreJournal opens the same file.
        TBaseSqlite base(chemin, TBaseSqlite::Creation);
        // The migration stops at layout 3, which gives a file as it stood before the body had its
        // table.
        MigreJournal(base, 3);
        // The inserts name no columns, so the values follow the column order of layout 3. They go
        // in as plain SQL because TJournal works on the current layout.
        base.Execute(R"sql(
INSERT INTO jours VALUES ('2024-03-10', 2200);
INSERT INTO repas VALUES (1, '2024-03-10', 'Midi', 40, 0);
INSERT INTO entrees VALUES (1, 1, 0, 'Pain', 60, 50, 9, 3, 2.5, 2);
INSERT INTO objectifs VALUES ('2024-01-01', 2100, 50, 20, 30, 1, 28, 262.5, 105, 70);
INSERT INTO poids VALUES ('2024-03-09', 72.5), ('2024-03-10', 72);
)sql");
        // These two checks make sure the file really is at the old layout; otherwise the opening
        // below would have no step to take and would prove nothing.
        EXPECT_EQ(base.Entier("PRAGMA user_version"), 3);
        EXPECT_EQ(base.Entier("SELECT count(*) FROM sqlite_schema WHERE name = 'corps'"), 0);
    }
    {
        const TOuvertureJournal o = OuvreJournal(chemin);
        ASSERT_TRUE(o.journal) << o.detail;
        // Opening takes the file from layout 3 to 4 by itself, and the state must be Ouvert: the
        // existing journal was kept, not a new one made.
        EXPECT_EQ(o.etat, TOuvertureJournal::Ouvert);
        EXPECT_EQ(o.journal->Base().Entier("PRAGMA user_version"), 4);
        const TJourJournal jour = o.journal->Jour("2024-03-10");
        EXPECT_EQ(jour.energieCible, 2200);
        ASSERT_EQ(jour.repas.size(), 1u);
        EXPECT_EQ(jour.repas[0].entrees.at(0),
                  (TEntreeJournal{1, "Pain", 60, {50, 9, 3, 2.5f, feculents}}));
        // The goals dated 1 January still hold on 10 March. The stored 1 reads back as true, and
        // the last three numbers as the grams.
        EXPECT_EQ(o.journal->ObjectifsAu("2024-03-10"),
                  (TObjectifsJournal{"2024-01-01", 2100, 50, 20, 30, true, 28.0f,
                                     TGrammesJournal{262.5, 105, 70}}));
        EXPECT_EQ(o.journal->Poids("2024-01-01", "2024-12-31"),
                  (std::vector<TPoidsJournal>{{"2024-03-09", 72.5f}, {"2024-03-10", 72}}));
        // The step adds the table with no row in it: a body nobody gave reads as none, not as
        // default values.
        EXPECT_FALSE(o.journal->Corps().has_value());
        o.journal->FixeCorps({TCorpsJournal::Femme, 41, 168, 1.725});
    }
    // The first opening has ended with its block, so this one reads the body from the file, now
    // already at layout 4.
    const TOuvertureJournal encore = OuvreJournal(chemin);
    ASSERT_TRUE(encore.journal) << encore.detail;
    EXPECT_EQ(encore.journal->Corps(), (TCorpsJournal{TCorpsJournal::Femme, 41, 168, 1.725}));
    TRequete controle(encore.journal->Base().Poignee(), "PRAGMA integrity_check");
    ASSERT_TRUE(controle.Pas());
    EXPECT_EQ(controle.Texte(0), "ok");
}

} // namespace
