// Food file records: layout, names, bit-exact values, order, damaged and truncated files.
#include "fichier/format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "systeme/fichiers.h"

namespace fs = std::filesystem;

namespace {

using Octets = std::vector<unsigned char>;

// The four floats as bit patterns, and the group byte.
struct Valeurs {
    // Kept as bit patterns, not floats, so that NaN payloads and the sign of a zero can be stated
    // and compared exactly. The four words stand in the order of the record: glucides, protides,
    // lipides, quantite.
    std::uint32_t g, p, l, q;
    std::uint8_t groupe;
};

// Lowest byte first, by shifts, so the result does not depend on the byte order of the machine
// running the test: 0x41400000 is appended as 00 00 40 41.
void AjouteMot(Octets &o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// One record as the file holds it, built byte by byte from its fields.
Octets Enregistrement(const std::string &nom20, const Valeurs &v, unsigned char bourrage = 0) {
    // The caller pads or cuts the name beforehand. A wrong length is reported but does not stop
    // the function, and the record would then no longer be 40 bytes long.
    EXPECT_EQ(nom20.size(), 20u);
    Octets o(nom20.begin(), nom20.end());
    AjouteMot(o, v.g);
    AjouteMot(o, v.p);
    AjouteMot(o, v.l);
    AjouteMot(o, v.q);
    o.push_back(v.groupe);
    // Three bytes of padding bring the record to 20 + 16 + 1 + 3 = 40 bytes, the step by which the
    // tests below walk through a file.
    o.insert(o.end(), 3, bourrage);
    return o;
}

// Takes names of at most 20 bytes: beyond that the unsigned subtraction wraps to a huge count and
// the string constructor throws.
std::string Complete(const std::string &nom) {
    return nom + std::string(20 - nom.size(), ' ');
}

TAliment_contenu Contenu(const Valeurs &v) {
    return TAliment_contenu(std::bit_cast<float>(v.g), std::bit_cast<float>(v.p),
                            std::bit_cast<float>(v.l), std::bit_cast<float>(v.q),
                            static_cast<groupe_d_aliment>(v.groupe));
}

// Compares bits because float equality would mislead both ways: a NaN differs from itself, and
// 0x80000000 (-0) equals 0x00000000.
void AttendMemesBits(const TAliment_contenu &lu, const Valeurs &v) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lu.glucides), v.g);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lu.protides), v.p);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lu.lipides), v.l);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lu.quantite), v.q);
    EXPECT_EQ(static_cast<int>(lu.groupe), static_cast<int>(v.groupe));
}

// The same bitwise comparison between two contents, given as a bool so that the loops over whole
// tables can add the food's name to the failure.
bool MemesBits(const TAliment_contenu &a, const TAliment_contenu &b) {
    return std::bit_cast<std::uint32_t>(a.glucides) == std::bit_cast<std::uint32_t>(b.glucides) &&
           std::bit_cast<std::uint32_t>(a.protides) == std::bit_cast<std::uint32_t>(b.protides) &&
           std::bit_cast<std::uint32_t>(a.lipides) == std::bit_cast<std::uint32_t>(b.lipides) &&
           std::bit_cast<std::uint32_t>(a.quantite) == std::bit_cast<std::uint32_t>(b.quantite) &&
           a.groupe == b.groupe;
}

// 0.3 and 0.2 have no exact float value, so their patterns also pin the rounding. The tests use
// this one content wherever the name or the length is what matters.
const Valeurs kPomme{0x41400000u /* 12 */, 0x3E99999Au /* 0.3 */, 0x3E4CCCCDu /* 0.2 */,
                     0x42C80000u /* 100 */, 4};

// Gives each test one file in a directory of its own, reached in two ways: as raw bytes
// (EcritOctets, LitOctets) and through the program's code (Sauve, Charge). Crossing the two checks
// writing and reading separately, so that an error made alike in both directions cannot cancel
// itself out.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "nutrigon-format-XXXXXX").string();
        // mkdtemp replaces the six X in the buffer it is given, hence the writable string; the
        // final name is read from it on the next line.
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
        chemin = (dossier / "aliments.ngon").string();
    }
    void TearDown() override {
        std::error_code ignore;
        // The overload with an error code does not throw, so a failed cleanup does not fail the
        // test. If the directory could not be created, the path is empty and nothing is removed.
        fs::remove_all(dossier, ignore);
    }

    // Opening truncates the file, so a test can call this for each of its cases in turn. The
    // stream is closed on return, which puts the bytes in place before Charge opens the file.
    void EcritOctets(const Octets &o) const {
        std::ofstream f(chemin, std::ios::binary);
        f.write(reinterpret_cast<const char *>(o.data()), static_cast<std::streamsize>(o.size()));
    }

    Octets LitOctets() const {
        std::ifstream f(chemin, std::ios::binary);
        // Stream buffer iterators skip no white space, which counts here because names are padded
        // with spaces.
        const std::vector<char> c{std::istreambuf_iterator<char>(f),
                                  std::istreambuf_iterator<char>()};
        return Octets(c.begin(), c.end());
    }

    // Saves the table the way the program does: create, write, close.
    void Sauve(const TTableau_aliments &tableau) const {
        const int h = FichierCree(chemin);
        // A failed ASSERT leaves this function but not the test that called it, which goes on with
        // whatever the file holds.
        ASSERT_GE(h, 0);
        EXPECT_TRUE(EcritTableau(tableau, h));
        // The result of the close counts as much as that of the write: the last bytes may leave
        // the buffer only then, as EchecDEcritureSignale shows.
        ASSERT_TRUE(FichierFerme(h));
    }

    // Loads the file the way the program does: length from a seek to the end, then read.
    // `annonce` replaces that length when given.
    LectureTableau Charge(TTableau_aliments &tableau,
                          std::optional<std::int64_t> annonce = std::nullopt) const {
        const int h = FichierOuvre(chemin);
        EXPECT_GE(h, 0);
        const std::int64_t longueur = FichierPositionne(h, 0, kDepuisFin);
        // The seek to the end has moved the position, so it must come back to 0 before the read.
        EXPECT_EQ(FichierPositionne(h, 0, kDepuisDebut), 0);
        // Passing a length other than the real one is how the tests imitate a file that shrank or
        // grew after it was measured.
        const LectureTableau r = LitTableau(tableau, h, annonce.value_or(longueur));
        EXPECT_TRUE(FichierFerme(h));
        return r;
    }

    fs::path dossier;
    std::string chemin;
};

// The name field is padded with spaces or cut after its twentieth byte: "Pommes de terre vapeur"
// has 22 and loses "ur". Leading spaces stay, and 0xE9 counts as one byte.
TEST_F(FormatTest, NomEcritSurVingtOctets) {
    struct Cas {
        std::string nom;
        std::string octets; // the 20 bytes in the file
    };
    const std::vector<Cas> cas = {
        {"Pomme", "Pomme" + std::string(15, ' ')},
        {"Pommes de terre vapeur", "Pommes de terre vape"},
        {"  Riz", "  Riz" + std::string(15, ' ')},
        {"Th\xE9 vert", "Th\xE9 vert" + std::string(12, ' ')},
        {"Exactement 20 octets", "Exactement 20 octets"},
        {"", std::string(20, ' ')},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Sauve({{c.nom, Contenu(kPomme)}});
        // The whole file is compared, not just the name, so a header, a trailer or a second record
        // would fail here too.
        EXPECT_EQ(LitOctets(), Enregistrement(c.octets, kPomme));
    }
}

// Reading removes trailing spaces and nothing else. Leading and inner spaces, a tab and a zero
// byte belong to the name, and a field of 20 spaces gives the empty name, which is still an entry.
TEST_F(FormatTest, NomLuSansSesEspacesFinaux) {
    struct Cas {
        std::string octets; // the 20 bytes in the file
        std::string nom;
    };
    // The names with a zero byte are built with an explicit length, as a string made from the bare
    // literal would stop before that byte.
    const std::vector<Cas> cas = {
        {"Pomme" + std::string(15, ' '), "Pomme"},
        {"  Riz" + std::string(15, ' '), "  Riz"},
        {"Pain  de   mie      ", "Pain  de   mie"},
        {std::string(20, ' '), ""},
        {"Vingt caract\xE8res ple", "Vingt caract\xE8res ple"},
        {"Riz\t" + std::string(16, ' '), "Riz\t"},
        {std::string("Nul\0", 4) + std::string(16, ' '), std::string("Nul\0", 4)},
        {std::string(19, ' ') + "x", std::string(19, ' ') + "x"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EcritOctets(Enregistrement(c.octets, kPomme));
        TTableau_aliments t;
        const LectureTableau r = Charge(t);
        EXPECT_EQ(r.enregistrements, 1);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t.begin()->first, c.nom);
        AttendMemesBits(t.begin()->second, kPomme);
    }
}

// The cut is permanent: the 23 bytes of this name come back as "Haricots verts en bo", so the full
// name no longer finds the entry after a save and a load.
TEST_F(FormatTest, NomLongRevientCoupe) {
    const std::string nom = "Haricots verts en boite";
    Sauve({{nom, Contenu(kPomme)}});
    TTableau_aliments t;
    Charge(t);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t.begin()->first, nom.substr(0, 20));
}

// Capitals come before small letters and 0xE9 after both, where a comparison of signed chars would
// put it first. A name also comes before a longer one that begins with it: "Pain", then "Pain
// complet".
TEST_F(FormatTest, OrdreDesNomsParOctetsNonSignes) {
    TTableau_aliments t;
    for (const char *nom : {"Zeste", "abricot", "Pain complet", "\xE9pinard", "poire", "Pain"})
        t.emplace(nom, Contenu(kPomme));
    Sauve(t);
    const Octets fichier = LitOctets();
    ASSERT_EQ(fichier.size(), 6u * 40);
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < fichier.size(); i += 40)
        noms.emplace_back(fichier.begin() + static_cast<std::ptrdiff_t>(i),
                          fichier.begin() + static_cast<std::ptrdiff_t>(i) + 20);
    const std::vector<std::string> attendus = {Complete("Pain"),  Complete("Pain complet"),
                                               Complete("Zeste"), Complete("abricot"),
                                               Complete("poire"), Complete("\xE9pinard")};
    EXPECT_EQ(noms, attendus);
}

// The values pass through the read and the write untouched, even those that are no quantity of
// food, and group bytes such as 200 and 255 are neither refused nor brought into range.
TEST_F(FormatTest, ValeursEtGroupeAuBitPres) {
    const std::vector<Valeurs> cas = {
        {0x00000000u, 0x80000000u, 0x00000001u, 0x00000000u, 0},   // zeros, denormal
        {0x7F800000u, 0xFF800000u, 0x7F7FFFFFu, 0x42C80000u, 6},   // infinities, FLT_MAX
        {0x7FC00000u, 0xFFC00001u, 0x7FC12345u, 0x7F800001u, 7},   // NaNs, signalling payload
        {0x3F800000u, 0xC2C80000u, 0x4B000001u, 0x3A83126Fu, 200}, // -100, 0.001
        {0xFFFFFFFFu, 0x7FFFFFFFu, 0x12345678u, 0x80000001u, 255},
    };
    Octets fichier;
    TTableau_aliments attendu;
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const std::string nom = "Aliment " + std::to_string(i);
        const Octets r = Enregistrement(Complete(nom), cas[i], 0xA5); // padding is not read
        fichier.insert(fichier.end(), r.begin(), r.end());
    }
    EcritOctets(fichier);

    TTableau_aliments t;
    const LectureTableau r = Charge(t);
    EXPECT_EQ(r.enregistrements, static_cast<int>(cas.size()));
    ASSERT_EQ(t.size(), cas.size());
    for (std::size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(i);
        AttendMemesBits(t.at("Aliment " + std::to_string(i)), cas[i]);
    }

    // Written back: the same bytes, the padding now zero.
    Sauve(t);
    // Built in index order, which is also the order of the names in the table because each index
    // has a single digit; from ten cases on, "Aliment 10" would sort before "Aliment 2".
    Octets zeros;
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const Octets e = Enregistrement(Complete("Aliment " + std::to_string(i)), cas[i]);
        zeros.insert(zeros.end(), e.begin(), e.end());
    }
    EXPECT_EQ(LitOctets(), zeros);
}

TEST_F(FormatTest, PremierDUnNomGagne) {
    const Valeurs autre{0x3F800000u, 0x40000000u, 0x40400000u, 0x40800000u, 2};
    EcritOctets([&] {
        Octets o = Enregistrement(Complete("Pain"), kPomme);
        for (const Octets &e : {Enregistrement(Complete("Beurre"), autre),
                                Enregistrement("Pain" + std::string(16, ' '), autre)})
            o.insert(o.end(), e.begin(), e.end());
        return o;
    }());
    TTableau_aliments t;
    const LectureTableau r = Charge(t);
    // The count is of records read, not of entries added: three records, of which the second
    // "Pain" adds nothing.
    EXPECT_EQ(r.enregistrements, 3);
    ASSERT_EQ(t.size(), 2u);
    AttendMemesBits(t.at("Pain"), kPomme);
    AttendMemesBits(t.at("Beurre"), autre);
}

TEST_F(FormatTest, NomsEgauxSurVingtOctetsFusionnent) {
    const Valeurs autre{0x3F800000u, 0x40000000u, 0x40400000u, 0x40800000u, 2};
    // Both names have 22 bytes and the same first 20. The table writes A before B whatever the
    // order given here, so A's record is the first in the file, and the read keeps the first of
    // two equal names.
    Sauve(
        {{"Yaourt nature entier B", Contenu(autre)}, {"Yaourt nature entier A", Contenu(kPomme)}});
    TTableau_aliments t;
    EXPECT_EQ(Charge(t).enregistrements, 2);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t.begin()->first, "Yaourt nature entier");
    AttendMemesBits(t.begin()->second, kPomme); // the name that sorted first
}

TEST_F(FormatTest, TableauNonVideAvantLecture) {
    const Valeurs autre{0x3F800000u, 0x40000000u, 0x40400000u, 0x40800000u, 2};
    EcritOctets([&] {
        Octets o = Enregistrement(Complete("Pain"), kPomme);
        const Octets e = Enregistrement(Complete("Lait"), kPomme);
        o.insert(o.end(), e.begin(), e.end());
        return o;
    }());
    // Reading adds to the table it is given without clearing it, and an entry already there wins
    // over a record of the same name. The three entries expected are Pain with its old values,
    // Equilibre untouched and Lait from the file.
    TTableau_aliments t{{"Pain", Contenu(autre)}, {"Equilibre", Contenu(autre)}};
    Charge(t);
    ASSERT_EQ(t.size(), 3u);
    AttendMemesBits(t.at("Pain"), autre);
    AttendMemesBits(t.at("Lait"), kPomme);
}

// The balanced reference given to the read ends where adding it afterwards would put it, with
// the same values: in its place, before, after or among the names, or not at all when a record
// has its name, whatever the order of the file, its fragment, or a table that had entries. The
// read's own count of the records is unchanged. Put in place by the read when the names come in
// order (nothing left to move afterwards).
TEST_F(FormatTest, ReferenceMiseEnPlaceCommeApresLaLecture) {
    // Different from the values of the records, so that a reference put in place can be told from
    // a record that happens to have its name.
    const Valeurs autre{0x3F800000u, 0x40000000u, 0x40400000u, 0x40800000u, 2};
    const TAliment_nomme reference("Equilibre", Contenu(autre));
    struct Cas {
        std::vector<std::string> noms; // the file's records, in its order
        bool fragment = false;         // and a piece of a record after them
        bool tableNonVide = false;
        // True when the table starts empty and the names strictly ascend without the reference's
        // own among them; a fragment at the end does not prevent it. "Abricot", "Pain", "Pain"
        // fails by its repeated name.
        bool placeeParLaLecture = false;
    };
    const Cas cas[] = {
        {{"Abricot", "Pain", "Riz"}, false, false, true},
        {{"Fromage", "Pain"}, false, false, true},
        {{"Abricot", "Banane"}, false, false, true},
        {{"Abricot", "Equilibre", "Pain"}, false, false, false},
        {{}, false, false, true},
        {{}, true, false, true},
        {{"Abricot", "Pain"}, true, false, true},
        {{"Riz", "Pain", "Abricot"}, false, false, false},
        {{"Abricot", "Pain", "Equilibre"}, false, false, false},
        {{"Abricot", "Pain", "Pain"}, false, false, false},
        {{"Abricot", "Pain"}, false, true, false},
    };
    for (const Cas &c : cas) {
        std::string trace;
        for (const std::string &n : c.noms)
            trace += n + " ";
        SCOPED_TRACE(trace + (c.fragment ? "+fragment" : "") + (c.tableNonVide ? "+table" : ""));
        Octets o;
        for (const std::string &n : c.noms) {
            const Octets e = Enregistrement(Complete(n), kPomme);
            o.insert(o.end(), e.begin(), e.end());
        }
        if (c.fragment)
            o.insert(o.end(), 10, 'x');
        EcritOctets(o);
        // Reads the same file into a fresh table on each call, so that the two results differ by
        // the reference alone.
        const auto lit = [&](const TAliment_nomme *aussi) {
            TTableau_aliments t;
            if (c.tableNonVide)
                t.emplace("Zeste", Contenu(kPomme));
            const int h = FichierOuvre(chemin);
            const std::int64_t longueur = FichierPositionne(h, 0, kDepuisFin);
            FichierPositionne(h, 0, kDepuisDebut);
            const LectureTableau r = LitTableau(t, h, longueur, aussi);
            FichierFerme(h);
            return std::make_pair(std::move(t), r);
        };
        auto [avec, lectureAvec] = lit(&reference);
        auto [sans, lectureSans] = lit(nullptr);
        EXPECT_EQ(avec.contains(reference.first) &&
                      MemesBits(avec.at(reference.first), reference.second),
                  c.placeeParLaLecture);
        // Then as the program adds it.
        avec.emplace(reference);
        // emplace leaves an existing key alone. It therefore adds the reference here, and does
        // nothing to a table where the read, or a record of that name, has already put one.
        sans.emplace(reference);
        ASSERT_EQ(avec.size(), sans.size());
        for (auto a = avec.begin(), b = sans.begin(); a != avec.end(); ++a, ++b) {
            EXPECT_EQ(a->first, b->first);
            EXPECT_TRUE(MemesBits(a->second, b->second)) << a->first;
        }
        EXPECT_EQ(lectureAvec.enregistrements, lectureSans.enregistrements);
        EXPECT_EQ(lectureAvec.fragment, lectureSans.fragment);
        EXPECT_EQ(lectureAvec.examinee, lectureSans.examinee);
        EXPECT_EQ(lectureAvec.examen.aliments, lectureSans.examen.aliments);
        EXPECT_EQ(lectureAvec.examen.tropCourt, lectureSans.examen.tropCourt);
        // Too short means that nothing at all came of a file that held something: no record, a
        // fragment, and a table empty from the start. An empty file does not count as one.
        EXPECT_EQ(lectureAvec.examen.tropCourt, c.noms.empty() && c.fragment && !c.tableNonVide);
    }
}

// An empty table still creates its file, of zero bytes, and reading that back is a normal end:
// neither a fragment nor an interruption.
TEST_F(FormatTest, FichierVideEtTableauVide) {
    Sauve({});
    EXPECT_TRUE(fs::exists(chemin));
    EXPECT_EQ(fs::file_size(chemin), 0u);
    TTableau_aliments t;
    const LectureTableau r = Charge(t);
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(r.enregistrements, 0);
    EXPECT_FALSE(r.fragment);
    EXPECT_FALSE(r.interrompue);
}

// The file holds `reels` bytes (whole records, then what is left of one); the reader is told
// `annonce` bytes.
TEST_F(FormatTest, LongueursEntieresFragmentsEtAnnoncesFausses) {
    // The two flags are independent. fragment says that the bytes read end inside a record;
    // interrompue says that the file ended before the length told. With 97 bytes told as 100 both
    // hold: two records, 17 bytes left over, 3 missing.
    struct Cas {
        std::int64_t reels;
        std::int64_t annonce;
        int enregistrements;
        bool fragment;
        bool interrompue;
    };
    // A length of zero or less reads nothing and is no error, and the largest 64-bit length must
    // neither overflow a sum nor set the size of anything: the read ends where the file does.
    const std::vector<Cas> cas = {
        {120, 120, 3, false, false},
        {97, 97, 2, true, false},
        {39, 39, 0, true, false},
        {1, 1, 0, true, false},
        {120, 80, 2, false, false},  // told less: reads only that
        {120, 97, 2, true, false},   // told less, not on a record boundary
        {120, 1120, 3, false, true}, // told more
        {120, 137, 3, false, true},  // told of a fragment the file lacks
        {97, 1097, 2, true, true},   // told more, the fragment met in a record read
        {97, 100, 2, true, true},
        {120, std::numeric_limits<std::int64_t>::max(), 3, false, true},
        {120, 0, 0, false, false},
        {120, -40, 0, false, false},
        {0, 40, 0, false, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.reels << " bytes, told " << c.annonce);
        Octets o;
        // Builds whole records until they cover the length wanted, then cuts: for 97 bytes, three
        // records of 40 brought down from 120.
        for (int i = 0; o.size() < static_cast<std::size_t>(c.reels); ++i) {
            const Octets e = Enregistrement(Complete("Aliment " + std::to_string(i)), kPomme);
            o.insert(o.end(), e.begin(), e.end());
        }
        o.resize(static_cast<std::size_t>(c.reels));
        EcritOctets(o);
        TTableau_aliments t;
        const LectureTableau r = Charge(t, c.annonce);
        EXPECT_EQ(r.enregistrements, c.enregistrements);
        EXPECT_EQ(t.size(), static_cast<std::size_t>(c.enregistrements));
        EXPECT_EQ(r.fragment, c.fragment);
        EXPECT_EQ(r.interrompue, c.interrompue);
    }
}

// Random lengths and bytes, some records full of spaces, NaNs and duplicate names. The reader
// must end and agree with a table built here straight from the bytes.
TEST_F(FormatTest, OctetsAleatoires) {
    // A fixed seed, so that a failing round comes back the same on the next run.
    std::mt19937 alea(20240611);
    for (int tour = 0; tour < 300; ++tour) {
        const std::size_t taille = alea() % 2000;
        Octets o(taille);
        for (auto &b : o) {
            const unsigned tirage = alea() % 8;
            // Of eight draws, two give a space, one 0xFF, one 'a' and four any byte. Spaces
            // exercise the trimming of names, and four 0xFF in a row make a NaN.
            b = tirage < 2 ? ' ' : tirage == 2 ? 0xFF : tirage == 3 ? 'a' : alea() & 0xFF;
        }
        EcritOctets(o);
        const auto reels = static_cast<std::int64_t>(taille);
        // Three lengths are told: the true one, one 1 to 100 bytes too long, and one from 0 to the
        // true size. The + 1 in the last also keeps the modulo from being by zero when the file is
        // empty.
        const std::int64_t annonces[] = {reels, reels + 1 + static_cast<std::int64_t>(alea() % 100),
                                         static_cast<std::int64_t>(alea() % (taille + 1))};
        for (std::int64_t annonce : annonces) {
            SCOPED_TRACE(testing::Message()
                         << "round " << tour << ", " << taille << " bytes, told " << annonce);
            TTableau_aliments attendu;
            const std::int64_t entiers = std::min(reels, annonce) / 40;
            for (std::int64_t i = 0; i < entiers; ++i) {
                const auto debut = o.begin() + i * 40;
                std::string nom(debut, debut + 20);
                while (!nom.empty() && nom.back() == ' ')
                    nom.pop_back();
                Valeurs v{};
                // Rebuilds each word from its highest byte down, the reverse of AjouteMot: 00 00
                // 40 41 gives back 0x41400000. The values start at zero, as the shifts need.
                std::uint32_t *mots[] = {&v.g, &v.p, &v.l, &v.q};
                for (int m = 0; m < 4; ++m)
                    for (int k = 3; k >= 0; --k)
                        *mots[m] = (*mots[m] << 8) | debut[20 + 4 * m + k];
                v.groupe = debut[36];
                // emplace keeps the first of two equal names, the rule that PremierDUnNomGagne
                // expects of the reader.
                attendu.emplace(nom, Contenu(v));
            }

            TTableau_aliments t;
            const LectureTableau r = Charge(t, annonce);
            EXPECT_EQ(r.enregistrements, entiers);
            EXPECT_EQ(r.interrompue, annonce > reels);
            EXPECT_EQ(r.fragment, std::min(reels, annonce) % 40 != 0);
            // Must stop the test on a difference: the loop below advances both iterators but
            // checks the end of one.
            ASSERT_EQ(t.size(), attendu.size());
            for (auto a = attendu.begin(), b = t.begin(); a != attendu.end(); ++a, ++b) {
                EXPECT_EQ(a->first, b->first);
                EXPECT_TRUE(MemesBits(a->second, b->second)) << a->first;
            }
        }
    }
}

// Enough records that they straddle many refills and flushes of the handle's buffer.
TEST_F(FormatTest, CentMilleEnregistrementsAllerRetour) {
    std::mt19937 alea(7);
    TTableau_aliments t;
    // Loops on the size of the table rather than a count of draws, since short random names repeat
    // and a repeat adds nothing.
    while (t.size() < 100000) {
        // At most 20 bytes, each from 33 to 252, hence without a space: neither the cut nor the
        // trimming can change a name, and the table read must equal the one written.
        std::string nom(1 + alea() % 20, ' ');
        for (char &c : nom)
            c = static_cast<char>('!' + alea() % 220);
        const Valeurs v{static_cast<std::uint32_t>(alea()), static_cast<std::uint32_t>(alea()),
                        static_cast<std::uint32_t>(alea()), static_cast<std::uint32_t>(alea()),
                        static_cast<std::uint8_t>(alea())};
        t.emplace(nom, Contenu(v));
    }
    Sauve(t);
    EXPECT_EQ(fs::file_size(chemin), 100000u * 40);
    TTableau_aliments relu;
    const LectureTableau r = Charge(relu);
    EXPECT_EQ(r.enregistrements, 100000);
    EXPECT_FALSE(r.fragment);
    EXPECT_FALSE(r.interrompue);
    ASSERT_EQ(relu.size(), t.size());
    for (auto a = t.begin(), b = relu.begin(); a != t.end(); ++a, ++b) {
        // Stops at the first difference, which would otherwise be reported up to 100000 times.
        ASSERT_EQ(a->first, b->first);
        ASSERT_TRUE(MemesBits(a->second, b->second)) << a->first;
    }
}

// A primitive that records what it is asked, and hands out at most `permis` bytes in total.
struct Espion {
    // Static, because Transfert is handed over as a bare function with no object to hold its
    // state. The values outlive a case, so each case resets them first.
    static inline std::vector<int> demandes;
    static inline std::string recus;
    static inline int permis = 0;
    static int Transfert(int, void *tampon, int nombre) {
        demandes.push_back(nombre);
        // Gives a short count once the allowance runs out, then 0, as a full disk would.
        const int n = std::max(0, std::min(nombre, permis));
        permis -= n;
        recus.append(static_cast<const char *>(tampon), static_cast<std::size_t>(n));
        return n;
    }
};

// The second request is made even when the first fell short: with 27 bytes allowed the calls give
// 20 and 7, and the result is their sum. The name is padded to 20 bytes in the object itself,
// whether or not the transfer succeeds.
TEST(FormatTransfert, DeuxAppelsDeVingtOctetsEtNomCompleteSurPlace) {
    struct Cas {
        int permis;
        int retour;
    };
    for (const Cas &c : {Cas{1000, 40}, Cas{27, 27}, Cas{0, 0}}) {
        SCOPED_TRACE(c.permis);
        Espion::demandes.clear();
        Espion::recus.clear();
        Espion::permis = c.permis;
        TAliment a("Brocoli", 1, 2, 3, 4, cuidites);
        EXPECT_EQ(TransfereAliment(Espion::Transfert, a, 3), c.retour);
        EXPECT_EQ(Espion::demandes, (std::vector<int>{20, 20}));
        EXPECT_EQ(a.Nom(), Complete("Brocoli"));
        const Octets attendu = Enregistrement(
            Complete("Brocoli"), {0x3F800000u, 0x40000000u, 0x40400000u, 0x40800000u, cuidites});
        // What got through must be the exact beginning of the record, zero padding included when
        // the 40 bytes pass.
        EXPECT_EQ(Espion::recus, std::string(attendu.begin(), attendu.begin() + c.retour));
    }
}

// The descriptor vanishes under the handle: small tables fail at the close, large ones as soon
// as the buffer fills.
TEST_F(FormatTest, EchecDEcritureSignale) {
    struct Cas {
        int nombre;
        bool echecPendantLEcriture;
    };
    for (const Cas &c : {Cas{10, false}, Cas{20000, true}}) {
        const int nombre = c.nombre;
        SCOPED_TRACE(nombre);
        TTableau_aliments t;
        for (int i = 0; i < nombre; ++i)
            t.emplace("Aliment " + std::to_string(i), Contenu(kPomme));
        const int h = FichierCree(chemin);
        ASSERT_GE(h, 0);
        // Closes the descriptor behind the back of the buffering, which still takes the handle as
        // open. No file may be opened between here and FichierFerme, as the system could give it
        // the same number and the writes would then succeed.
        ASSERT_EQ(::close(h), 0);
        const bool ecrit = EcritTableau(t, h);
        // Ten records are 400 bytes and can wait in the buffer, so the result of their write is
        // not checked; 20000 are 800000 bytes and must be flushed on the way.
        if (c.echecPendantLEcriture) {
            EXPECT_FALSE(ecrit);
        }
        // The close fails in both cases. A caller that looked at EcritTableau alone could take a
        // small table for saved when none of it had reached the file.
        EXPECT_FALSE(FichierFerme(h));
    }
}

} // namespace
