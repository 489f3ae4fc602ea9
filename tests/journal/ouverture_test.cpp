// Opening the journal: its default place, a file at its path that is no journal kept aside with
// the reason, and the daily backups.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include "journal/sauvegardes.h"
#include "journal/sqlite.h"
#include "journal/temporaire.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file without any translation. A file that cannot be opened gives an empty
// string, not an error.
std::string Octets(const std::string &chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the bytes are in the file when the function returns.
void Ecrit(const std::string &chemin, const std::string &octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
}

// Sets an environment variable for the length of a scope, or removes it when the value is null,
// and puts back the earlier state at the end, even when an ASSERT leaves the test early.
struct Variable {
    std::string nom;
    // Empty when the variable was not set, which is different from set to an empty text; the
    // destructor removes it in that case.
    std::optional<std::string> avant;
    Variable(const char *n, const char *valeur) : nom(n) {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after the setenv below.
        if (const char *v = std::getenv(n))
            avant = v;
        valeur ? ::setenv(n, valeur, 1) : ::unsetenv(n);
    }
    ~Variable() { avant ? ::setenv(nom.c_str(), avant->c_str(), 1) : ::unsetenv(nom.c_str()); }
};

TEST(OuvertureTest, TheDefaultPlaceFollowsXdgAndIsPrivate) {
    TDossierTemporaire dossier;
    {
        Variable xdg("XDG_DATA_HOME", (dossier / "xdg").c_str());
        EXPECT_EQ(CheminJournalParDefaut(), dossier / "xdg/Nutrigon/journal.sqlite");
        const auto o = OuvreJournal(CheminJournalParDefaut());
        EXPECT_EQ(o.etat, TOuvertureJournal::Cree) << o.detail;
        struct stat etat {};
        ASSERT_EQ(::stat((dossier / "xdg/Nutrigon").c_str(), &etat), 0);
        // The mask drops the file type and keeps the permissions with the special bits, so the
        // folder must be exactly 0700.
        EXPECT_EQ(etat.st_mode & 07777, 0700u);
        ASSERT_EQ(::stat((dossier / "xdg/Nutrigon/journal.sqlite").c_str(), &etat), 0);
        // For the file it is enough that group and others have no right at all.
        EXPECT_EQ(etat.st_mode & 0077, 0u);
    }
    {
        // The XDG rules say a relative path is to be ignored, so the place falls back to
        // .local/share under HOME.
        Variable xdg("XDG_DATA_HOME", "relatif");
        Variable maison("HOME", (dossier / "maison").c_str());
        EXPECT_EQ(CheminJournalParDefaut(),
                  dossier / "maison/.local/share/Nutrigon/journal.sqlite");
    }
    {
        Variable xdg("XDG_DATA_HOME", nullptr);
        Variable maison("HOME", nullptr);
        EXPECT_EQ(CheminJournalParDefaut(), "");
        // With no place to write, the opening must fail: SQLite itself would take an empty name as
        // a request for a temporary database, and the entries would be lost at closing.
        EXPECT_EQ(OuvreJournal("").etat, TOuvertureJournal::Impossible);
    }
}

TEST(OuvertureTest, AJournalOpensAgainAsItWas) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    {
        auto o = OuvreJournal(chemin);
        ASSERT_EQ(o.etat, TOuvertureJournal::Cree);
        o.journal->AjouteRepas("2024-03-10", "Midi", 40);
    }
    // The scope above closed the journal, so this is a true second opening: Ouvert, where the
    // first one said Cree.
    auto o = OuvreJournal(chemin);
    EXPECT_EQ(o.etat, TOuvertureJournal::Ouvert);
    EXPECT_EQ(o.journal->Jour("2024-03-10").repas.at(0).nom, "Midi");
}

// A journal whose pages go well beyond the first, closed (no -wal left).
void JournalPlein(const std::string &chemin) {
    // When the last connection closes, SQLite moves the -wal into the main file and deletes it.
    // The callers can then cut or damage this one file, knowing it holds everything.
    auto journal = JournalOuvert(chemin);
    for (int i = 0; i < 200; ++i) {
        const auto repas = journal->AjouteRepas("2024-03-10", "Repas " + std::to_string(i), 0).id;
        // The names alone make 200 x 100 = 20,000 bytes, several pages of 4096.
        journal->AjouteEntree(repas, std::string(100, 'a'), 10, {});
    }
}

struct Plante {
    const char *nom;
    TOuvertureJournal::Raison raison;
    // Puts the unwanted thing at the given path: a file, a folder or a pipe.
    std::function<void(const TDossierTemporaire &, const std::string &)> plante;
};

TEST(OuvertureTest, WhatIsNoJournalIsKeptAsideWithTheReason) {
    using R = TOuvertureJournal::Raison;
    const Plante cas[] = {
        {"random bytes", R::PasUneBase,
         [](auto &, const std::string &c) {
             // A fixed seed gives the same bytes at each run, so a failure can be reproduced.
             std::mt19937 alea(7);
             std::string octets(5000, '\0');
             for (char &o : octets)
                 o = static_cast<char>(alea());
             Ecrit(c, octets);
         }},
        {"a food file", R::PasUneBase,
         [](auto &, const std::string &c) {
             fs::copy_file(NUTRIGON_SOURCES "/data/aliments-courants-fr.ngon", c);
         }},
        {"a text that starts as SQLite", R::PasUneBase,
         [](auto &, const std::string &c) { Ecrit(c, "SQLite format 3"); }},
        {"a truncated journal", R::Tronquee,
         [](auto &, const std::string &c) {
             JournalPlein(c);
             // The start of the file is intact and still announces a SQLite database; only its
             // length betrays the loss, hence Tronquee and not PasUneBase.
             fs::resize_file(c, fs::file_size(c) / 2);
         }},
        {"a journal cut within a page", R::Tronquee,
         [](auto &, const std::string &c) {
             JournalPlein(c);
             // Here the length is not even a whole number of pages.
             fs::resize_file(c, fs::file_size(c) - 100);
         }},
        {"a damaged schema page", R::Endommagee,
         [](auto &, const std::string &c) {
             JournalPlein(c);
             std::string octets = Octets(c);
             // The first 100 bytes are SQLite's file header and stay as they are, so the file is
             // still recognised; the rest of the first page, where the table definitions start, is
             // overwritten.
             for (std::size_t i = 100; i < 4096; ++i)
                 octets[i] = static_cast<char>(0xA5);
             Ecrit(c, octets);
         }},
        {"another program's database", R::Etrangere,
         [](auto &, const std::string &c) {
             // A sound database, but without the journal's application_id or tables. It is closed
             // when the function ends, before the journal tries the path.
             TBaseSqlite autre(c, TBaseSqlite::Creation);
             autre.Execute("CREATE TABLE comptes(nom TEXT)");
         }},
        {"a folder", R::PasUnFichier,
         [](auto &, const std::string &c) { fs::create_directory(c); }},
        {"a pipe", R::PasUnFichier,
         [](auto &, const std::string &c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }},
    };
    for (const auto &[nom, raison, plante] : cas) {
        SCOPED_TRACE(nom);
        TDossierTemporaire dossier;
        const std::string chemin = dossier / "journal.sqlite";
        plante(dossier, chemin);
        const bool dossierPlante = fs::is_directory(chemin);
        // Only a regular file is read: opening a pipe to read it would wait for a writer that
        // never comes.
        const std::string planteOctets = fs::is_regular_file(chemin) ? Octets(chemin) : "";
        // A stale -wal beside what SQLite never opens goes aside too, never into the new journal.
        const bool sansSqlite = raison != R::Endommagee && raison != R::Etrangere;
        if (sansSqlite)
            Ecrit(chemin + "-wal", "vieux");
        TOptionsJournal options;
        // Fixes the date that goes into the name of the file put aside, so the name can be checked
        // whatever the day of the run.
        options.date = "2024-03-10";
        auto o = OuvreJournal(chemin, options);
        EXPECT_EQ(o.etat, TOuvertureJournal::Remplace);
        EXPECT_EQ(o.raison, raison);
        EXPECT_EQ(o.misDeCote, chemin + ".damaged-2024-03-10");
        if (dossierPlante) {
            EXPECT_TRUE(fs::is_directory(o.misDeCote));
        } else if (!planteOctets.empty()) {
            // Written as a plain comparison so that a failure does not print thousands of raw
            // bytes. The pipe has no content to compare and goes through neither branch.
            EXPECT_TRUE(Octets(o.misDeCote) == planteOctets);
        }
        if (sansSqlite) {
            EXPECT_EQ(Octets(o.misDeCote + "-wal"), "vieux");
        }
        // The new journal may well have a -wal of its own while it is open; what must not be there
        // is the old content.
        EXPECT_FALSE(fs::exists(chemin + "-wal") && Octets(chemin + "-wal") == "vieux");
        ASSERT_TRUE(o.journal);
        o.journal->AjouteRepas("2024-03-10", "Midi", 40);
        EXPECT_EQ(o.journal->Jour("2024-03-10").repas.size(), 1u);
        // Once more the same day: the first kept file stays, the next gets its number.
        o.journal.reset();
        // Clears the new journal and its side files, so that the second opening meets nothing but
        // the six bytes written below.
        fs::remove_all(chemin);
        fs::remove(chemin + "-wal");
        fs::remove(chemin + "-shm");
        Ecrit(chemin, "encore");
        const auto deuxieme = OuvreJournal(chemin, options);
        EXPECT_EQ(deuxieme.misDeCote, chemin + ".damaged-2024-03-10-2");
        EXPECT_EQ(Octets(deuxieme.misDeCote), "encore");
    }
}

TEST(OuvertureTest, ALinkPlantedInASharedFolderIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's link takes root";
    TDossierTemporaire dossier;
    const std::string partage = dossier / "partage";
    fs::create_directory(partage);
    // Writable by all with the sticky bit, as /tmp is.
    ASSERT_EQ(::chmod(partage.c_str(), 01777), 0);
    // The link leads to a perfectly good journal, so the refusal can only be due to the link
    // itself.
    JournalPlein(dossier / "ailleurs.sqlite");
    const std::string chemin = partage + "/journal.sqlite";
    fs::create_symlink(dossier / "ailleurs.sqlite", chemin);
    // lchown changes the owner of the link and not of the file it leads to, so the link belongs to
    // someone other than the user running the test.
    ASSERT_EQ(::lchown(chemin.c_str(), 65534, 65534), 0);
    TOptionsJournal options;
    options.date = "2024-03-10";
    const auto o = OuvreJournal(chemin, options);
    EXPECT_EQ(o.etat, TOuvertureJournal::Remplace);
    EXPECT_EQ(o.raison, TOuvertureJournal::LienRefuse);
    EXPECT_TRUE(fs::is_symlink(o.misDeCote));
    EXPECT_TRUE(fs::is_regular_file(chemin));
    // Needed beside the line above, because is_regular_file follows links and would also be true
    // for a link to a file.
    EXPECT_FALSE(fs::is_symlink(chemin));
    // The link's target was neither opened nor changed: it still holds its meals.
    EXPECT_EQ(JournalOuvert(dossier / "ailleurs.sqlite")->Jour("2024-03-10").repas.size(), 200u);
}

TEST(OuvertureTest, AJournalOfALaterVersionIsLeftAlone) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    // The journal is a temporary here and closes at the end of the statement, so the new version
    // number is in the main file before its bytes are read.
    JournalOuvert(chemin)->Base().Execute("PRAGMA user_version = 99");
    const std::string avant = Octets(chemin);
    const auto o = OuvreJournal(chemin);
    EXPECT_EQ(o.etat, TOuvertureJournal::Impossible);
    EXPECT_EQ(o.raison, TOuvertureJournal::VersionFuture);
    EXPECT_FALSE(o.journal);
    EXPECT_EQ(Octets(chemin), avant);
    // The journal is the only entry in the folder: no copy put aside, no -wal or -shm left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin), fs::directory_iterator()), 1);
}

TEST(SauvegardesTest, OneADaySevenKept) {
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "journal.sqlite";
    auto journal = JournalOuvert(chemin);
    for (int jour = 1; jour <= 10; ++jour) {
        const std::string date =
            "2024-03-" + std::string(jour < 10 ? "0" : "") + std::to_string(jour);
        // Each round adds one meal to the same date, whatever the day of the backup, so the backup
        // of day n holds exactly n meals and can be recognised by that count.
        journal->AjouteRepas("2024-03-10", "Repas " + date, 0);
        const auto s = SauvegardeDuJour(*journal, date);
        EXPECT_TRUE(s.faite) << s.erreur;
        EXPECT_EQ(s.chemin, chemin + ".backup-" + date);
        // Asked again the same day: nothing more.
        EXPECT_FALSE(SauvegardeDuJour(*journal, date).faite);
    }
    // The newest comes first. After ten days the seven kept run from 2024-03-10 down to
    // 2024-03-04.
    const auto gardees = SauvegardesDuJournal(chemin);
    ASSERT_EQ(gardees.size(), 7u);
    EXPECT_EQ(gardees.front(), chemin + ".backup-2024-03-10");
    EXPECT_EQ(gardees.back(), chemin + ".backup-2024-03-04");
    EXPECT_FALSE(fs::exists(chemin + ".backup-2024-03-03"));
    // Each is a journal on its own, as it was that day, restored by copying it over the journal.
    for (std::size_t i = 0; i < gardees.size(); ++i) {
        // A backup that needed a -wal beside it would be incomplete once copied alone.
        EXPECT_FALSE(fs::exists(gardees[i] + "-wal"));
        TDossierTemporaire restaure;
        // A copy is opened rather than the backup itself, so the check leaves the backups as they
        // are.
        fs::copy_file(gardees[i], restaure / "journal.sqlite");
        auto o = OuvreJournal(restaure / "journal.sqlite");
        EXPECT_EQ(o.etat, TOuvertureJournal::Ouvert);
        ASSERT_TRUE(o.journal);
        // From the newest to the oldest: 10 meals at i = 0, down to 4 at i = 6.
        EXPECT_EQ(o.journal->Jour("2024-03-10").repas.size(), 10 - i);
    }
}

} // namespace
