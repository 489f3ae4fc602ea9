// Telling a food table from a file of another kind: the program's own tables and a table with a
// few odd records are tables; a CSV, a meal file and random bytes are not.
#include "fichier/examen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "fichier/format.h"
#include "systeme/fichiers.h"

namespace {

struct Lu {
    TTableau_aliments table;
    bool fragment = false;
};

Lu LitFichierAliments(const std::string &chemin) {
    Lu lu;
    const int handle = FichierOuvre(chemin);
    EXPECT_GE(handle, 0) << chemin;
    const std::int64_t longueur = FichierPositionne(handle, 0, kDepuisFin);
    FichierPositionne(handle, 0, kDepuisDebut);
    lu.fragment = LitTableau(lu.table, handle, longueur).fragment;
    FichierFerme(handle);
    return lu;
}

std::string Source(const char *nom) {
    return std::string(NUTRIGON_SOURCES) + "/" + nom;
}

TEST(ExamenTableau, TheProgramsOwnTablesAreTables) {
    for (const char *nom : {"data/aliments-courants-fr.ngon", "data/aliments-courants-en.ngon"}) {
        const Lu lu = LitFichierAliments(Source(nom));
        const TExamenTableau examen = ExamineTableau(lu.table, lu.fragment);
        EXPECT_GT(examen.aliments, 400) << nom;
        EXPECT_EQ(examen.douteux, 0) << nom;
        EXPECT_FALSE(examen.PasUnTableau()) << nom;
    }
}

TEST(ExamenTableau, ACsvRenamedIsNotATable) {
    const Lu lu = LitFichierAliments(Source("data/aliments-courants.csv"));
    const TExamenTableau examen = ExamineTableau(lu.table, lu.fragment);
    EXPECT_TRUE(examen.PasUnTableau());
    EXPECT_GT(examen.controles, 0);
    EXPECT_GT(examen.valeurs, 0);
    EXPECT_GT(examen.douteux * 2, examen.aliments);
}

TEST(ExamenTableau, AnOddTableWithAFewOddRecordsIsATable) {
    TTableau_aliments table;
    for (int i = 0; i < 10; ++i)
        table["Aliment " + std::to_string(i)] = {10.0f * i, 5, 2, 100, feculents};
    // Odd, but a table: zero quantities of nothing, the whole 100 g in one nutrient, odd names.
    table["Vide"] = {0, 0, 0, 0, tous_les_groupes};
    table["Sucre"] = {100, 0, 0, 100, sucres};
    table["Huile"] = {0, 0, 100.5f, 100, corps_gras};
    table["  Espaces"] = {1, 1, 1, 100, crudites};
    // And a few records that no food has.
    table["Tab\tulation"] = {1, 1, 1, 100, crudites};
    table["NaN"] = {std::nanf(""), 1, 1, 100, crudites};
    table["Moins"] = {-1, 1, 1, 100, crudites};
    table["Trop"] = {80, 30, 10, 100, crudites};
    table["Groupe"] = {1, 1, 1, 100, static_cast<groupe_d_aliment>(200)};
    const TExamenTableau examen = ExamineTableau(table, false);
    EXPECT_EQ(examen.douteux, 5);
    EXPECT_EQ(examen.controles, 1);
    EXPECT_EQ(examen.valeurs, 3);
    EXPECT_EQ(examen.groupes, 1);
    EXPECT_FALSE(examen.PasUnTableau());
    // Most records like those: not a table.
    for (int i = 0; i < 12; ++i)
        table["Trop " + std::to_string(i)] = {std::numeric_limits<float>::infinity(), 1, 1, 100,
                                              crudites};
    EXPECT_TRUE(ExamineTableau(table, false).PasUnTableau());
}

TEST(ExamenTableau, ShortAndEmptyFiles) {
    // Shorter than one record (a small meal file): nothing read, a fragment.
    EXPECT_TRUE(ExamineTableau({}, true).PasUnTableau());
    // An empty file is an empty table.
    EXPECT_FALSE(ExamineTableau({}, false).PasUnTableau());
}

TEST(ExamenTableau, RandomBytesAreNotATable) {
    std::mt19937 hasard(27);
    TTableau_aliments table;
    for (int i = 0; i < 200; ++i) {
        std::string nom(20, ' ');
        for (char &c : nom)
            c = static_cast<char>(hasard());
        TAliment_contenu c;
        for (float *v : {&c.glucides, &c.protides, &c.lipides, &c.quantite}) {
            const std::uint32_t bits = hasard();
            std::memcpy(v, &bits, 4);
        }
        c.groupe = static_cast<groupe_d_aliment>(hasard() & 0xFF);
        table[nom] = c;
    }
    EXPECT_TRUE(ExamineTableau(table, false).PasUnTableau());
}

void ExpectMemeExamen(const TExamenTableau &a, const TExamenTableau &b, const std::string &cas) {
    EXPECT_EQ(a.aliments, b.aliments) << cas;
    EXPECT_EQ(a.douteux, b.douteux) << cas;
    EXPECT_EQ(a.controles, b.controles) << cas;
    EXPECT_EQ(a.valeurs, b.valeurs) << cas;
    EXPECT_EQ(a.groupes, b.groupes) << cas;
    EXPECT_EQ(a.tropCourt, b.tropCourt) << cas;
}

// The read counts as it goes what the examination of the table read finds, when it can: records
// in key order; records out of order or repeated leave the examination to the table.
TEST(ExamenTableau, TheReadsOwnCountIsTheTablesExamination) {
    const std::string dossier = ::testing::TempDir();
    const auto ecrit = [&](const std::string &nom, const std::string &octets) {
        const std::string chemin = dossier + "/examen_lecture_" + nom;
        std::ofstream(chemin, std::ios::binary) << octets;
        return chemin;
    };
    const auto enregistrement = [](std::string nom, float g, float q, unsigned char groupe) {
        nom.resize(20, ' ');
        std::string e = nom;
        const float valeurs[4] = {g, 1, 1, q};
        e.append(reinterpret_cast<const char *>(valeurs), 16);
        e += static_cast<char>(groupe);
        e.append(3, '\0');
        return e;
    };
    const std::string enOrdre = enregistrement("A\tb", 1, 100, 2) +
                                enregistrement("B", 500, 100, 2) + enregistrement("C", 1, 100, 9);
    const std::string desordre = enregistrement("C", 1, 100, 2) +
                                 enregistrement("A\tb", 500, 100, 2) +
                                 enregistrement("C", 500, 100, 2);
    struct Cas {
        std::string chemin;
        bool examinee;
    };
    const Cas cas[] = {
        {Source("data/aliments-courants-fr.ngon"), true},
        {Source("data/aliments-courants-en.ngon"), true},
        {Source("data/aliments-courants.csv"), false},
        {ecrit("ordre", enOrdre), true},
        {ecrit("ordre_fragment", enOrdre + "xyz"), true},
        {ecrit("desordre", desordre), false},
        {ecrit("court", "abc"), true},
        {ecrit("vide", ""), true},
    };
    for (const Cas &c : cas) {
        TTableau_aliments table;
        const int handle = FichierOuvre(c.chemin);
        ASSERT_GE(handle, 0) << c.chemin;
        const std::int64_t longueur = FichierPositionne(handle, 0, kDepuisFin);
        FichierPositionne(handle, 0, kDepuisDebut);
        const LectureTableau lecture = LitTableau(table, handle, longueur);
        FichierFerme(handle);
        EXPECT_EQ(lecture.examinee, c.examinee) << c.chemin;
        if (lecture.examinee)
            ExpectMemeExamen(lecture.examen, ExamineTableau(table, lecture.fragment), c.chemin);
    }
}

// A control character is found at any place of a name of any length, and nothing else is one:
// the bytes about the limits (0x1F and 0x20, 0x7E to 0x80), alone or side by side.
TEST(ExamenTableau, AControlCharacterAnywhereInANameOfAnyLength) {
    const TAliment_contenu c(1, 1, 1, 100, crudites);
    const struct {
        unsigned char octet;
        bool controle;
    } octets[] = {{0x00, true},  {0x01, true},  {0x1F, true},  {0x20, false}, {0x21, false},
                  {0x7E, false}, {0x7F, true},  {0x80, false}, {0x9F, false}, {0xFF, false}};
    for (std::size_t longueur = 1; longueur <= 20; ++longueur)
        for (std::size_t place = 0; place < longueur; ++place)
            for (const auto &o : octets)
                for (const char fond : {'a', ' ', '\x7E', '\x80', '\x20'}) {
                    std::string nom(longueur, fond);
                    nom[place] = static_cast<char>(o.octet);
                    TExamenTableau examen;
                    ExamineAliment(examen, nom, c);
                    ASSERT_EQ(examen.controles, o.controle ? 1 : 0)
                        << "byte " << int{o.octet} << " at " << place << " of " << longueur
                        << " among " << int{static_cast<unsigned char>(fond)};
                }
    // Every byte of the limits side by side, none a control character.
    TExamenTableau examen;
    ExamineAliment(examen, "\x20\x7E\x80\x20\x7E\x80\x20\x7E\x80\x21\x20", c);
    EXPECT_EQ(examen.controles, 0);
}

} // namespace
