// The weight log: set, replaced, removed, each taken back and done again; refused weights; the
// step from a journal of the first layout, whose days stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "journal/schema.h"
#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace {

struct PoidsTest : ::testing::Test {
    TDossierTemporaire dossier;
    std::unique_ptr<TJournal> journal = JournalOuvert(dossier / "journal.sqlite");
    std::vector<TPoidsJournal> Tous() { return journal->Poids("2000-01-01", "2099-12-31"); }
};

TEST_F(PoidsTest, WeightsReadBackByPeriodInDateOrder) {
    journal->FixePoids("2024-03-12", 80.5f);
    journal->FixePoids("2024-03-10", 81.25f);
    journal->FixePoids("2024-03-11", 81);
    journal->FixePoids("2024-03-11", 80.75f); // in place of the one there
    EXPECT_EQ(Tous(), (std::vector<TPoidsJournal>{
                          {"2024-03-10", 81.25f}, {"2024-03-11", 80.75f}, {"2024-03-12", 80.5f}}));
    EXPECT_EQ(journal->Poids("2024-03-11", "2024-03-12"),
              (std::vector<TPoidsJournal>{{"2024-03-11", 80.75f}, {"2024-03-12", 80.5f}}));
    EXPECT_TRUE(journal->Poids("2024-03-13", "2024-04-01").empty());
    // Ends in either order are a period only from the first to the last.
    EXPECT_TRUE(journal->Poids("2024-03-12", "2024-03-10").empty());
}

TEST_F(PoidsTest, EachChangeIsTakenBackAndDoneAgain) {
    journal->FixePoids("2024-03-10", 81);
    const std::pair<const char *, std::function<TChangement()>> cas[] = {
        {"new date", [&] { return journal->FixePoids("2024-03-11", 80); }},
        {"replaced", [&] { return journal->FixePoids("2024-03-10", 79.5f); }},
        {"removed", [&] { return journal->RetirePoids("2024-03-10"); }},
    };
    for (const auto &[nom, change] : cas) {
        SCOPED_TRACE(nom);
        const auto avant = Tous();
        const TChangement fait = change();
        const auto apres = Tous();
        EXPECT_NE(apres, avant);
        const TAnnulation refait = journal->Defait(fait.annulation);
        EXPECT_EQ(Tous(), avant);
        journal->Defait(refait);
        EXPECT_EQ(Tous(), apres);
        journal->Defait(journal->Defait(refait)); // back and forth once more
        EXPECT_EQ(Tous(), apres);
        journal->Defait(fait.annulation);
        ASSERT_EQ(Tous(), avant);
    }
    // Removing a weight that is not there changes nothing and takes nothing back.
    EXPECT_TRUE(
        std::holds_alternative<annulation::Rien>(journal->RetirePoids("2024-01-01").annulation));
}

TEST_F(PoidsTest, WeightsTheLogDoesNotTakeAreRefused) {
    journal->FixePoids("2024-03-10", 81);
    const auto avant = Tous();
    for (float kg : {0.0f, -1.0f, 1001.0f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()}) {
        try {
            journal->FixePoids("2024-03-10", kg);
            ADD_FAILURE() << kg << " was taken";
        } catch (const TEchecJournal &e) {
            EXPECT_EQ(e.cause, TEchecJournal::Valeur);
        }
    }
    EXPECT_THROW(journal->FixePoids("2024-02-30", 80), TEchecJournal);
    EXPECT_THROW(journal->Poids("2024-03-01", "mars"), TEchecJournal);
    EXPECT_EQ(Tous(), avant);
    // The table itself refuses what the program would not write.
    EXPECT_THROW(journal->Base().Execute("INSERT INTO poids VALUES ('2024-03-11', 0)"),
                 TEchecSqlite);
}

TEST(MigrationTest, AJournalOfTheFirstLayoutKeepsItsDaysAndGainsTheWeightLog) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    {
        // The first layout, written in its own columns (the program's calls are the latest's).
        TBaseSqlite base(chemin, TBaseSqlite::Creation);
        MigreJournal(base, 1);
        base.Execute(R"sql(
INSERT INTO jours VALUES ('2024-03-10', 2200);
INSERT INTO repas VALUES (1, '2024-03-10', 'Matin', 40, 0), (2, '2024-03-10', 'Soir', 60, 1);
INSERT INTO entrees VALUES (1, 1, 0, 'Pain', 60, 50, 9, 3, 2.5, 2);
INSERT INTO entrees VALUES (2, 2, 0, 'Beurre', 10, 0.5, 0.7, 82, NULL, 3);
INSERT INTO objectifs VALUES ('2024-01-01', 2100, 50, 20, 30, 0);
)sql");
        EXPECT_EQ(base.Entier("PRAGMA user_version"), 1);
        EXPECT_EQ(base.Entier("SELECT count(*) FROM sqlite_schema WHERE name = 'poids'"), 0);
    }
    const TOuvertureJournal o = OuvreJournal(chemin);
    ASSERT_TRUE(o.journal) << o.detail;
    EXPECT_EQ(o.etat, TOuvertureJournal::Ouvert);
    EXPECT_EQ(o.journal->Base().Entier("PRAGMA user_version"), kVersionJournal);
    const TJourJournal jour = o.journal->Jour("2024-03-10");
    ASSERT_EQ(jour.repas.size(), 2u);
    EXPECT_EQ(jour.energieCible, 2200);
    ASSERT_EQ(jour.repas[1].entrees.size(), 1u);
    EXPECT_EQ(jour.repas[1].entrees[0].nom, "Beurre");
    EXPECT_FALSE(jour.repas[1].entrees[0].pour100g.fibres.has_value());
    EXPECT_EQ(o.journal->ObjectifsAu("2024-03-11")->energieKcal, 2100);
    o.journal->FixePoids("2024-03-10", 80);
    EXPECT_EQ(o.journal->Poids("2024-03-10", "2024-03-10"),
              (std::vector<TPoidsJournal>{{"2024-03-10", 80}}));
}

} // namespace
