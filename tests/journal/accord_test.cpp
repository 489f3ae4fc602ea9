// A day as a window has it written as the few changes that make it so: alone, and with another
// copy changing the same day meanwhile; and a day imported whole.
#include <gtest/gtest.h>

#include "journal/temporaire.h"

namespace {

const TCompositionJournal kPain{50, 9, 3, 2.5f, feculents};
const TCompositionJournal kBeurre{0.5f, 0.7f, 82, std::nullopt, corps_gras};
const TCompositionJournal kPomme{12, 0.3f, 0.2f, 2.4f, crudites};

// The id 0 marks a food the file doesn't have yet; Accorde puts the file's id in its place when it
// writes the entry.
TEntreeJournal Entree(const std::string &nom, float grammes, const TCompositionJournal &c) {
    return {0, nom, grammes, c};
}

// Each test gets its own folder and journal. The order of the members matters: the journal's path
// comes from dossier, and members are destroyed in reverse, so the journal closes before its
// folder goes.
struct AccordTest : ::testing::Test {
    TDossierTemporaire dossier;
    std::unique_ptr<TJournal> journal = JournalOuvert(dossier / "journal.sqlite");

    // Writes the window's day, then reads the file's as another copy would see it.
    TJourJournal Accorde(const TJourJournal &avant, TJourJournal &voulu) {
        // avant is the day as last read, voulu the day wanted. voulu isn't const because the ids
        // of the rows added are written back into it.
        journal->Accorde(avant, voulu);
        return journal->Jour(voulu.date);
    }
    // A day never written, as the Day window shapes it: two empty meals.
    TJourJournal Neuf() {
        TJourJournal j = journal->Jour("2025-06-02");
        // The accents are single bytes, not UTF-8. A hex escape runs on through every hex digit
        // that follows, so a letter from a to f right after one would have to go in a separate
        // literal.
        j.repas = {{0, "Petit d\xE9jeuner", 30, {}}, {0, "D\xEEner", 70, {}}};
        return j;
    }
};

TEST_F(AccordTest, ADayNeverWrittenIsWrittenWithItsMealsAndFoods) {
    const TJourJournal avant = journal->Jour("2025-06-02");
    TJourJournal voulu = Neuf();
    voulu.energieCible = 1800;
    voulu.repas[0].entrees = {Entree("Pain", 60, kPain), Entree("Beurre", 10, kBeurre)};
    const TJourJournal apres = Accorde(avant, voulu);
    EXPECT_TRUE(apres.existe);
    EXPECT_EQ(apres.energieCible, 1800);
    // The ids written back are the file's.
    EXPECT_EQ(apres.repas, voulu.repas);
    // Both ids began as 0, so the equality above would also hold if no id had been given on either
    // side; these two lines rule that out.
    EXPECT_NE(voulu.repas[0].id, 0);
    EXPECT_NE(voulu.repas[0].entrees[1].id, 0);
    EXPECT_EQ(journal->Jour("2025-06-02"), apres);
}

TEST_F(AccordTest, EachKindOfChangeIsWrittenAndNothingElse) {
    TJourJournal voulu = Neuf();
    voulu.repas[0].entrees = {Entree("Pain", 60, kPain), Entree("Beurre", 10, kBeurre)};
    TJourJournal avant = Accorde(journal->Jour("2025-06-02"), voulu);

    struct Cas {
        const char *quoi;
        std::function<void(TJourJournal &)> change;
    };
    // The cases build on one another, so their order and indices matter. Removing a food leaves
    // only Beurre in the first meal; removing a meal then drops that one, leaving Souper and
    // Collation, which the last case swaps.
    const Cas cas[] = {
        {"grams", [](TJourJournal &j) { j.repas[0].entrees[0].grammes = 80; }},
        {"a food added",
         [](TJourJournal &j) { j.repas[1].entrees.push_back(Entree("Pomme", 150, kPomme)); }},
        {"a food removed",
         [](TJourJournal &j) { j.repas[0].entrees.erase(j.repas[0].entrees.begin()); }},
        {"a meal renamed", [](TJourJournal &j) { j.repas[1].nom = "Souper"; }},
        {"a share", [](TJourJournal &j) { j.repas[0].part = 25; }},
        {"a meal added",
         [](TJourJournal &j) {
             // The meal and its food both come with id 0, so a single call has to add the meal
             // first and then the food under it.
             j.repas.push_back({0, "Collation", 5, {Entree("Pomme", 100, kPomme)}});
         }},
        {"a meal removed", [](TJourJournal &j) { j.repas.erase(j.repas.begin()); }},
        {"the energy target", [](TJourJournal &j) { j.energieCible = 2500; }},
        {"meals in another order", [](TJourJournal &j) { std::swap(j.repas[0], j.repas[1]); }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        // The change goes into a copy, since avant must stay the day as read for Accorde to tell
        // what changed.
        TJourJournal v = avant;
        c.change(v);
        const TJourJournal apres = Accorde(avant, v);
        EXPECT_EQ(apres.repas, v.repas);
        EXPECT_EQ(apres.energieCible, v.energieCible);
        EXPECT_EQ(journal->Jour("2025-06-02"), apres);
        // The day just read carries the ids of whatever was added, so the next case changes those
        // rows instead of adding them again.
        avant = apres;
    }
}

TEST_F(AccordTest, AnotherCopysChangesToTheSameDayStay) {
    TJourJournal voulu = Neuf();
    voulu.repas[0].entrees = {Entree("Pain", 60, kPain)};
    const TJourJournal lu = Accorde(journal->Jour("2025-06-02"), voulu);

    // Another copy, on the same file, adds butter to breakfast, an apple at dinner, a snack.
    auto autre = JournalOuvert(dossier / "journal.sqlite");
    // From here on lu is out of date: the file holds two foods and a meal that it doesn't show.
    autre->AjouteEntree(lu.repas[0].id, "Beurre", 10, kBeurre);
    autre->AjouteEntree(lu.repas[1].id, "Pomme", 150, kPomme);
    autre->AjouteRepas("2025-06-02", "Collation", 0);

    // This copy, from what it read before, changes the bread's grams and the dinner's share.
    TJourJournal v = lu;
    // v lacks the butter, the apple and the snack. Its changes therefore have to be found against
    // lu: compared with the file, those three would look removed by this window.
    v.repas[0].entrees[0].grammes = 90;
    v.repas[1].part = 60;
    const TJourJournal apres = Accorde(lu, v);
    ASSERT_EQ(apres.repas.size(), 3u);
    ASSERT_EQ(apres.repas[0].entrees.size(), 2u);
    EXPECT_EQ(apres.repas[0].entrees[0].grammes, 90);
    EXPECT_EQ(apres.repas[0].entrees[1].nom, "Beurre");
    EXPECT_EQ(apres.repas[1].part, 60);
    ASSERT_EQ(apres.repas[1].entrees.size(), 1u);
    EXPECT_EQ(apres.repas[1].entrees[0].nom, "Pomme");
    EXPECT_EQ(apres.repas[2].nom, "Collation");
}

TEST_F(AccordTest, WhatAnotherCopyRemovedStaysRemoved) {
    TJourJournal voulu = Neuf();
    voulu.repas[0].entrees = {Entree("Pain", 60, kPain)};
    const TJourJournal lu = Accorde(journal->Jour("2025-06-02"), voulu);
    auto autre = JournalOuvert(dossier / "journal.sqlite");
    autre->RetireEntree(lu.repas[0].entrees[0].id);
    autre->RetireRepas(lu.repas[1].id);

    TJourJournal v = lu;
    // The first two edits aim at rows that are gone: they must be dropped without an exception and
    // without bringing the rows back. The third, to a meal still there, must be written by the
    // same call.
    v.repas[0].entrees[0].grammes = 70; // the removed bread
    v.repas[1].part = 50;               // the removed dinner
    v.repas[0].part = 40;
    const TJourJournal apres = Accorde(lu, v);
    ASSERT_EQ(apres.repas.size(), 1u);
    EXPECT_TRUE(apres.repas[0].entrees.empty());
    EXPECT_EQ(apres.repas[0].part, 40);
}

TEST_F(AccordTest, ARefusedValueWritesNothing) {
    TJourJournal voulu = Neuf();
    voulu.repas[0].entrees = {Entree("Pain", 60, kPain)};
    const TJourJournal lu = Accorde(journal->Jour("2025-06-02"), voulu);
    TJourJournal v = lu;
    // A valid change goes along with a refused one, a share of 140. The bread must still be at 60
    // grams afterwards, not 75, so the call is all or nothing.
    v.repas[0].entrees[0].grammes = 75;
    v.repas[1].part = 140;
    EXPECT_THROW(journal->Accorde(lu, v), TEchecJournal);
    EXPECT_EQ(journal->Jour("2025-06-02"), lu);
}

TEST_F(AccordTest, ADayImportedReplacesTheDayAndIsTakenBack) {
    TJourJournal voulu = Neuf();
    voulu.repas[0].entrees = {Entree("Pain", 60, kPain)};
    const TJourJournal lu = Accorde(journal->Jour("2025-06-02"), voulu);

    TJourJournal importe;
    importe.date = "2025-06-02";
    importe.energieCible = 2100;
    // The ids 77 and 55 stand for those a day brings from elsewhere; they mean nothing in this
    // file.
    importe.repas = {{77, "Midi", 100, {{55, "Pomme", 200, kPomme}}}};
    const TChangement c = journal->RemplaceJour(importe);
    const TJourJournal apres = journal->Jour("2025-06-02");
    ASSERT_EQ(apres.repas.size(), 1u);
    EXPECT_EQ(apres.energieCible, 2100);
    EXPECT_EQ(apres.repas[0].entrees[0].nom, "Pomme");
    // Its ids are new, never the file's ones.
    EXPECT_NE(apres.repas[0].id, 77);
    journal->Defait(c.annulation);
    // The undo brings back the two meals and the bread as they were read, ids included, so a
    // window still holding lu can go on using them.
    EXPECT_EQ(journal->Jour("2025-06-02"), lu);
}

} // namespace
