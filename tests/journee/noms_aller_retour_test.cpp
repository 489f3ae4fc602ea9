// Every name the food file can hold comes back from the meal and day files; numbers are written
// plainly ("0" for "-0", "100000" rather than "1e+05").
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "fichier/format.h"
#include "journee/format_journee.h"
#include "repas/format_repas.h"
#include "systeme/fichiers.h"
#include "systeme/texte.h"

namespace {

// The 20 name bytes of a record, as a food file may hold them.
struct CasNom {
    const char *quoi;
    // At most 20 bytes. LuDuFichierAliments fills a shorter name up with spaces, so a case may
    // leave its tail out.
    std::string octets;
};

// No two names may become equal once their trailing spaces are dropped: the round-trip test
// compares the size of the table with the number of cases, and a duplicate key would make them
// differ.
std::vector<CasNom> Cas() {
    std::vector<CasNom> cas;
    const auto seul = [&](unsigned char octet, const char *quoi) {
        // The byte is appended as a char, not through a C string, so that 0 stays in the name:
        // that case is the 8 bytes "Pain", NUL, "bis".
        cas.push_back({quoi, std::string("Pain") + static_cast<char>(octet) + "bis"});
    };
    for (int octet = 0; octet < 0x20; ++octet)
        seul(static_cast<unsigned char>(octet), "a C0 control");
    seul(0x7F, "DEL");
    for (unsigned char octet : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        seul(octet, "a byte Windows-1252 leaves undefined");
    // Nothing is left of it once trailing spaces are dropped, so its key in the table is the empty
    // string.
    cas.push_back({"all spaces", std::string(20, ' ')});
    cas.push_back({"NUL-padded", std::string("Pain") + std::string(16, '\0')});
    // 1 + 18 + 1 bytes fill the field exactly: no space follows the last control.
    cas.push_back({"a control first and last", "\t" + std::string(18, 'x') + "\n"});
    cas.push_back({"every escaped byte", std::string("\x01\x7F\x81\x8D\x8F\x90\x9D\x1F")});
    cas.push_back({"a ';' and leading spaces", "  Pain;complet"});
    cas.push_back({"Windows-1252 letters", "\x80 cr\xE8me \x9C"});
    // These are the UTF-8 bytes of the escape symbol, but here they are three separate
    // Windows-1252 bytes, the middle one, 0x90, itself undefined. The name must come back as these
    // bytes and not as a tab. The literal is cut in two because "\x9B09" would be read as one
    // longer hexadecimal escape.
    cas.push_back({"an escape's own text", "Pain\xE2\x90\x9B"
                                           "09"});
    return cas;
}

// The table a food file of these names reads as (trailing spaces dropped, as the reader does).
TTableau_aliments LuDuFichierAliments(const std::vector<CasNom> &cas) {
    // A writable array, since mkstemp replaces the six X in place. The same array then names the
    // file to open and to remove.
    char modele[] = "/tmp/nutrigon-noms-XXXXXX";
    const int fd = ::mkstemp(modele);
    // EXPECT and not ASSERT: gtest's fatal checks return without a value, which a function
    // returning a table does not allow.
    EXPECT_GE(fd, 0);
    std::string octets;
    for (const CasNom &c : cas) {
        // A record is 40 bytes: the name in bytes 0 to 19, four floats in 20 to 35, and 36 to 39
        // left at zero.
        std::string enregistrement(40, '\0');
        std::string nom = c.octets;
        nom.resize(20, ' ');
        std::memcpy(enregistrement.data(), nom.data(), 20);
        const float valeurs[] = {10, 5, 2, 100};
        std::memcpy(enregistrement.data() + 20, valeurs, 16);
        octets += enregistrement;
    }
    EXPECT_EQ(::write(fd, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    ::close(fd);
    TTableau_aliments table;
    const int handle = FichierOuvre(modele);
    EXPECT_GE(handle, 0);
    // The length given is that of the whole file, 40 bytes a name.
    LitTableau(table, handle, static_cast<std::int64_t>(octets.size()));
    FichierFerme(handle);
    std::remove(modele);
    return table;
}

TEST(NomsAllerRetour, EveryNameOfTheFoodFileComesBackFromTheMealAndDayFiles) {
    const std::vector<CasNom> cas = Cas();
    const TTableau_aliments table = LuDuFichierAliments(cas);
    // Equal sizes show that no record was skipped and that no two names fell on the same key.
    ASSERT_EQ(table.size(), cas.size());
    ASSERT_TRUE(table.contains("")) << "an all-space record names the empty food";
    for (const auto &[nom, contenu] : table) {
        SCOPED_TRACE(::testing::PrintToString(nom));
        TTableau_aliments repas;
        repas[nom] = contenu;
        // 42.5 is exact in binary, so the grams read back can be compared with EXPECT_EQ.
        repas[nom].quantite = 42.5f;
        const std::string texteRepas = EcritRepas(repas);
        const TLectureRepas relu = LitRepas(texteRepas);
        ASSERT_EQ(relu.erreur, TErreurRepas::Aucune) << texteRepas;
        ASSERT_EQ(relu.aliments.size(), 1u);
        EXPECT_EQ(relu.aliments[0].nom, nom);
        EXPECT_EQ(relu.aliments[0].grammes, 42.5f);

        TJournee journee;
        // A second food follows the tested name, so that a name running over its line would also
        // spoil the next one. The file then has six lines: version, energie, courant, repas and
        // the two foods.
        journee.repas.push_back({"Midi", 100, {{nom, 12}, {"Autre", 3}}});
        const std::string texteJour = EcritJournee(journee);
        const TLectureJournee jour = LitJournee(texteJour);
        ASSERT_EQ(jour.erreur, TErreurJournee::Aucune) << texteJour;
        ASSERT_EQ(jour.journee.repas.at(0).aliments.size(), 2u);
        EXPECT_EQ(jour.journee.repas[0].aliments[0].nom, nom);
        // Each line stays one line: nothing the name holds breaks the file.
        EXPECT_EQ(LignesDuFichier(texteJour).size(), 6u);
    }
}

TEST(NomsAllerRetour, TheEscapeIsVisibleAndFilesWithoutItReadAsBefore) {
    // A tab, 0x09, becomes the symbol's three UTF-8 bytes and then its value in two hexadecimal
    // digits.
    EXPECT_EQ(NomVersTexte("Pain\tbis"), "Pain\xE2\x90\x9B"
                                         "09bis");
    // The length 2 is given because a string built from the literal alone would stop at the NUL.
    EXPECT_EQ(NomVersTexte(std::string("A\0", 2)), "A\xE2\x90\x9B"
                                                   "00");
    EXPECT_EQ(NomVersTexte("Cr\xE8me \x80"), "Cr\xC3\xA8me \xE2\x82\xAC");
    // An older file's names have no escape symbol, which Windows-1252 lacks.
    EXPECT_EQ(NomDepuisTexte("Cr\xC3\xA8me \xE2\x82\xAC"), "Cr\xE8me \x80");
    // A backslash starts no escape: the text comes back unchanged.
    EXPECT_EQ(NomDepuisTexte("Pain\\09"), "Pain\\09");
}

TEST(NomsAllerRetour, BadEscapesAndPlainControlsStayFaults) {
    // In order: no text, a raw tab, a raw U+0081, then the symbol followed by nothing, by one
    // digit, by 41 (the letter A, which needs no escape), by a digit that is not hexadecimal, by
    // lower-case digits and by another symbol. Only the form that NomVersTexte writes is read, so
    // a name has a single spelling.
    for (const std::string &texte : {std::string(), std::string("Pain\t"),
                                     std::string("Pain\xC2\x81"), std::string("Pain\xE2\x90\x9B"),
                                     std::string("Pain\xE2\x90\x9B"
                                                 "0"),
                                     std::string("Pain\xE2\x90\x9B"
                                                 "41"),
                                     std::string("Pain\xE2\x90\x9B"
                                                 "0g"),
                                     std::string("Pain\xE2\x90\x9B"
                                                 "1f"),
                                     std::string("\xE2\x90\x9B\xE2\x90\x9B")})
        EXPECT_FALSE(NomDepuisTexte(texte)) << ::testing::PrintToString(texte);
    const std::string debut = "Nutrigon repas 1\nnom;grammes\n";
    // The same refusal seen through the meal reader, which reports it as a fault of the name and
    // not of the grams.
    EXPECT_EQ(LitRepas(debut + "Pain\xE2\x90\x9B"
                               "41;10\n")
                  .erreur,
              TErreurRepas::Nom);
    // Twenty-one bytes once unescaped: too long for the food file.
    EXPECT_EQ(LitRepas(debut + std::string(20, 'a') +
                       "\xE2\x90\x9B"
                       "01;10\n")
                  .erreur,
              TErreurRepas::Nom);
}

struct CasNombre {
    float valeur;
    const char *texte;
};

TEST(NomsAllerRetour, NumbersAreWrittenPlainly) {
    // The values include those that a short general format would write with an exponent, such as
    // 100000 and 1e-7, and the negative zero, which must lose its sign.
    const CasNombre cas[] = {
        {-0.0f, "0"}, {0, "0"},        {100000, "100000"},   {1e6f, "1000000"}, {0.5f, "0.5"},
        {56, "56"},   {10.1f, "10.1"}, {1e-7f, "0.0000001"}, {25, "25"},        {33.3f, "33.3"}};
    for (const CasNombre &c : cas) {
        SCOPED_TRACE(c.texte);
        TTableau_aliments repas;
        repas["Pain"].quantite = c.valeur;
        // The whole text is compared, so an added digit, space or line fails too.
        EXPECT_EQ(EcritRepas(repas),
                  std::string("Nutrigon repas 1\nnom;grammes\nPain;") + c.texte + "\n");
        TJournee journee;
        journee.energieCible = 2000;
        // A share is at most 100 %.
        const bool part = c.valeur <= 100;
        // The grams and the composition per 100 g alike.
        const TCompositionJournal composition{c.valeur, 0, c.valeur, c.valeur, laitages};
        journee.repas.push_back({"Midi", part ? c.valeur : 50, {{"Pain", c.valeur, composition}}});
        const std::string t = c.texte;
        // The food's line holds the grams, carbohydrate, protein, fat, group and fibre, the group
        // coming before the fibre, unlike in the initializer above. For 0.5 it is
        // "Pain;0.5;0.5;0;0.5;1;0.5".
        EXPECT_EQ(EcritJournee(journee), std::string(kVersionJournee) +
                                             "\nenergie;2000\ncourant;0\nrepas;" +
                                             (part ? t : "50") + ";1;Midi\nPain;" + t + ";" + t +
                                             ";0;" + t + ";1;" + t + "\n");
        // And read back as the same float (zero as +0).
        const TLectureJournee lu = LitJournee(EcritJournee(journee));
        ASSERT_EQ(lu.erreur, TErreurJournee::Aucune);
        const TLigneRepas &ligne = lu.journee.repas[0].aliments[0];
        EXPECT_EQ(ligne.grammes, c.valeur);
        // -0 == +0, so the equality above cannot see the sign.
        EXPECT_FALSE(std::signbit(ligne.grammes));
        ASSERT_TRUE(ligne.pour100g);
        EXPECT_EQ(ligne.pour100g->glucides, c.valeur);
        EXPECT_FALSE(std::signbit(ligne.pour100g->glucides));
        // Compared as an optional: a fibre value lost on the way fails even when the expected
        // number is 0.
        EXPECT_EQ(ligne.pour100g->fibres, std::optional<float>(c.valeur));
    }
    // The day's energy at its maximum.
    TJournee journee;
    journee.energieCible = 100000;
    journee.repas.push_back({"Midi", 100, {}});
    EXPECT_NE(EcritJournee(journee).find("energie;100000\n"), std::string::npos);
}

} // namespace
