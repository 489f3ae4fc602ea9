// A write that fails (a disk that fails or is full, a folder the user may not write) leaves the
// journal as it was and says so.
#include <gtest/gtest.h>

#include <functional>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "journal/processus.h"
#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace {

// A VFS over the default one whose files fail their nth write or sync from when it is armed.
namespace panne {
sqlite3_vfs vfs;
// The default VFS gives its files one of a few method tables (the database's, its -wal's...):
// each gets a copy whose write and sync go through us first.
struct Methodes {
    const sqlite3_io_methods *reelles = nullptr;
    sqlite3_io_methods copie{};
};
Methodes tables[8];
int avantPanne = -1; // writes and syncs still allowed; -1: never fail
int code = SQLITE_IOERR_WRITE;

bool Survient() {
    if (avantPanne < 0)
        return false;
    return avantPanne-- == 0;
}
const sqlite3_io_methods *Reelles(sqlite3_file *f) {
    for (auto &t : tables)
        if (&t.copie == f->pMethods)
            return t.reelles;
    std::abort();
}
int Ecrit(sqlite3_file *f, const void *tampon, int n, sqlite3_int64 decalage) {
    return Survient() ? code : Reelles(f)->xWrite(f, tampon, n, decalage);
}
int Synchronise(sqlite3_file *f, int drapeaux) {
    return Survient() ? SQLITE_IOERR_FSYNC : Reelles(f)->xSync(f, drapeaux);
}
int Ouvre(sqlite3_vfs *, sqlite3_filename nom, sqlite3_file *f, int drapeaux, int *sortie) {
    sqlite3_vfs *defaut = static_cast<sqlite3_vfs *>(vfs.pAppData);
    const int r = defaut->xOpen(defaut, nom, f, drapeaux, sortie);
    if (r != SQLITE_OK || f->pMethods == nullptr)
        return r;
    for (auto &t : tables) {
        if (t.reelles == nullptr) {
            t.reelles = f->pMethods;
            t.copie = *f->pMethods;
            t.copie.xWrite = Ecrit;
            t.copie.xSync = Synchronise;
        }
        if (t.reelles == f->pMethods) {
            f->pMethods = &t.copie;
            return r;
        }
    }
    std::abort();
}
void Enregistre() {
    static bool fait = false;
    if (fait)
        return;
    sqlite3_vfs *defaut = sqlite3_vfs_find(nullptr);
    vfs = *defaut;
    vfs.zName = "nutrigon-panne";
    vfs.pAppData = defaut;
    vfs.xOpen = Ouvre;
    sqlite3_vfs_register(&vfs, 0);
    fait = true;
}
} // namespace panne

const TCompositionJournal kPain{50, 9, 3, 2.5f, feculents};

struct EchecsTest : ::testing::Test {
    TDossierTemporaire dossier;
    std::string chemin = dossier / "journal.sqlite";
    std::unique_ptr<TJournal> journal;
    std::int64_t matin = 0, pain = 0;
    void SetUp() override {
        panne::Enregistre();
        TOptionsJournal options;
        options.vfs = "nutrigon-panne";
        journal = std::move(OuvreJournal(chemin, options).journal);
        ASSERT_TRUE(journal);
        journal->CreeJour("2024-03-10", 2000, {{"Matin", 30}, {"Midi", 70}});
        matin = journal->Jour("2024-03-10").repas[0].id;
        pain = journal->AjouteEntree(matin, "Pain", 60, kPain).id;
        for (int i = 0; i < 30; ++i)
            journal->AjouteEntree(matin, "Aliment " + std::to_string(i), 1, kPain);
    }
    void TearDown() override { panne::avantPanne = -1; }
    std::vector<TJourJournal> Jours() {
        return {journal->Jour("2024-03-10"), journal->Jour("2024-03-11")};
    }
};

TEST_F(EchecsTest, AFailedWriteLeavesTheDaysAsTheyWereAndSaysSo) {
    const std::pair<const char *, std::function<TChangement(TJournal &)>> changes[] = {
        {"add food", [&](TJournal &j) { return j.AjouteEntree(matin, "Beurre", 10, kPain); }},
        {"grams", [&](TJournal &j) { return j.FixeGrammes(pain, 80); }},
        {"remove food", [&](TJournal &j) { return j.RetireEntree(pain); }},
        {"remove meal", [&](TJournal &j) { return j.RetireRepas(matin); }},
        {"rename", [&](TJournal &j) { return j.RenommeRepas(matin, "Brunch"); }},
        {"copy day", [&](TJournal &j) { return j.CopieJour("2024-03-10", "2024-03-11"); }},
        {"new day",
         [&](TJournal &j) {
             return j.CreeJour("2024-03-11", 1500, {{"A", 100}});
         }},
    };
    const std::pair<const char *, int> codes[] = {{"disk I/O error", SQLITE_IOERR_WRITE},
                                                  {"database or disk is full", SQLITE_FULL}};
    for (const auto &[nom, change] : changes)
        for (const auto &[message, code] : codes)
            // The first write of the commit, a later one, and the sync that ends it.
            for (int n : {0, 1, 2, 5}) {
                SCOPED_TRACE(std::string(nom) + ", " + message + ", write " + std::to_string(n));
                const auto avant = Jours();
                panne::code = code;
                panne::avantPanne = n;
                bool echoue = false;
                TChangement fait;
                try {
                    fait = change(*journal);
                } catch (const TEchecJournal &e) {
                    echoue = true;
                    EXPECT_EQ(e.cause, TEchecJournal::Base);
                    // A sync that fails says it as an I/O error, whatever the write's code.
                    EXPECT_TRUE(std::string(e.what()).find(message) != std::string::npos ||
                                std::string(e.what()).find("disk I/O error") != std::string::npos)
                        << e.what();
                }
                const bool arrivee = panne::avantPanne < 0;
                panne::avantPanne = -1;
                if (!arrivee) { // the change needed fewer writes than that: taken back
                    EXPECT_FALSE(echoue);
                    journal->Defait(fait.annulation);
                    continue;
                }
                EXPECT_TRUE(echoue) << "a failed write reported done";
                EXPECT_EQ(Jours(), avant);
                // Read again from another connection, from the file itself.
                EXPECT_EQ(JournalOuvert(chemin)->Jour("2024-03-10"), avant[0]);
                // And the journal takes the next change.
                journal->FixePart(matin, 31);
                journal->FixePart(matin, 30);
            }
}

TEST_F(EchecsTest, AFailedUndoLeavesTheDayAsItWas) {
    const auto retrait = journal->RetireEntree(pain);
    const auto avant = Jours();
    panne::avantPanne = 0;
    EXPECT_THROW(journal->Defait(retrait.annulation), TEchecJournal);
    panne::avantPanne = -1;
    EXPECT_EQ(Jours(), avant);
    journal->Defait(retrait.annulation);
    EXPECT_EQ(journal->Jour("2024-03-10").repas[0].entrees[0].id, pain);
}

TEST(EchecsDossierTest, AFolderTheUserMayNotWriteIsSaidAndTheJournalLeftAsItWas) {
    TDossierTemporaire dossier;
    const std::string prive = dossier / "Nutrigon";
    const std::string chemin = prive + "/journal.sqlite";
    JournalOuvert(chemin)->AjouteRepas("2024-03-10", "Midi", 40);
    const uid_t utilisateur = ::geteuid() == 0 ? 65534 : ::geteuid();
    ASSERT_EQ(::chown(dossier.chemin.c_str(), utilisateur, utilisateur), 0);
    ASSERT_EQ(::chown(prive.c_str(), utilisateur, utilisateur), 0);
    ASSERT_EQ(::chown(chemin.c_str(), utilisateur, utilisateur), 0);
    ASSERT_EQ(::chmod(prive.c_str(), 0500), 0);
    // Root writes anywhere: the check runs as another user then.
    TEnfant enfant([&](int) {
        if (::geteuid() == 0 && (::setgid(utilisateur) != 0 || ::setuid(utilisateur) != 0))
            return 10;
        const auto o = OuvreJournal(chemin);
        if (o.etat != TOuvertureJournal::Impossible)
            return 11;
        if (o.raison != TOuvertureJournal::Systeme || o.detail.empty())
            return 12;
        return 0;
    });
    EXPECT_EQ(enfant.Attend(), 0);
    ASSERT_EQ(::chmod(prive.c_str(), 0700), 0);
    // Nothing was moved aside: the journal is there with its day.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prive),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(JournalOuvert(chemin)->Jour("2024-03-10").repas.at(0).nom, "Midi");
}

} // namespace
