// A period read at once: every date as a day read alone gives it, and the goals holding over it.
#include <gtest/gtest.h>

#include "journal/dates.h"
#include "journal/temporaire.h"

namespace {

// One journal with uneven days and goals is set up before each test, then read through `Periode`.
// The first test holds each date of a period against `Jour` for that date, then pins down a few
// days by hand, so that two readings wrong in the same way would not pass. The others look at
// which goals come with a period and at which pairs of dates throw.
const TCompositionJournal kPain{50, 9, 3, 2.5f, feculents};
const TCompositionJournal kBeurre{0.5f, 0.7f, 82, std::nullopt, corps_gras};

struct PeriodeTest : ::testing::Test {
    // Declared before `journal`, which needs its path; members go in reverse order, so the journal
    // is destroyed before its folder is removed.
    TDossierTemporaire dossier;
    std::unique_ptr<TJournal> journal = JournalOuvert(dossier / "journal.sqlite");

    // Goals from 03-01 (2100 kcal) and from 03-12 (1800 kcal). 03-08: written, no food. 03-10:
    // three meals, the first moved last and foods added out of order; 03-11: one meal, written
    // after 03-10 so that ids and dates do not run together.
    void SetUp() override {
        // Replaced on 03-01, so these goals must stay out of periods that begin in March; only a
        // period reaching into February shows them.
        journal->FixeObjectifs({"2024-02-01", 2500, 55, 15, 30, false});
        journal->FixeObjectifs({"2024-03-01", 2100, 50, 20, 30, false});
        journal->FixeObjectifs({"2024-03-12", 1800, 45, 25, 30, true});
        journal->CreeJour("2024-03-08", 1500, {{"Vide", 100}});
        journal->CreeJour("2024-03-11", 2300, {{"Seul", 100}});
        journal->CreeJour("2024-03-10", 2200, {{"Matin", 25}, {"Midi", 40}, {"Soir", 35}});
        // Copies taken before the moves: `dix[0]`, `dix[1]` and `dix[2]` go on meaning Matin, Midi
        // and Soir whatever order the journal holds later.
        const auto dix = journal->Jour("2024-03-10").repas;
        const auto onze = journal->Jour("2024-03-11").repas;
        journal->AjouteEntree(dix[1].id, "Pain", 80, kPain);
        journal->AjouteEntree(onze[0].id, "Beurre", 5, kBeurre);
        journal->AjouteEntree(dix[0].id, "Pain", 60, kPain);
        journal->AjouteEntree(dix[0].id, "Beurre", 10, kBeurre);
        const auto miel = journal->AjouteEntree(dix[1].id, "Miel", 15, {80, 0.4f, 0, 0, sucres});
        journal->AjouteEntree(dix[1].id, "Sel", 1, {0, 0, 0, {}, tous_les_groupes});
        // Matin, Midi, Soir becomes Midi, Soir, Matin, then with the next move Soir, Midi, Matin.
        journal->DeplaceRepas(dix[0].id, 2);
        journal->DeplaceRepas(dix[2].id, 0);
        // Taken from between Pain and Sel, so Midi keeps two foods with Sel now second.
        journal->RetireEntree(miel.id);
    }
};

TEST_F(PeriodeTest, EveryDateIsTheDayReadAlone) {
    const TPeriodeJournal p = journal->Periode("2024-03-07", "2024-03-13");
    ASSERT_EQ(p.jours.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const std::string date = DateDecalee("2024-03-07", i);
        SCOPED_TRACE(date);
        EXPECT_EQ(p.jours[static_cast<std::size_t>(i)], journal->Jour(date));
    }
    // What the comparison rests on: the fixture's days as it made them.
    EXPECT_FALSE(p.jours[0].existe);
    // 03-07 was never written, yet it takes the energy of the goals in force since 03-01.
    EXPECT_EQ(p.jours[0].energieCible, 2100);
    EXPECT_TRUE(p.jours[1].existe);
    ASSERT_EQ(p.jours[3].repas.size(), 3u);
    EXPECT_EQ(p.jours[3].repas[0].nom, "Soir");
    EXPECT_EQ(p.jours[3].repas[2].nom, "Matin");
    ASSERT_EQ(p.jours[3].repas[1].entrees.size(), 2u);
    EXPECT_EQ(p.jours[3].repas[1].entrees[1].nom, "Sel");
    EXPECT_EQ(p.jours[4].repas[0].entrees.size(), 1u);
    EXPECT_EQ(p.jours[5].energieCible, 1800);
}

TEST_F(PeriodeTest, TheGoalsHoldingOverThePeriodComeWithIt) {
    // Keeps only the start dates, enough to tell the goals apart and to check their order.
    const auto depuis = [](const TPeriodeJournal &p) {
        std::vector<std::string> dates;
        for (const auto &o : p.objectifs)
            dates.push_back(o.depuis);
        return dates;
    };
    // Goals begun before the period count if still in force on its first day: 03-01 holds on
    // 03-05, while 02-01 had already ended.
    EXPECT_EQ(depuis(journal->Periode("2024-03-05", "2024-03-20")),
              (std::vector<std::string>{"2024-03-01", "2024-03-12"}));
    EXPECT_EQ(depuis(journal->Periode("2024-03-01", "2024-03-11")),
              (std::vector<std::string>{"2024-03-01"}));
    EXPECT_EQ(depuis(journal->Periode("2024-01-20", "2024-02-10")),
              (std::vector<std::string>{"2024-02-01"}));
    // Before the first goals the list is empty, and the days fall back to the default energy.
    const TPeriodeJournal avant = journal->Periode("2024-01-01", "2024-01-31");
    EXPECT_TRUE(avant.objectifs.empty());
    EXPECT_EQ(avant.jours.back().energieCible, kEnergieJournalParDefaut);
    EXPECT_EQ(journal->Periode("2024-03-12", "2024-03-12").objectifs.back(),
              journal->ObjectifsAu("2024-03-12"));
}

TEST_F(PeriodeTest, PeriodsTheJournalDoesNotReadAreRefused) {
    // In turn: the end before the start, eleven years at once, and a day that is not in the
    // calendar.
    for (const auto &[debut, fin] : std::vector<std::pair<std::string, std::string>>{
             {"2024-03-10", "2024-03-09"},
             {"2000-01-01", "2010-12-31"},
             {"2024-03-10", "2024-02-30"},
         }) {
        try {
            journal->Periode(debut, fin);
            ADD_FAILURE() << debut << " to " << fin << " was read";
        } catch (const TEchecJournal &e) {
            EXPECT_EQ(e.cause, TEchecJournal::Valeur);
        }
    }
    // Both ends are counted, so a shift of `kJoursPeriodeMax - 1` gives the longest period
    // accepted.
    EXPECT_EQ(journal->Periode("2014-01-01", DateDecalee("2014-01-01", kJoursPeriodeMax - 1))
                  .jours.size(),
              static_cast<std::size_t>(kJoursPeriodeMax));
}

} // namespace
