// File handles: opening only regular files, buffered reads and writes, seeks, write errors.
#include "systeme/fichiers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Drives the file functions with real files in a temporary folder that is made for each test and
// removed after it. Most tests write through one route and look at the result through another, a
// handle on one side and a plain stream on the other, so that an error shared by writing and
// reading can't hide. Contents come from a seeded generator and repeat from run to run. Tests that
// could block on a pipe hold an alarm guard, and those that break a descriptor or cap the file
// size check whether the failure shows at a write or at the close.
class FichiersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, and the folder's real
        // name is known only after the call. If it fails, the assertion leaves before dossier is
        // set, and GoogleTest skips the test body.
        std::string modele = (fs::temp_directory_path() / "nutrigon-fichiers-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
    }
    void TearDown() override {
        // With an error code remove_all doesn't throw, so a folder that can't be removed doesn't
        // fail the test.
        std::error_code ignore;
        fs::remove_all(dossier, ignore);
    }

    std::string Chemin(const std::string &nom) const { return (dossier / nom).string(); }

    // Reads through a standard stream, apart from the functions under test. A file that can't be
    // opened gives an empty vector, just as an empty file does.
    static std::vector<char> Contenu(const std::string &chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    static void Ecrit(const std::string &chemin, const std::vector<char> &octets) {
        // Replaces what the file held. The stream closes on return, so the bytes are in the file
        // before the caller opens it.
        std::ofstream f(chemin, std::ios::binary);
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    }

    // The standard fixes mt19937's output, so a seed gives the same bytes on every platform.
    // Irregular bytes make a piece that is lost, repeated or shifted show up in a comparison.
    static std::vector<char> Motif(std::size_t taille, unsigned graine) {
        std::mt19937 alea(graine);
        std::vector<char> octets(taille);
        for (char &c : octets)
            c = static_cast<char>(alea() & 0xFF);
        return octets;
    }

    fs::path dossier;
};

// An open that blocked would stop the whole run: a pending alarm ends the process instead.
struct GardeBlocage {
    // After 20 seconds SIGALRM ends the process by its default action. The destructor cancels the
    // alarm, or it would kill a later test.
    GardeBlocage() { ::alarm(20); }
    ~GardeBlocage() { ::alarm(0); }
};

TEST_F(FichiersTest, OuvreRefuseCeQuiNEstPasUnFichierOrdinaire) {
    fs::create_directory(Chemin("dossier"));
    // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever.
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0600), 0);
    Ecrit(Chemin("present"), {'a'});

    struct Cas {
        std::string chemin;
        int mode;
    };
    // The existing file with mode 1 is here for the mode alone: the same file opens after the
    // loop.
    const std::vector<Cas> cas = {
        {Chemin("absent"), kFichierLecture},
        {Chemin("dossier"), kFichierLecture},
        {Chemin("tube"), kFichierLecture},
        {"/dev/null", kFichierLecture},
        {"", kFichierLecture},
        {Chemin("present"), 1},
        {Chemin("absent/sous"), kFichierLecture},
    };
    GardeBlocage garde;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(FichierOuvre(c.chemin, c.mode), -1);
    }
    const int h = FichierOuvre(Chemin("present"));
    EXPECT_GE(h, 0);
    EXPECT_TRUE(FichierFerme(h));
}

TEST_F(FichiersTest, CreeRefuseCeQuiNEstPasUnFichierOrdinaire) {
    fs::create_directory(Chemin("dossier"));
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0600), 0);
    GardeBlocage garde;
    // No process reads the pipe, so a blocking open for writing would wait as well.
    for (const std::string &chemin :
         {Chemin("dossier"), Chemin("tube"), Chemin("absent/sous"), std::string()}) {
        SCOPED_TRACE(chemin);
        EXPECT_EQ(FichierCree(chemin), -1);
    }
    // A refused creation must leave the pipe in place, not put a regular file there.
    EXPECT_TRUE(fs::is_fifo(Chemin("tube")));
}

TEST_F(FichiersTest, CreeRemplaceUnFichierExistant) {
    Ecrit(Chemin("f"), Motif(1000, 1));
    const int h = FichierCree(Chemin("f"));
    ASSERT_GE(h, 0);
    // The end is at 0 before anything is written: the creation itself emptied the 1000 old bytes.
    // Otherwise 997 of them would follow "abc".
    EXPECT_EQ(FichierPositionne(h, 0, kDepuisFin), 0);
    EXPECT_EQ(FichierEcrit(h, "abc", 3), 3);
    EXPECT_TRUE(FichierFerme(h));
    EXPECT_EQ(Contenu(Chemin("f")), (std::vector<char>{'a', 'b', 'c'}));
}

// Transfers of every size around the buffer's, so that pieces straddle its refills and flushes.
TEST_F(FichiersTest, AllerRetourParMorceauxDeToutesTailles) {
    // One pass makes 535,966 bytes, which is 11,678 more than eight blocks of 65,536. Each of the
    // three passes thus starts at another offset within a block.
    const std::vector<int> tailles = {1,     7,     20, 40,     4095,   4096, 65535,
                                      65536, 65537, 20, 131072, 200003, 3,    1};
    std::size_t total = 0;
    for (int t : tailles)
        total += static_cast<std::size_t>(t);
    const std::vector<char> donnees = Motif(3 * total, 7);

    const int e = FichierCree(Chemin("f"));
    ASSERT_GE(e, 0);
    std::size_t ecrits = 0;
    for (int tour = 0; tour < 3; ++tour)
        for (int t : tailles) {
            // A short count must stop the test here, since the next piece starts where this one is
            // assumed to end.
            ASSERT_EQ(FichierEcrit(e, donnees.data() + ecrits, t), t);
            ecrits += static_cast<std::size_t>(t);
        }
    // Bytes may wait in the buffer until the close, so the file is compared only after it.
    ASSERT_TRUE(FichierFerme(e));
    ASSERT_EQ(Contenu(Chemin("f")), donnees);

    // Read back with the sizes in the reverse order, so the pieces fall elsewhere.
    const int l = FichierOuvre(Chemin("f"));
    ASSERT_GE(l, 0);
    std::vector<char> relus(donnees.size());
    std::size_t lus = 0;
    for (int tour = 0; tour < 3; ++tour)
        for (auto it = tailles.rbegin(); it != tailles.rend(); ++it) {
            // A read gives the full count even when the piece is longer than what the buffer
            // holds, as long as the file has the bytes.
            ASSERT_EQ(FichierLit(l, relus.data() + lus, *it), *it);
            lus += static_cast<std::size_t>(*it);
        }
    char octet;
    // The end of the file reads as 0 bytes, not as an error value.
    EXPECT_EQ(FichierLit(l, &octet, 1), 0);
    EXPECT_TRUE(FichierFerme(l));
    EXPECT_EQ(relus, donnees);
}

TEST_F(FichiersTest, LectureCourteEnFinDeFichier) {
    const std::vector<char> donnees = Motif(100003, 3);
    Ecrit(Chemin("f"), donnees);
    const int h = FichierOuvre(Chemin("f"));
    ASSERT_GE(h, 0);
    // The 500 spare bytes keep the second read, which asks for more than the file has left, inside
    // the vector.
    std::vector<char> relus(donnees.size() + 500);
    EXPECT_EQ(FichierLit(h, relus.data(), 100000), 100000);
    // 100,003 - 100,000 leaves 3 bytes: a short count, then 0. The last read must not touch the
    // start of relus, which is compared afterwards.
    EXPECT_EQ(FichierLit(h, relus.data() + 100000, 500), 3);
    EXPECT_EQ(FichierLit(h, relus.data(), 500), 0);
    relus.resize(donnees.size());
    EXPECT_EQ(relus, donnees);
    EXPECT_TRUE(FichierFerme(h));
}

TEST_F(FichiersTest, PositionnementEnLectureOublieLeTampon) {
    const std::vector<char> donnees = Motif(300000, 4);
    Ecrit(Chemin("f"), donnees);
    const int h = FichierOuvre(Chemin("f"));
    ASSERT_GE(h, 0);
    // A seek returns the new position from the start, so going to the end gives the size.
    EXPECT_EQ(FichierPositionne(h, 0, kDepuisFin), 300000);
    EXPECT_EQ(FichierPositionne(h, 0, kDepuisDebut), 0);

    struct Cas {
        std::int64_t decalage;
        int origine;
        std::int64_t position;
    };
    // The targets lie ahead, near the end, behind and far ahead of byte 120, where the first read
    // stops. From the end, 300,000 - 40 = 299,960, and the 40 bytes read there reach the last one
    // exactly.
    for (const Cas &c : {Cas{12345, kDepuisDebut, 12345}, Cas{-40, kDepuisFin, 299960},
                         Cas{7, kDepuisDebut, 7}, Cas{200000, kDepuisDebut, 200000}}) {
        char octets[40];
        // Puts each case in the same state. If the seek kept the old buffer, the second read would
        // go on from byte 120.
        ASSERT_EQ(FichierPositionne(h, 100, kDepuisDebut), 100);
        ASSERT_EQ(FichierLit(h, octets, 20), 20); // fills the buffer past the next position
        ASSERT_EQ(FichierPositionne(h, c.decalage, c.origine), c.position);
        ASSERT_EQ(FichierLit(h, octets, 40), 40);
        EXPECT_TRUE(std::equal(octets, octets + 40, donnees.begin() + c.position))
            << "at " << c.position;
    }
    // An unknown origin and a target before the start are both refused with -1.
    EXPECT_EQ(FichierPositionne(h, 0, 1), -1);
    EXPECT_EQ(FichierPositionne(h, -1, kDepuisDebut), -1);
    EXPECT_TRUE(FichierFerme(h));
}

TEST_F(FichiersTest, PositionnementEnEcritureVideLeTampon) {
    const int h = FichierCree(Chemin("f"));
    ASSERT_GE(h, 0);
    EXPECT_EQ(FichierEcrit(h, "0123456789", 10), 10);
    // The ten bytes may still be in the buffer, yet the end must count them.
    EXPECT_EQ(FichierPositionne(h, 0, kDepuisFin), 10);
    EXPECT_EQ(FichierPositionne(h, 2, kDepuisDebut), 2);
    EXPECT_EQ(FichierEcrit(h, "ab", 2), 2);
    EXPECT_TRUE(FichierFerme(h));
    // "ab" replaces bytes 2 and 3 in place; the seek back cuts nothing after them.
    const std::string attendu = "01ab456789";
    EXPECT_EQ(Contenu(Chemin("f")), std::vector<char>(attendu.begin(), attendu.end()));
}

TEST_F(FichiersTest, HandleInconnuOuDansLeMauvaisSens) {
    Ecrit(Chemin("f"), Motif(100, 5));
    const int lecture = FichierOuvre(Chemin("f"));
    const int ecriture = FichierCree(Chemin("g"));
    ASSERT_GE(lecture, 0);
    ASSERT_GE(ecriture, 0);
    const int ferme = FichierOuvre(Chemin("f"));
    // Nothing is opened after this close, so the number stays that of a closed handle in the loop
    // below.
    ASSERT_TRUE(FichierFerme(ferme));

    char octets[10] = {};
    // Standard output is open but is not one of ours: nothing may reach it.
    for (int h : {-1, -1000, STDOUT_FILENO, 1 << 30, ferme}) {
        SCOPED_TRACE(h);
        // Reads and writes report a bad handle as 0 bytes, a seek as -1 and a close as false.
        EXPECT_EQ(FichierLit(h, octets, 10), 0);
        EXPECT_EQ(FichierEcrit(h, octets, 10), 0);
        EXPECT_EQ(FichierPositionne(h, 0, kDepuisFin), -1);
        EXPECT_FALSE(FichierFerme(h));
    }
    // A transfer in the wrong direction, of no or negative size, or into a null buffer moves
    // nothing and doesn't spoil the handle: both closes below succeed.
    EXPECT_EQ(FichierEcrit(lecture, octets, 10), 0);
    EXPECT_EQ(FichierLit(ecriture, octets, 10), 0);
    EXPECT_EQ(FichierLit(lecture, octets, 0), 0);
    EXPECT_EQ(FichierLit(lecture, octets, -5), 0);
    EXPECT_EQ(FichierLit(lecture, nullptr, 10), 0);
    EXPECT_EQ(FichierEcrit(ecriture, octets, -5), 0);
    EXPECT_TRUE(FichierFerme(lecture));
    EXPECT_TRUE(FichierFerme(ecriture));
    // The refused writes must not leave bytes that the close would then flush.
    EXPECT_EQ(fs::file_size(Chemin("g")), 0u);
}

// The descriptor vanishes under the handle: the bytes still buffered cannot be written.
TEST_F(FichiersTest, EchecDEcritureSignaleALaFermeture) {
    const int h = FichierCree(Chemin("f"));
    ASSERT_GE(h, 0);
    // The write succeeds because six bytes only reach the buffer.
    EXPECT_EQ(FichierEcrit(h, "abcdef", 6), 6);
    // The handle's number is the descriptor itself, so the test can close it directly. The flush
    // then fails, and FichierFerme is the one place left to report it.
    ASSERT_EQ(::close(h), 0);
    EXPECT_FALSE(FichierFerme(h));
}

TEST_F(FichiersTest, EchecDEcritureCollant) {
    const int h = FichierCree(Chemin("f"));
    ASSERT_GE(h, 0);
    ASSERT_EQ(::close(h), 0);
    const std::vector<char> donnees = Motif(1000, 6);
    int acceptes = 0;
    for (int i = 0; i < 200; ++i)
        acceptes += FichierEcrit(h, donnees.data(), 1000);
    // The first pieces may be accepted into the buffer. 200 pieces of 1000 bytes overfill it, so a
    // flush fails within the loop and the total stays below 200,000.
    EXPECT_LT(acceptes, 200000);
    // Sticky: nothing more is accepted.
    EXPECT_EQ(FichierEcrit(h, donnees.data(), 10), 0);
    EXPECT_FALSE(FichierFerme(h));
}

// A file size limit makes write() fail part way (EFBIG once SIGXFSZ is ignored). Runs in a child
// so the limit stays there; the child reports through its exit code.
TEST_F(FichiersTest, EchecDEcritureSurLimiteDeTaille) {
    struct Cas {
        int morceaux;      // of 100 bytes, against a limit of 10,000 bytes
        bool echecEnCours; // the failure shows before the close
    };
    // 9,000 bytes fit under the limit. 15,000 exceed it but stay buffered until the close, which
    // fails. 500,000 force flushes on the way, so a write already comes up short.
    for (const Cas &c : {Cas{90, false}, Cas{150, false}, Cas{5000, true}}) {
        SCOPED_TRACE(c.morceaux);
        const std::string chemin = Chemin("limite" + std::to_string(c.morceaux));
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // By default SIGXFSZ would kill the child before write() could return its error.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{10000, 10000};
            if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
                ::_exit(100);
            // From here the child leaves through _exit only, so it neither runs TearDown on the
            // shared folder nor flushes output copied from the parent.
            const int h = FichierCree(chemin);
            if (h < 0)
                ::_exit(101);
            char octets[100] = {};
            bool court = false;
            // After the first short count the || skips the remaining writes.
            for (int i = 0; i < c.morceaux; ++i)
                court = court || FichierEcrit(h, octets, 100) != 100;
            // Bit 1 of the exit code means a short write, bit 4 a close that succeeded: the three
            // cases give 4, 0 and 1. Codes 100 and 101, for a failed setup, are caught by the
            // check below 8.
            const bool ferme = FichierFerme(h);
            ::_exit((court ? 1 : 0) | (ferme ? 4 : 0));
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        // False when a signal ended the child, in which case there is no exit code to read.
        ASSERT_TRUE(WIFEXITED(statut));
        const int code = WEXITSTATUS(statut);
        const bool depasse = c.morceaux * 100 > 10000;
        EXPECT_EQ((code & 1) != 0, c.echecEnCours);
        EXPECT_EQ((code & 4) != 0, !depasse) << "close must fail exactly when the limit is hit";
        EXPECT_LT(code, 8);
    }
}

} // namespace

namespace {

// A whole file read at once: what it holds up to the limit, and without waiting on a pipe.
TEST_F(FichiersTest, LitFichierEntierLitJusquALaLimiteSansAttendreUnTube) {
    const GardeBlocage garde;
    const std::vector<char> octets = Motif(70000, 7); // more than one buffer of reading
    Ecrit(Chemin("plein"), octets);
    Ecrit(Chemin("vide"), {});
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(Chemin("dossier").c_str(), 0700), 0);
    // The limit is inclusive: 70,000 bytes pass with a maximum of 70,000, while 69,999 gives
    // TropGrand and no bytes at all, not a truncated content. An empty file counts as read, unlike
    // an absent one.
    const struct {
        const char *nom;
        std::size_t maximum;
        TContenuFichier::Etat etat;
        std::size_t taille;
    } cas[] = {
        {"plein", 70000, TContenuFichier::Lu, 70000},
        {"plein", 69999, TContenuFichier::TropGrand, 0},
        {"vide", 10, TContenuFichier::Lu, 0},
        {"tube", 10, TContenuFichier::PasUnFichier, 0},
        {"dossier", 10, TContenuFichier::PasUnFichier, 0},
        {"absent", 10, TContenuFichier::Illisible, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.maximum));
        const TContenuFichier lu = LitFichierEntier(Chemin(c.nom), c.maximum);
        EXPECT_EQ(lu.etat, c.etat);
        EXPECT_EQ(lu.octets.size(), c.taille);
        if (c.etat == TContenuFichier::Lu && c.taille > 0) {
            EXPECT_TRUE(std::equal(lu.octets.begin(), lu.octets.end(), octets.begin()));
        }
    }
    // The system's error code is kept, so a caller can tell why the file was unreadable.
    EXPECT_EQ(LitFichierEntier(Chemin("absent"), 10).erreur, ENOENT);
}

} // namespace

namespace {

// The program keeps the user's files only in a folder of the user's own, never in a system one.
TEST_F(FichiersTest, DossierPersonnelInscriptibleRefuseLesDossiersDuSysteme) {
    Ecrit(Chemin("fichier"), {'x'});
    const std::string propre = dossier.string();
    // The folder must exist, be a folder and have an absolute path; a trailing slash changes
    // nothing.
    const struct {
        std::string dossier;
        bool convient;
    } cas[] = {
        {propre, true},
        {propre + "/", true},
        {"/usr/bin", false}, // an installed program's folder, even where root may write
        {"/usr/bin/", false},
        {Chemin("absent"), false},
        {Chemin("fichier"), false},
        {"relatif", false},
        {"", false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(DossierPersonnelInscriptible(c.dossier), c.convient) << c.dossier;
    // Another user's folder, even one this user may write (root can give one away).
    if (::geteuid() == 0) {
        // Giving a folder away normally takes root, hence the condition. Root can write there
        // whatever the mode, so the refusal must come from the owner.
        ASSERT_EQ(::mkdir(Chemin("autrui").c_str(), 0777), 0);
        ASSERT_EQ(::chown(Chemin("autrui").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(DossierPersonnelInscriptible(Chemin("autrui")));
    }
}

} // namespace
