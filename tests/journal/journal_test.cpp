// The journal on temporary databases: the schema made from an empty file, every change and its
// undo, copies to a date, goals by date, hostile names.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "journal/schema.h"
#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace {

// Carbohydrate, protein, fat and fibre in 100 g, then the food group. The tests compare these with
// == after a trip through the database, which works because a float widened to a REAL column's
// 8-byte double and narrowed again is unchanged, even for 0.7f.
const TCompositionJournal kPain{50, 9, 3, 2.5f, feculents};
// Without a fibre figure, on purpose: an unknown fibre must come back as unknown, not as 0.
const TCompositionJournal kBeurre{0.5f, 0.7f, 82, std::nullopt, corps_gras};

// Each test starts from the same written day, and the ids kept here let it name a meal or a food
// directly. Dinner's id is not kept because dinner stays empty.
struct JournalTest : ::testing::Test {
    // Declared before the journal because members are built in this order and destroyed in
    // reverse: the path exists when the database opens, and the database closes first.
    TDossierTemporaire dossier;
    std::unique_ptr<TJournal> journal = JournalOuvert(dossier / "journal.sqlite");
    std::int64_t matin = 0, midi = 0, pain = 0, beurre = 0;

    // 2024-03-10: breakfast (bread, butter), lunch (bread), dinner (empty).
    void SetUp() override {
        // Names are single-byte text, \xE9 standing for e acute. A hex escape runs on until a
        // character that is no hex digit, so the letter after it matters: "\xE9j" is fine, while
        // an e right after \xE9 would be swallowed into the escape.
        journal->CreeJour("2024-03-10", 2200,
                          {{"Petit d\xE9jeuner", 25}, {"D\xE9jeuner", 40}, {"D\xEEner", 35}});
        // The meals' ids are given by the database, so they are read back from the day, in the
        // order the meals were listed.
        const auto jour = journal->Jour("2024-03-10");
        matin = jour.repas[0].id;
        midi = jour.repas[1].id;
        pain = journal->AjouteEntree(matin, "Pain", 60, kPain).id;
        beurre = journal->AjouteEntree(matin, "Beurre", 10, kBeurre).id;
        journal->AjouteEntree(midi, "Pain", 40, kPain);
    }
    // A snapshot of the two dates the tests below change. Comparing two snapshots covers ids,
    // order, shares and foods at once, and reading a date never written does not create it, so
    // 2024-03-11 can be part of it from the start.
    std::vector<TJourJournal> Jours() {
        return {journal->Jour("2024-03-10"), journal->Jour("2024-03-11")};
    }
};

TEST_F(JournalTest, AnEmptyFileBecomesTheCurrentSchema) {
    TBaseSqlite &b = journal->Base();
    EXPECT_EQ(b.Entier("PRAGMA user_version"), kVersionJournal);
    EXPECT_EQ(b.Entier("PRAGMA application_id"), kIdentiteJournal);
    // SQLite keeps this setting per connection, not in the file, so it has to be switched on at
    // each opening; without it, references between tables are not enforced.
    EXPECT_EQ(b.Entier("PRAGMA foreign_keys"), 1);
    TRequete mode(b.Poignee(), "PRAGMA journal_mode");
    ASSERT_TRUE(mode.Pas());
    EXPECT_EQ(mode.Texte(0), "wal");
    for (const char *table : {"jours", "repas", "entrees", "objectifs", "poids"}) {
        TRequete r(b.Poignee(),
                   "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1");
        r.Lie(1, table);
        ASSERT_TRUE(r.Pas());
        EXPECT_EQ(r.Entier(0), 1) << table;
    }
    // Made again from an empty file by a second opening: nothing is migrated twice.
    journal.reset();
    // The first connection was closed by the reset above, so this one reads what really reached
    // the file.
    auto encore = JournalOuvert(dossier / "journal.sqlite");
    EXPECT_EQ(encore->Jour("2024-03-10").repas.size(), 3u);
}

TEST_F(JournalTest, ADayReadsBackAsWritten) {
    const TJourJournal jour = journal->Jour("2024-03-10");
    EXPECT_TRUE(jour.existe);
    EXPECT_EQ(jour.energieCible, 2200);
    ASSERT_EQ(jour.repas.size(), 3u);
    EXPECT_EQ(jour.repas[0].nom, "Petit d\xE9jeuner");
    EXPECT_EQ(jour.repas[1].part, 40);
    ASSERT_EQ(jour.repas[0].entrees.size(), 2u);
    EXPECT_EQ(jour.repas[0].entrees[0], (TEntreeJournal{pain, "Pain", 60, kPain}));
    EXPECT_EQ(jour.repas[0].entrees[1], (TEntreeJournal{beurre, "Beurre", 10, kBeurre}));
    // The butter's missing fibre is still missing, not turned into 0.
    EXPECT_FALSE(jour.repas[0].entrees[1].pour100g.fibres.has_value());
    EXPECT_TRUE(jour.repas[2].entrees.empty());
    // Reading an unwritten date gives an empty day with existe at false rather than an error.
    const TJourJournal vide = journal->Jour("2024-03-11");
    EXPECT_FALSE(vide.existe);
    EXPECT_TRUE(vide.repas.empty());
    EXPECT_TRUE(journal->TientDesEntrees("2024-03-10"));
    EXPECT_FALSE(journal->TientDesEntrees("2024-03-11"));
}

// Each change is run against a fresh fixture, taken back, then done again, and the full snapshots
// are compared at each step. A new kind of change needs only one more row in the table.
TEST_F(JournalTest, EveryChangeIsTakenBackAndDoneAgain) {
    using Change = std::function<TChangement(JournalTest &)>;
    // The functions take the fixture as a parameter and capture nothing, so t.matin or t.pain is
    // read when the case runs, after SetUp has refilled the ids. DeplaceRepas takes a position
    // from 0: breakfast to 2 puts it last, lunch to 0 puts it first.
    const std::pair<const char *, Change> cas[] = {
        {"add meal",
         [](JournalTest &t) { return t.journal->AjouteRepas("2024-03-10", "Go\xFBter", 5); }},
        {"add meal, new day",
         [](JournalTest &t) { return t.journal->AjouteRepas("2024-03-11", "Brunch", 50); }},
        {"remove meal", [](JournalTest &t) { return t.journal->RetireRepas(t.matin); }},
        {"rename meal", [](JournalTest &t) { return t.journal->RenommeRepas(t.midi, "Lunch"); }},
        {"move meal", [](JournalTest &t) { return t.journal->DeplaceRepas(t.matin, 2); }},
        {"move meal first", [](JournalTest &t) { return t.journal->DeplaceRepas(t.midi, 0); }},
        {"share", [](JournalTest &t) { return t.journal->FixePart(t.midi, 12.5f); }},
        {"add food",
         [](JournalTest &t) { return t.journal->AjouteEntree(t.midi, "Beurre", 5, kBeurre); }},
        {"grams", [](JournalTest &t) { return t.journal->FixeGrammes(t.pain, 75.5f); }},
        {"remove food", [](JournalTest &t) { return t.journal->RetireEntree(t.pain); }},
        {"energy", [](JournalTest &t) { return t.journal->FixeEnergieCible("2024-03-10", 1800); }},
        {"energy, new day",
         [](JournalTest &t) { return t.journal->FixeEnergieCible("2024-03-11", 1800); }},
        {"new day",
         [](JournalTest &t) {
             return t.journal->CreeJour("2024-03-11", 2000, {{"A", 100}});
         }},
        {"copy meal", [](JournalTest &t) { return t.journal->CopieRepas(t.matin, "2024-03-11"); }},
        {"copy day",
         [](JournalTest &t) { return t.journal->CopieJour("2024-03-10", "2024-03-11"); }},
        {"copy day over",
         [](JournalTest &t) { return t.journal->CopieJour("2024-03-11", "2024-03-10"); }},
    };
    for (const auto &[nom, change] : cas) {
        SCOPED_TRACE(nom);
        // This case needs a source day on 2024-03-11. It is made before the first snapshot, so the
        // undo is not expected to remove it. The std::string is there to compare the text and not
        // two pointers.
        if (std::string(nom) == "copy day over")
            journal->CreeJour("2024-03-11", 1500, {{"Seul", 100}});
        const auto avant = Jours();
        const TChangement fait = change(*this);
        const auto apres = Jours();
        // Without this, a change that did nothing would pass the two comparisons below.
        EXPECT_NE(apres, avant);
        // Defait returns the undo of the undo, so the same call serves for taking back and for
        // doing again.
        const TAnnulation refait = journal->Defait(fait.annulation);
        EXPECT_EQ(Jours(), avant);
        journal->Defait(refait);
        // Equality includes the ids: the rows done again must come back under the ids they had the
        // first time.
        EXPECT_EQ(Jours(), apres);
        // Back to the fixture for the next case, ids included.
        TearDown();
        // The database is closed before its files are deleted, so that no open connection still
        // holds the old ones.
        journal.reset();
        std::filesystem::remove_all(dossier.chemin);
        // The folder object lives as long as the test, so its folder is made again at the same
        // path. Starting from an empty file also restarts the numbering of ids.
        std::filesystem::create_directory(dossier.chemin);
        journal = JournalOuvert(dossier / "journal.sqlite");
        // The framework calls SetUp once per test, not once per case, hence the call by hand.
        SetUp();
    }
}

TEST_F(JournalTest, ARemovedFoodComesBackAtItsPlaceWithItsId) {
    // The bread is the first of two foods, so an undo that merely appended it would put it after
    // the butter and fail below.
    const auto changement = journal->RetireEntree(pain);
    EXPECT_EQ(journal->Jour("2024-03-10").repas[0].entrees.size(), 1u);
    journal->Defait(changement.annulation);
    const auto entrees = journal->Jour("2024-03-10").repas[0].entrees;
    ASSERT_EQ(entrees.size(), 2u);
    EXPECT_EQ(entrees[0].id, pain);
    EXPECT_EQ(entrees[1].id, beurre);
    // Ids are never given again: a new food after the removal takes a new one.
    journal->RetireEntree(beurre);
    EXPECT_GT(journal->AjouteEntree(matin, "Miel", 5, kPain).id, beurre);
}

// Runs a change that must throw TEchecJournal with the given cause. The failures are not fatal, so
// a loop over several changes goes on to the next; an exception of another type is not caught here
// and fails the whole test.
void ExigeEchec(const std::function<void()> &change, TEchecJournal::Cause cause) {
    try {
        change();
        ADD_FAILURE() << "the change was taken";
    } catch (const TEchecJournal &e) {
        EXPECT_EQ(e.cause, cause) << e.what();
    }
}

TEST_F(JournalTest, ChangesOnRowsGoneSayAbsentAndChangeNothing) {
    // Removing the meal takes its foods with it, which is why changing the grams of the bread
    // below must also answer Absent.
    journal->RetireRepas(matin);
    const auto avant = Jours();
    // Each row names something that is gone or was never there: the removed meal, its bread, or a
    // source day that was not written.
    const std::function<void()> changes[] = {
        [&] { journal->AjouteEntree(matin, "Pain", 1, kPain); },
        [&] { journal->FixeGrammes(pain, 3); },
        [&] { journal->RenommeRepas(matin, "X"); },
        [&] { journal->FixePart(matin, 3); },
        [&] { journal->CopieRepas(matin, "2024-03-12"); },
        [&] { journal->CopieJour("2024-01-01", "2024-03-10"); },
    };
    for (const auto &change : changes) {
        ExigeEchec(change, TEchecJournal::Absent);
        EXPECT_EQ(Jours(), avant);
    }
}

TEST_F(JournalTest, ValuesTheJournalDoesNotTakeAreRefused) {
    const auto avant = Jours();
    // One bad value per row, the rest of the call being valid, so the refusal can only come from
    // that value. Dates must be real (no 30 February, even in a leap year) and padded with zeros:
    // compared as text, "2024-3-10" would come after "2024-03-31". NaN has its own row because
    // every ordered comparison with it is false, so a test such as "below 0" lets it through.
    const std::function<void()> changes[] = {
        [&] { journal->Jour("2024-02-30"); },
        [&] { journal->Jour("10/03/2024"); },
        [&] { journal->AjouteRepas("2024-3-10", "X", 1); },
        [&] { journal->AjouteRepas("2024-03-10", "", 1); },
        [&] { journal->FixePart(midi, 101); },
        [&] { journal->FixeGrammes(pain, -1); },
        [&] { journal->FixeGrammes(pain, std::numeric_limits<float>::quiet_NaN()); },
        [&] { journal->FixeEnergieCible("2024-03-10", 0); },
        [&] {
            // The weight of 1 g is fine; the refusal must come from the negative carbohydrate.
            journal->AjouteEntree(midi, "X", 1, {-1, 0, 0, {}, feculents});
        },
        [&] { journal->JoursAvecEntrees(2024, 13); },
        [&] { journal->FixeObjectifs({"2024-03-10", 2000, 50, 20, 30, false, -1.0f, {}}); },
        [&] {
            // Infinity passes any check that looks only for negative numbers.
            const TGrammesJournal infinis{250, std::numeric_limits<double>::infinity(), 70};
            journal->FixeObjectifs({"2024-03-10", 2000, 50, 20, 30, true, {}, infinis});
        },
    };
    for (const auto &change : changes)
        ExigeEchec(change, TEchecJournal::Valeur);
    // Goals taken by mistake would show here too: 2024-03-11 is unwritten and would read its
    // energy from goals dated the day before.
    EXPECT_EQ(Jours(), avant);
}

TEST_F(JournalTest, CopyingAMealReplacesTheSameMealOfTheDate) {
    // A day that was never written is made in the shape of the meal's day.
    const auto premiere = journal->CopieRepas(matin, "2024-03-11");
    // The whole shape of the source day is expected, three meals and 2200 kcal, but only the
    // copied meal brings its foods.
    auto copie = journal->Jour("2024-03-11");
    ASSERT_EQ(copie.repas.size(), 3u);
    EXPECT_EQ(copie.energieCible, 2200);
    EXPECT_EQ(copie.repas[0].id, premiere.id);
    ASSERT_EQ(copie.repas[0].entrees.size(), 2u);
    EXPECT_EQ(copie.repas[0].entrees[1].nom, "Beurre");
    // The copied foods are new rows with ids of their own, so changing the copy cannot touch the
    // original.
    EXPECT_NE(copie.repas[0].entrees[1].id, beurre);
    EXPECT_TRUE(copie.repas[1].entrees.empty());
    // Into a day that holds the meal: its foods replaced, the others untouched.
    journal->AjouteEntree(copie.repas[1].id, "Riz", 100, kPain);
    // The riz just added must give way to the single bread of the source lunch.
    journal->CopieRepas(midi, "2024-03-11");
    copie = journal->Jour("2024-03-11");
    ASSERT_EQ(copie.repas[1].entrees.size(), 1u);
    EXPECT_EQ(copie.repas[1].entrees[0].nom, "Pain");
    EXPECT_EQ(copie.repas[0].entrees.size(), 2u);
    // A meal the date lacks is added at its end.
    journal->RenommeRepas(midi, "Pique-nique");
    // Meals are matched by name, not by position: the renamed lunch is still second in its day,
    // yet it becomes a fourth meal at the date instead of replacing the second.
    journal->CopieRepas(midi, "2024-03-11");
    copie = journal->Jour("2024-03-11");
    ASSERT_EQ(copie.repas.size(), 4u);
    EXPECT_EQ(copie.repas[3].nom, "Pique-nique");
    // The source day is as it was.
    EXPECT_EQ(journal->Jour("2024-03-10").repas[0].entrees.size(), 2u);
}

TEST_F(JournalTest, CopyingADayReplacesEverythingAtTheDate) {
    // The target differs in energy, in its meals and in its foods, so anything left over from it
    // would break the comparison at the end.
    journal->CreeJour("2024-03-12", 1500, {{"Seul", 100}});
    journal->AjouteEntree(journal->Jour("2024-03-12").repas[0].id, "Riz", 80, kPain);
    journal->CopieJour("2024-03-10", "2024-03-12");
    auto source = journal->Jour("2024-03-10");
    auto copie = journal->Jour("2024-03-12");
    // The same day but for its date and ids.
    copie.date = source.date;
    for (auto *jour : {&source, &copie})
        for (auto &repas : jour->repas) {
            // Equality looks at ids, and the copy has its own; they are set to 0 on both sides so
            // that the rest can be compared.
            repas.id = 0;
            for (auto &e : repas.entrees)
                e.id = 0;
        }
    EXPECT_EQ(copie, source);
}

TEST_F(JournalTest, TheCalendarMarksDaysHoldingFoods) {
    journal->CreeJour("2024-03-01", 2000, {{"A", 100}}); // no food: not marked
    // Copies on the last day of March, the first of April and the last of February check both
    // edges of the month asked for, in a leap year.
    journal->CopieJour("2024-03-10", "2024-03-31");
    journal->CopieJour("2024-03-10", "2024-04-01");
    journal->CopieJour("2024-03-10", "2024-02-29");
    EXPECT_EQ(journal->JoursAvecEntrees(2024, 3), (std::vector<int>{10, 31}));
    EXPECT_EQ(journal->JoursAvecEntrees(2024, 2), (std::vector<int>{29}));
    EXPECT_TRUE(journal->JoursAvecEntrees(2023, 3).empty());
}

TEST_F(JournalTest, GoalsHoldFromTheirDateUntilTheNext) {
    EXPECT_FALSE(journal->ObjectifsAu("2024-03-10").has_value());
    // Goals carry only their starting date. They hold until the day before the next ones, here
    // 2024-03-14, and the last ones have no end.
    const TObjectifsJournal hiver{"2024-01-01", 2100, 50, 20, 30, false, {}, {}};
    const TObjectifsJournal mars{"2024-03-15", 1900, 45, 25, 30, true, {}, {}};
    journal->FixeObjectifs(hiver);
    journal->FixeObjectifs(mars);
    EXPECT_FALSE(journal->ObjectifsAu("2023-12-31").has_value());
    EXPECT_EQ(journal->ObjectifsAu("2024-01-01"), hiver);
    EXPECT_EQ(journal->ObjectifsAu("2024-03-14"), hiver);
    EXPECT_EQ(journal->ObjectifsAu("2024-03-15"), mars);
    EXPECT_EQ(journal->ObjectifsAu("2030-01-01"), mars);
    // A day never written takes the energy of its goals; a written day keeps its own.
    EXPECT_EQ(journal->Jour("2024-03-20").energieCible, 1900);
    EXPECT_EQ(journal->Jour("2024-03-10").energieCible, 2200);
    // Changing today's goals again replaces them, and the change is taken back to what it was.
    const auto changement = journal->FixeObjectifs({"2024-03-15", 1700, 40, 30, 30, false, {}, {}});
    // The starting date identifies the goals: a second set for the same date takes the place of
    // the first, which the undo must then bring back.
    EXPECT_EQ(journal->ObjectifsAu("2024-03-15")->energieKcal, 1700);
    EXPECT_EQ(journal->ObjectifsAu("2024-03-14"), hiver);
    journal->Defait(changement.annulation);
    EXPECT_EQ(journal->ObjectifsAu("2024-03-15"), mars);
}

// Goals given as grams a day come back as those grams, with their fibre; goals given as shares
// keep no grams, and the undo of a change puts back the grams it replaced.
TEST_F(JournalTest, GoalsKeepTheirGramsAndFibre) {
    // The shares are worked out from the grams at 4, 4 and 9 kcal a gram: 250 g, 90 g and 70 g
    // give 1000 + 360 + 630 = 1990 kcal, hence 50.25, 18.09 and 31.66 percent.
    const TObjectifsJournal grammes{"2024-03-15",       1990, 100 * 1000 / 1990.0,
                                    100 * 360 / 1990.0, 100 * 630 / 1990.0,
                                    true,               32.5f, TGrammesJournal{250, 90, 70}};
    journal->FixeObjectifs(grammes);
    EXPECT_EQ(journal->ObjectifsAu("2024-03-20"), grammes);
    const auto changement =
        journal->FixeObjectifs({"2024-03-15", 1800, 45, 25, 30, false, 0.0f, {}});
    const auto lus = journal->ObjectifsAu("2024-03-15");
    ASSERT_TRUE(lus.has_value());
    // A fibre goal of 0 is a value and must not be read back as no goal.
    EXPECT_EQ(lus->fibres, 0.0f);
    EXPECT_FALSE(lus->grammes.has_value());
    journal->Defait(changement.annulation);
    EXPECT_EQ(journal->ObjectifsAu("2024-03-15"), grammes);
}

TEST_F(JournalTest, YourFoodsRankByCountThenRecency) {
    // Yogurt twice at breakfast long ago (beyond 60 days), apple three times, rice twice.
    auto repasDu = [&](const std::string &date, const std::string &nom) {
        // Adding a meal to an unwritten date makes the day as well, so no CreeJour is needed.
        return journal->AjouteRepas(date, nom, 25).id;
    };
    journal->AjouteEntree(repasDu("2023-12-01", "Petit d\xE9jeuner"), "Yaourt", 1, kPain);
    journal->AjouteEntree(repasDu("2023-12-02", "Petit d\xE9jeuner"), "Yaourt", 1, kPain);
    for (const char *date : {"2024-02-01", "2024-02-10", "2024-03-05"})
        journal->AjouteEntree(repasDu(date, "Petit d\xE9jeuner"), "Pomme", 1, kPain);
    for (const char *date : {"2024-03-01", "2024-03-09"})
        journal->AjouteEntree(repasDu(date, "D\xEEner"), "Riz", 1, kPain);
    // The fixture's day: bread twice (breakfast, lunch), butter once; on 2024-03-10.
    const auto vos = journal->VosAliments("2024-03-10");
    // The default window of 60 days before 2024-03-10 starts after 2024-01-10, which leaves out
    // the December yogurts: apple, bread, rice and butter remain.
    ASSERT_EQ(vos.size(), 4u);
    EXPECT_EQ(vos[0], (TAlimentFrequent{"Pomme", 3}));
    // Two each: bread eaten last (2024-03-10) before rice (2024-03-09).
    EXPECT_EQ(vos[1], (TAlimentFrequent{"Pain", 2}));
    EXPECT_EQ(vos[2], (TAlimentFrequent{"Riz", 2}));
    EXPECT_EQ(vos[3], (TAlimentFrequent{"Beurre", 1}));
    // By meal: breakfast foods at breakfast.
    EXPECT_EQ(journal->VosAlimentsDuRepas("2024-03-10", "Petit d\xE9jeuner"),
              (std::vector<TAlimentFrequent>{{"Pomme", 3}, {"Beurre", 1}, {"Pain", 1}}));
    // Over 30 days (after 2024-02-09) the first apple is out: two each, the latest first.
    EXPECT_EQ(journal->VosAliments("2024-03-10", 30)[0], (TAlimentFrequent{"Pain", 2}));
    // An earlier day: only what falls in its own window; the day 60 days before is out.
    EXPECT_EQ(journal->VosAliments("2024-01-30"), (std::vector<TAlimentFrequent>{{"Yaourt", 1}}));
    // One day later the window starts after 2023-12-02 and loses the last yogurt too. The apple of
    // 2024-02-01 does not count either, since it comes after the day asked for.
    EXPECT_TRUE(journal->VosAliments("2024-01-31").empty());
}

TEST_F(JournalTest, HostileNamesAreKeptAsTheyAre) {
    // Quotes and comment marks that would end a statement if names were pasted into SQL, control
    // characters, bytes that are not valid UTF-8, and the wildcards of LIKE and GLOB.
    const std::string noms[] = {"'); DROP TABLE jours;--",
                                "\"; DELETE FROM entrees; --",
                                "Pain\tbis\x01",
                                "\xE9t\xE9 \x80 \x81",
                                "' OR 1=1 --",
                                "%_*?"};
    for (const auto &nom : noms) {
        const auto repas = journal->AjouteRepas("2024-03-10", nom, 1).id;
        journal->AjouteEntree(repas, nom, 12, kPain);
        // The meal ends up with the name doubled while the food keeps it single, so the checks
        // below can tell the two apart, and renaming is tried with these names as well.
        journal->RenommeRepas(repas, nom + nom);
    }
    const auto jour = journal->Jour("2024-03-10");
    ASSERT_EQ(jour.repas.size(), 3 + std::size(noms));
    for (std::size_t i = 0; i < std::size(noms); ++i) {
        EXPECT_EQ(jour.repas[3 + i].nom, noms[i] + noms[i]);
        ASSERT_EQ(jour.repas[3 + i].entrees.size(), 1u);
        EXPECT_EQ(jour.repas[3 + i].entrees[0].nom, noms[i]);
    }
    EXPECT_EQ(journal->VosAlimentsDuRepas("2024-03-10", noms[0] + noms[0]),
              (std::vector<TAlimentFrequent>{{noms[0], 1}}));
    // The fixture's three foods and one per name, 3 + 6 = 9: no text was run as a DELETE and none
    // lost its row.
    EXPECT_EQ(journal->Base().Entier("SELECT count(*) FROM entrees"), 3 + std::size(noms));
    // SQLite answers with a single row "ok" when it finds nothing wrong, and otherwise with rows
    // describing the problems.
    TRequete controle(journal->Base().Poignee(), "PRAGMA integrity_check");
    ASSERT_TRUE(controle.Pas());
    EXPECT_EQ(controle.Texte(0), "ok");
}

} // namespace
