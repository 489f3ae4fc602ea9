// Replacing a file: the old content survives every failure, and a killed save leaves the old
// or the new content, never a mix.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a new folder, so counting its entries shows whether a save left something
// behind. Ecrit and Lit use standard streams, which keeps the code under test out of the
// preparation and the checks.
class SauvegardeTest : public ::testing::Test {
protected:
    void SetUp() override {
        char modele[] = "/tmp/nutrigon-sauvegarde-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        dossier = modele;
    }
    void TearDown() override { fs::remove_all(dossier); }

    static void Ecrit(const fs::path &chemin, const std::string &contenu) {
        std::ofstream(chemin, std::ios::binary) << contenu;
    }
    static std::string Lit(const fs::path &chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Makes the writer that RemplaceFichier calls with an open handle. It holds its own copy of
    // the bytes, so the string passed may be a temporary, and it succeeds only if all of them are
    // accepted; for an empty content that is 0 == 0.
    static std::function<bool(int)> Contenu(const std::string &octets) {
        return [octets](int h) {
            return FichierEcrit(h, octets.data(), static_cast<int>(octets.size())) ==
                   static_cast<int>(octets.size());
        };
    }
    // Runs a save in a child process limited to `limite` bytes per file; its result.
    static bool SauveAvecLimite(const fs::path &chemin, const std::string &octets, rlim_t limite) {
        // In a child because the limit applies to the whole process, and an ordinary user cannot
        // raise the hard limit again.
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            // Otherwise the signal would kill the child at the limit; ignored, it lets the write
            // return an error that the save must handle.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{limite, limite};
            ::setrlimit(RLIMIT_FSIZE, &r);
            ::_exit(RemplaceFichier(chemin, Contenu(octets)) ? 0 : 1);
        }
        int etat = 0;
        ::waitpid(enfant, &etat, 0);
        // A child ended by a signal counts as a failed save, like one that returns 1.
        return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
    }
    // Counts files, links and subfolders directly in the folder, so a temporary file left by a
    // save adds one.
    std::size_t FichiersDuDossier() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier), {}));
    }

    fs::path dossier;
};

TEST_F(SauvegardeTest, ReplacesTheContentAndKeepsThePermissions) {
    const fs::path f = dossier / "a.ngon";
    // Longer than the new content, so that a save that wrote over it without cutting it short
    // would leave a visible tail.
    Ecrit(f, "ancien contenu plus long que le nouveau");
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(RemplaceFichier(f, Contenu("neuf")));
    EXPECT_EQ(Lit(f), "neuf");
    struct stat etat {};
    ::stat(f.c_str(), &etat);
    // The new content keeps the mode set just above and not the one a newly created file would
    // get.
    EXPECT_EQ(etat.st_mode & 0777, 0640u);
    EXPECT_EQ(FichiersDuDossier(), 1u); // no temporary file left behind
}

TEST_F(SauvegardeTest, CreatesAMissingFileAndWritesEmptyContent) {
    const fs::path f = dossier / "nouveau.ngon";
    ASSERT_TRUE(RemplaceFichier(f, Contenu("")));
    EXPECT_TRUE(fs::exists(f));
    EXPECT_EQ(fs::file_size(f), 0u);
}

TEST_F(SauvegardeTest, WriterThatFailsLeavesTheOldFile) {
    const fs::path f = dossier / "a.ngon";
    Ecrit(f, "ancien");
    // The writer reports failure without writing anything; its result alone must be enough to give
    // up the save.
    EXPECT_FALSE(RemplaceFichier(f, [](int) { return false; }));
    EXPECT_EQ(Lit(f), "ancien");
    EXPECT_EQ(FichiersDuDossier(), 1u);
}

TEST_F(SauvegardeTest, FileSizeLimitFailsTheSaveAndKeepsTheOldBytes) {
    const std::string ancien(100, 'a');
    // Small content that fits in the write buffer, and content larger than it.
    for (std::size_t taille : {41u, 4000u, 200000u}) {
        const fs::path f = dossier / ("limite" + std::to_string(taille));
        // Written by the parent, which has no limit: these 100 bytes would already be too many for
        // the child.
        Ecrit(f, ancien);
        // 41 bytes is one more than the limit of 40.
        EXPECT_FALSE(SauveAvecLimite(f, std::string(taille, 'n'), 40)) << taille;
        EXPECT_EQ(Lit(f), ancien) << taille;
    }
    // One file for each of the three sizes: the failed saves removed their temporary files.
    EXPECT_EQ(FichiersDuDossier(), 3u);
    // Within the limit the same save goes through.
    EXPECT_TRUE(SauveAvecLimite(dossier / "petit", std::string(30, 'n'), 40));
}

TEST_F(SauvegardeTest, RefusesTargetsThatAreNotRegularFilesOrCannotBeMade) {
    const fs::path sousDossier = dossier / "dossier.ngon";
    // Neither the folder nor the pipe below may be replaced by a file, and the checks after each
    // refusal confirm that they are what they were.
    fs::create_directory(sousDossier);
    EXPECT_FALSE(RemplaceFichier(sousDossier, Contenu("x")));
    EXPECT_TRUE(fs::is_directory(sousDossier));

    const fs::path fifo = dossier / "tube.ngon";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(RemplaceFichier(fifo, Contenu("x")));
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path fichier = dossier / "simple";
    Ecrit(fichier, "x");
    EXPECT_FALSE(RemplaceFichier(fichier / "dessous.ngon", Contenu("x"))); // folder is a file
    EXPECT_FALSE(RemplaceFichier(dossier / "absent" / "f.ngon", Contenu("x")));
    EXPECT_FALSE(RemplaceFichier("", Contenu("x")));
    EXPECT_EQ(Lit(fichier), "x");
}

TEST_F(SauvegardeTest, ThroughASymbolicLinkTheTargetIsReplacedAndTheLinkKept) {
    const fs::path cible = dossier / "vrai.ngon";
    const fs::path lien = dossier / "lien.ngon";
    Ecrit(cible, "ancien");
    fs::create_symlink(cible, lien);
    ASSERT_TRUE(RemplaceFichier(lien, Contenu("neuf")));
    // Giving the new file the link's own name would have turned the link into a regular file; the
    // save has to find the target first.
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(Lit(cible), "neuf");
}

TEST_F(SauvegardeTest, ThroughADanglingLinkTheTargetIsCreatedAndTheLinkKept) {
    // Absolute and relative links, and a link to a link.
    fs::create_symlink(dossier / "cible.ngon", dossier / "lien.ngon");
    // A relative target counts from the folder of the link, not from the working directory, so the
    // file must appear beside the link.
    fs::create_symlink("relative.ngon", dossier / "relatif.ngon");
    fs::create_symlink(dossier / "lien.ngon", dossier / "double.ngon");
    ASSERT_TRUE(RemplaceFichier(dossier / "lien.ngon", Contenu("un")));
    EXPECT_EQ(Lit(dossier / "cible.ngon"), "un");
    ASSERT_TRUE(RemplaceFichier(dossier / "relatif.ngon", Contenu("deux")));
    EXPECT_EQ(Lit(dossier / "relative.ngon"), "deux");
    // Two links are followed, double then lien, so "trois" replaces the "un" written above.
    ASSERT_TRUE(RemplaceFichier(dossier / "double.ngon", Contenu("trois")));
    EXPECT_EQ(Lit(dossier / "cible.ngon"), "trois");
    for (const char *lien : {"lien.ngon", "relatif.ngon", "double.ngon"})
        EXPECT_TRUE(fs::is_symlink(dossier / lien)) << lien;
    // Three links and the two files created through them.
    EXPECT_EQ(FichiersDuDossier(), 5u);
}

TEST_F(SauvegardeTest, ALinkWhoseTargetCannotBeMadeFailsAndStays) {
    // This target's folder does not exist; the two links below point at each other, so following
    // them must end in a failure and not go on for ever.
    fs::create_symlink(dossier / "absent" / "f.ngon", dossier / "perdu.ngon");
    fs::create_symlink(dossier / "boucle2", dossier / "boucle1");
    fs::create_symlink(dossier / "boucle1", dossier / "boucle2");
    for (const char *lien : {"perdu.ngon", "boucle1"}) {
        EXPECT_FALSE(RemplaceFichier(dossier / lien, Contenu("x"))) << lien;
        EXPECT_TRUE(fs::is_symlink(dossier / lien)) << lien;
    }
    EXPECT_EQ(FichiersDuDossier(), 3u);
}

TEST_F(SauvegardeTest, AbandonedTemporaryFilesOfTheTargetGoOthersStay) {
    const fs::path f = dossier / "a.ngon";
    Ecrit(f, "ancien");
    const char *abandonnes[] = {"a.ngon.nutrigon-tmp-Ab12Yz", "a.ngon.nutrigon-tmp-000000"};
    // A temporary name is the target's name, the marker and six letters or digits: "abc" is too
    // short, and "abc-de" has six characters but one is a hyphen. The last two names do fit, so
    // only the lock and the file type protect them.
    const char *autres[] = {
        "a.ngon.tmp",                  // another program's
        "a.ngon.nutrigon-tmp-abc",     // not our pattern
        "a.ngon.nutrigon-tmp-abc-de",  // nor this
        "b.ngon.nutrigon-tmp-Ab12Yz",  // of another target
        "xa.ngon.nutrigon-tmp-Ab12Yz", // nor this one
        "a.ngon.nutrigon-tmp-enCour",  // a save in progress holds its lock
        "a.ngon.nutrigon-tmp-dossie",  // a folder
    };
    for (const char *nom : abandonnes)
        Ecrit(dossier / nom, std::string(1000, 'z'));
    for (const char *nom : autres)
        Ecrit(dossier / nom, "garde");
    // The loop above made a plain file under this name; a folder takes its place.
    fs::remove(dossier / "a.ngon.nutrigon-tmp-dossie");
    fs::create_directory(dossier / "a.ngon.nutrigon-tmp-dossie");
    // flock ties a lock to the open file, not to the process, so this one also blocks the save
    // made below by the same process.
    const int verrou = ::open((dossier / "a.ngon.nutrigon-tmp-enCour").c_str(), O_RDONLY);
    ASSERT_GE(verrou, 0);
    ASSERT_EQ(::flock(verrou, LOCK_EX), 0);

    ASSERT_TRUE(RemplaceFichier(f, Contenu("neuf")));
    for (const char *nom : abandonnes)
        EXPECT_FALSE(fs::exists(dossier / nom)) << nom;
    for (const char *nom : autres)
        EXPECT_TRUE(fs::exists(dossier / nom)) << nom;
    ::close(verrou);
    // Through a link, the temporary files beside the file it points to are the ones removed.
    Ecrit(dossier / abandonnes[0], "z");
    fs::create_symlink(f, dossier / "lien.ngon");
    // Called directly, without a save, and through the link: it must clean beside the file that
    // the link points to. The lock is gone by now, so the file it protected is removed as well.
    RetireTemporairesPerimes(dossier / "lien.ngon");
    EXPECT_FALSE(fs::exists(dossier / abandonnes[0]));
    EXPECT_FALSE(fs::exists(dossier / "a.ngon.nutrigon-tmp-enCour")); // its lock released
}

// A child saves two contents in turn without stopping and is killed after a random delay of up to
// 20 ms, 40 times over. Whole contents of one letter make any mix or cut visible.
TEST_F(SauvegardeTest, ASaveKilledAtAnyPointLeavesTheOldOrTheNewContent) {
    // Its copy too: the file and "<file>~" each hold one whole content.
    const fs::path f = dossier / "tue.ngon";
    const fs::path copie = dossier / "tue.ngon~";
    const std::string a(300000, 'A');
    const std::string b(300000, 'B');
    Ecrit(f, a);
    // The fixed seed repeats the same delays, though the point reached in the save still depends
    // on the machine.
    std::mt19937 alea(12345);
    for (int essai = 0; essai < 40; ++essai) {
        const pid_t enfant = ::fork();
        // The loop has no end: the child leaves it only by being killed, so it does not go on into
        // the parent's checks.
        if (enfant == 0) {
            TRemplacement remplacement;
            remplacement.garderCopie = true;
            for (int i = 0;; ++i)
                RemplaceFichier(f, Contenu(i % 2 ? a : b), &remplacement);
        }
        ::usleep(std::uniform_int_distribution<int>(0, 20000)(alea));
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);
        // The child has been waited for, so nothing is writing any more while the files are read.
        const std::string lu = Lit(f);
        EXPECT_TRUE(lu == a || lu == b) << "essai " << essai << ", " << lu.size() << " octets";
        // A child killed early may not have made a first copy yet.
        if (fs::exists(copie)) {
            const std::string garde = Lit(copie);
            EXPECT_TRUE(garde == a || garde == b) << "essai " << essai << ", copie";
        }
    }
    // Whatever the kills left beside the file and its copy, the next save clears it.
    TRemplacement remplacement;
    remplacement.garderCopie = true;
    ASSERT_TRUE(RemplaceFichier(f, Contenu("fin"), &remplacement));
    // The file and its copy; on failure the names found are listed.
    EXPECT_EQ(FichiersDuDossier(), 2u) << [this] {
        std::string noms;
        for (const auto &e : fs::directory_iterator(dossier))
            noms += e.path().filename().string() + " ";
        return noms;
    }();
    EXPECT_TRUE(fs::exists(copie));
}

// Once the new content has the file's name the file is replaced: a folder that cannot be synced
// afterwards is told apart, not reported as a failed save.
TEST_F(SauvegardeTest, AFolderSyncThatFailsAfterTheRenameStillReplacesTheFile) {
    const fs::path f = dossier / "f.ngon";
    Ecrit(f, "ancien");
    TRemplacement remplacement;
    // Set to the opposite of the result expected, so that the check below proves that the save
    // wrote it.
    remplacement.dossierSynchronise = true;
    SimuleEchecSynchronisationDossier(true);
    const bool remplace = RemplaceFichier(f, Contenu("neuf"), &remplacement);
    // Switched off before the checks, because the simulated failure would otherwise apply to later
    // saves.
    SimuleEchecSynchronisationDossier(false);
    EXPECT_TRUE(remplace);
    EXPECT_FALSE(remplacement.dossierSynchronise);
    EXPECT_EQ(Lit(f), "neuf");
    EXPECT_EQ(FichiersDuDossier(), 1u);
    // The same structure is used again: the save must set the field back to true and not leave the
    // earlier false.
    ASSERT_TRUE(RemplaceFichier(f, Contenu("encore"), &remplacement));
    EXPECT_TRUE(remplacement.dossierSynchronise);
}

TEST_F(SauvegardeTest, TheCopyKeepsTheContentReplacedWithItsPermissions) {
    const fs::path f = dossier / "a.ngon";
    const fs::path copie = dossier / "a.ngon~";
    TRemplacement avecCopie;
    avecCopie.garderCopie = true;
    // A new file has nothing to keep.
    ASSERT_TRUE(RemplaceFichier(f, Contenu("un"), &avecCopie));
    // Tells the caller that no copy was made, although one was asked for.
    EXPECT_FALSE(avecCopie.copieGardee);
    EXPECT_FALSE(fs::exists(copie));
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(RemplaceFichier(f, Contenu("deux"), &avecCopie));
    EXPECT_TRUE(avecCopie.copieGardee);
    EXPECT_EQ(Lit(copie), "un");
    ASSERT_TRUE(RemplaceFichier(f, Contenu("trois"), &avecCopie));
    // The copy follows one save behind: after "un", "deux" and "trois" it holds "deux", and "un"
    // is lost.
    EXPECT_EQ(Lit(copie), "deux"); // one generation
    EXPECT_EQ(Lit(f), "trois");
    struct stat etat {};
    ASSERT_EQ(::stat(copie.c_str(), &etat), 0);
    // The mask includes the special bits as well, so the copy must have exactly the mode given to
    // the file above.
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(FichiersDuDossier(), 2u);
    // A save that fails keeps both.
    EXPECT_FALSE(RemplaceFichier(
        f, [](int) { return false; }, &avecCopie));
    EXPECT_EQ(Lit(copie), "deux");
    EXPECT_EQ(Lit(f), "trois");
    // Without asking, the copy is left alone; through a link, it lies beside the real file.
    ASSERT_TRUE(RemplaceFichier(f, Contenu("quatre")));
    EXPECT_EQ(Lit(copie), "deux");
    fs::create_directory(dossier / "liens");
    fs::create_symlink(f, dossier / "liens" / "lien.ngon");
    ASSERT_TRUE(RemplaceFichier(dossier / "liens" / "lien.ngon", Contenu("cinq"), &avecCopie));
    // The save before this one asked for no copy, so the copy goes from "deux" straight to
    // "quatre", the content just replaced.
    EXPECT_EQ(Lit(copie), "quatre");
    EXPECT_FALSE(fs::exists(dossier / "liens" / "lien.ngon~"));
}

TEST_F(SauvegardeTest, TheFingerprintTellsAFileChangedSinceTheSave) {
    const fs::path f = dossier / "a.ngon";
    TRemplacement remplacement;
    ASSERT_TRUE(RemplaceFichier(f, Contenu("vingt octets exactmt"), &remplacement));
    EXPECT_EQ(remplacement.empreinte.taille, 20);
    // The fingerprint taken by the save must equal one taken afterwards from the path, or an
    // untouched file would look changed.
    EXPECT_EQ(remplacement.empreinte, EmpreinteDuChemin(f));
    // Another program appends, or replaces the file with as many bytes: both are seen.
    const TEmpreinteFichier sauvee = remplacement.empreinte;
    std::ofstream(f, std::ios::binary | std::ios::app) << "+";
    EXPECT_NE(EmpreinteDuChemin(f), sauvee);
    ASSERT_TRUE(RemplaceFichier(f, Contenu("vingt octets exactmt"), &remplacement));
    const TEmpreinteFichier avant = remplacement.empreinte;
    ASSERT_TRUE(RemplaceFichier(f, Contenu("vingt octets exactmt")));
    // Same size and same bytes, yet a different fingerprint: it has to depend on more than the
    // length and the content.
    EXPECT_NE(EmpreinteDuChemin(f), avant);
    // A missing file gives a fingerprint that says so, which callers must test with Existe.
    EXPECT_FALSE(EmpreinteDuChemin(dossier / "absent").Existe());
}

TEST_F(SauvegardeTest, AFailureSaysWhy) {
    fs::create_directory(dossier / "dossier.ngon");
    ASSERT_EQ(::mkfifo((dossier / "tube.ngon").c_str(), 0600), 0);
    Ecrit(dossier / "simple", "x");
    // The error number is expected only where the system refused the operation; a target of the
    // wrong kind gives 0.
    const struct {
        fs::path chemin;
        TEchecFichier::Cause cause;
        int erreur;
    } cas[] = {
        {dossier / "dossier.ngon", TEchecFichier::PasUnFichier, 0},
        {dossier / "tube.ngon", TEchecFichier::PasUnFichier, 0},
        {dossier / "absent" / "f.ngon", TEchecFichier::Systeme, ENOENT},
        {dossier / "simple" / "f.ngon", TEchecFichier::Systeme, ENOTDIR},
    };
    for (const auto &c : cas) {
        // Resets the record left by the previous row. No row expects the system cause with error
        // 0, so a save that noted nothing would fail the checks.
        NoteEchecFichier(TEchecFichier::Systeme, 0);
        EXPECT_FALSE(RemplaceFichier(c.chemin, Contenu("x"))) << c.chemin;
        EXPECT_EQ(DernierEchecFichier().cause, c.cause) << c.chemin;
        EXPECT_EQ(DernierEchecFichier().erreur, c.erreur) << c.chemin;
    }
}

// A link planted by another user in a shared folder never chooses the file read or written;
// the user's own links, and links in folders no one else can write, are followed.
TEST_F(SauvegardeTest, ALinkAnotherUserPlantedInASharedFolderIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    constexpr uid_t kAutre = 65534;
    const fs::path victime = dossier / "notes.txt";
    Ecrit(victime, "mes notes");
    // A link is followed if its owner is the current user or the owner of the folder, or if the
    // folder is not writable by others. The sticky bit does not help: it stops others from
    // removing entries, not from adding them.
    const struct {
        const char *dossier;
        mode_t mode;
        uid_t proprietaireDossier;
        uid_t proprietaireLien;
        bool suivi;
    } cas[] = {
        {"collant", 01777, 0, kAutre, false},     // like /tmp
        {"ouvert", 0777, 0, kAutre, false},       // writable by all, no sticky bit
        {"groupe", 0755, 0, kAutre, true},        // no one else can put a link there
        {"le_sien", 01777, kAutre, kAutre, true}, // the folder's owner made it
        {"le_mien", 01777, 0, 0, true},           // the user's own link
    };
    for (const auto &c : cas) {
        const fs::path d = dossier / c.dossier;
        fs::create_directory(d);
        // Set apart from the creation, whose mode would be reduced by the umask.
        ASSERT_EQ(::chmod(d.c_str(), c.mode), 0);
        ASSERT_EQ(::chown(d.c_str(), c.proprietaireDossier, 0), 0);
        const fs::path lien = d / "aliments.ngon";
        fs::create_symlink(victime, lien);
        // lchown changes the owner of the link itself; chown would follow it and give away the
        // file it points to.
        ASSERT_EQ(::lchown(lien.c_str(), c.proprietaireLien, 0), 0);

        const int lecture = FichierOuvre(lien);
        EXPECT_EQ(lecture >= 0, c.suivi) << c.dossier;
        if (lecture >= 0)
            FichierFerme(lecture);
        // Reading and saving must agree on the same rule, so both are tried on each link.
        const bool ecrit = RemplaceFichier(lien, Contenu("enregistrements"));
        EXPECT_EQ(ecrit, c.suivi) << c.dossier;
        if (!c.suivi) {
            EXPECT_EQ(DernierEchecFichier().cause, TEchecFichier::LienRefuse) << c.dossier;
            // A refused save must leave the target as it was and the link in place.
            EXPECT_EQ(Lit(victime), "mes notes") << c.dossier;
            EXPECT_TRUE(fs::is_symlink(lien)) << c.dossier;
        }
        // A link that was followed had its target replaced, so the next row starts again from the
        // known text.
        Ecrit(victime, "mes notes");
    }
}

} // namespace
