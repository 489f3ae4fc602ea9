// The journal against the worst a running program meets: killed in the middle of its writes, and
// another running copy writing to the same journal.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "journal/dates.h"
#include "journal/processus.h"
#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace {

const TCompositionJournal kPain{50, 9, 3, 2.5f, feculents};

// Writes without end into a meal of its own at `date`: a food added, then its grams set, each
// reported once committed.
int Ecrivain(const std::string &chemin, const std::string &date, int ecriture) {
    auto o = OuvreJournal(chemin);
    if (!o.journal)
        return 3;
    try {
        const auto repas = o.journal->AjouteRepas(date, "Repas", 100).id;
        for (int i = 0;; ++i) {
            const float grammes = static_cast<float>(i);
            const auto entree =
                o.journal->AjouteEntree(repas, "Aliment " + std::to_string(i), grammes, kPain).id;
            if (!Accuse(ecriture, {entree, 0, grammes}))
                return 4;
            o.journal->FixeGrammes(entree, grammes + 1000);
            if (!Accuse(ecriture, {entree, 1, grammes + 1000}))
                return 4;
        }
    } catch (const TEchecJournal &) {
        return 5;
    }
}

std::string Controle(TBaseSqlite &base) {
    TRequete r(base.Poignee(), "PRAGMA integrity_check");
    return r.Pas() ? r.Texte(0) : "";
}

// Each reported change is in the journal: the food added, at the grams last reported.
void VerifieAccuses(TJournal &journal, const std::vector<TAccuse> &accuses) {
    std::map<std::int64_t, float> attendus;
    for (const auto &a : accuses)
        attendus[a.id] = a.grammes;
    for (const auto &[id, grammes] : attendus) {
        auto &r = journal.Base().Requete("SELECT grammes FROM entrees WHERE id = ?1").Lie(1, id);
        ASSERT_TRUE(r.Pas()) << "entry " << id << " reported done is lost";
        const auto lu = static_cast<float>(r.Reel(0));
        // A grams change committed but killed before its report may be there too.
        EXPECT_TRUE(lu == grammes || lu == grammes + 1000) << id << ": " << lu;
        r.Recommence();
    }
}

TEST(CoupureTest, AChildKilledAtRandomMomentsLosesNothingReported) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    std::mt19937 alea(std::random_device{}());
    std::size_t total = 0;
    for (int essai = 0; essai < 40; ++essai) {
        SCOPED_TRACE(essai);
        const std::string date = DateDecalee("2024-01-01", essai);
        TEnfant enfant([&](int ecriture) { return Ecrivain(chemin, date, ecriture); });
        std::vector<TAccuse> accuses;
        TAccuse accuse;
        const int avant = std::uniform_int_distribution<int>(0, 40)(alea);
        while (static_cast<int>(accuses.size()) < avant && enfant.Lit(accuse))
            accuses.push_back(accuse);
        // Then a moment anywhere within the next commits.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(alea)));
        ::kill(enfant.pid, SIGKILL);
        ASSERT_EQ(enfant.Attend(), 128 + SIGKILL) << "the writer stopped on its own";
        // Reports written before the kill count as done.
        while (enfant.Lit(accuse))
            accuses.push_back(accuse);
        // Killed before its first commit, the writer leaves a journal still to be made.
        const bool rienEncore = total == 0 && accuses.empty();
        total += accuses.size();

        auto o = OuvreJournal(chemin);
        if (!(rienEncore && o.etat == TOuvertureJournal::Cree))
            ASSERT_EQ(o.etat, TOuvertureJournal::Ouvert) << o.raison << " " << o.detail;
        EXPECT_EQ(Controle(o.journal->Base()), "ok");
        VerifieAccuses(*o.journal, accuses);
        // The day reads whole: its foods in order, with no gap.
        const auto jour = o.journal->Jour(date);
        if (!jour.repas.empty()) {
            const auto &entrees = jour.repas[0].entrees;
            for (std::size_t i = 0; i < entrees.size(); ++i)
                EXPECT_EQ(entrees[i].nom, "Aliment " + std::to_string(i));
        }
    }
    EXPECT_GT(total, 0u);
}

TEST(CoupureTest, TwoCopiesWritingOneJournalLoseNoChange) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    auto journal = JournalOuvert(chemin);
    const auto repas = journal->AjouteRepas("2024-03-10", "Midi", 100).id;
    constexpr int kParCopie = 150;
    int depart[2];
    ASSERT_EQ(::pipe(depart), 0);
    auto copie = [&](int numero) {
        return [&, numero](int ecriture) {
            ::close(depart[1]);
            char c;
            if (::read(depart[0], &c, 1) != 1) // both start together
                return 6;
            auto o = OuvreJournal(chemin);
            if (!o.journal)
                return 3;
            try {
                for (int i = 0; i < kParCopie; ++i) {
                    const float grammes = static_cast<float>(numero * 1000 + i);
                    const auto id =
                        o.journal
                            ->AjouteEntree(repas, std::to_string(numero) + "-" + std::to_string(i),
                                           grammes, kPain)
                            .id;
                    if (!Accuse(ecriture, {id, 0, grammes}))
                        return 4;
                    o.journal->FixeGrammes(id, grammes);
                }
            } catch (const TEchecJournal &e) {
                std::fprintf(stderr, "copy %d: %s\n", numero, e.what());
                return 5;
            }
            return 0;
        };
    };
    TEnfant a(copie(1));
    TEnfant b(copie(2));
    ::close(depart[0]);
    ASSERT_EQ(::write(depart[1], "go", 2), 2);
    ::close(depart[1]);
    // Meanwhile this copy reads the day: it holds at least every food reported so far.
    std::vector<TAccuse> accuses;
    TAccuse accuse;
    for (TEnfant *enfant : {&a, &b})
        while (enfant->Lit(accuse)) {
            accuses.push_back(accuse);
            if (accuses.size() % 25 == 0) {
                const auto jour = journal->Jour("2024-03-10");
                ASSERT_GE(jour.repas.at(0).entrees.size(), accuses.size());
            }
        }
    EXPECT_EQ(a.Attend(), 0);
    EXPECT_EQ(b.Attend(), 0);
    ASSERT_EQ(accuses.size(), 2u * kParCopie);
    // This copy shows the others' changes when it reads the day again.
    const auto jour = journal->Jour("2024-03-10");
    ASSERT_EQ(jour.repas.size(), 1u);
    const auto &entrees = jour.repas[0].entrees;
    ASSERT_EQ(entrees.size(), 2u * kParCopie);
    std::set<std::string> noms;
    for (const auto &e : entrees)
        noms.insert(e.nom);
    EXPECT_EQ(noms.size(), 2u * kParCopie);
    // Each copy's foods in the order it added them, and the places 0..n-1, each once.
    auto &r = journal->Base()
                  .Requete("SELECT count(DISTINCT ordre), min(ordre), max(ordre) FROM "
                           "entrees WHERE repas = ?1")
                  .Lie(1, repas);
    ASSERT_TRUE(r.Pas());
    EXPECT_EQ(r.Entier(0), 2 * kParCopie);
    EXPECT_EQ(r.Entier(1), 0);
    EXPECT_EQ(r.Entier(2), 2 * kParCopie - 1);
    r.Recommence();
    VerifieAccuses(*journal, accuses);
    EXPECT_EQ(Controle(journal->Base()), "ok");
}

} // namespace
