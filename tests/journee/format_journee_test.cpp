// The day file: what is written, what reads back, and the damaged files refused with their line.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "journee/format_journee.h"

namespace {

// The same day, every number bit for bit.
void ExpectMemeJournee(const TJournee &lue, const TJournee &ecrite) {
    // Floats are compared by their bits because == would call 0 and -0 equal and a NaN unequal to
    // itself. The date is not compared here; the FormatJourneeDate test looks at it on its own.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lue.energieCible),
              std::bit_cast<std::uint32_t>(ecrite.energieCible));
    EXPECT_EQ(lue.courant, ecrite.courant);
    // A failed ASSERT leaves this helper only, and the calling test goes on. It must come before
    // the loop, which indexes both lists with the size of the first.
    ASSERT_EQ(lue.repas.size(), ecrite.repas.size());
    for (std::size_t i = 0; i < lue.repas.size(); ++i) {
        const TRepasJour &a = lue.repas[i];
        const TRepasJour &b = ecrite.repas[i];
        // Failures below carry the name of the expected meal, since the loop index alone would not
        // say which meal differs.
        SCOPED_TRACE(b.nom);
        EXPECT_EQ(a.nom, b.nom);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.part), std::bit_cast<std::uint32_t>(b.part));
        ASSERT_EQ(a.aliments.size(), b.aliments.size());
        for (std::size_t k = 0; k < a.aliments.size(); ++k) {
            EXPECT_EQ(a.aliments[k].nom, b.aliments[k].nom);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.aliments[k].grammes),
                      std::bit_cast<std::uint32_t>(b.aliments[k].grammes))
                << b.aliments[k].nom;
            const auto &ca = a.aliments[k].pour100g, &cb = b.aliments[k].pour100g;
            // Both compositions must be present or both absent. Once this holds, testing cb alone
            // is enough to know that ca can be dereferenced too.
            ASSERT_EQ(ca.has_value(), cb.has_value()) << b.aliments[k].nom;
            // A food of unknown composition ends here: its name and grams are already compared and
            // there is nothing more to read.
            if (!cb)
                continue;
            // The three plain floats share one check through member pointers. The group, an
            // enumeration, and the fibres, an optional, need their own checks below.
            for (const auto champ : {&TCompositionJournal::glucides, &TCompositionJournal::protides,
                                     &TCompositionJournal::lipides})
                EXPECT_EQ(std::bit_cast<std::uint32_t>((*ca).*champ),
                          std::bit_cast<std::uint32_t>((*cb).*champ))
                    << b.aliments[k].nom;
            EXPECT_EQ(ca->groupe, cb->groupe);
            // Unknown fibres and fibres of 0 are different values: the first is written as an
            // empty field, the second as 0. Presence is therefore compared before the number.
            ASSERT_EQ(ca->fibres.has_value(), cb->fibres.has_value());
            if (cb->fibres) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(*ca->fibres),
                          std::bit_cast<std::uint32_t>(*cb->fibres));
            }
        }
    }
}

// The day is written, compared with the exact text, read back, compared field by field, then
// written again. The exact text pins the layout, which a round trip alone would not: a writer and
// a reader that changed together would still agree.
TEST(FormatJournee, WritesTheLayoutAndReadsBackTheSameDay) {
    // The initialiser gives the fibres before the group, but the file puts the group first: 2.7
    // and feculents here become "2;2.7" at the end of the line.
    const TCompositionJournal pain{55.5f, 8.8f, 1.2f, 2.7f, feculents};
    const TCompositionJournal beurre{0.7f, 0.7f, 82, std::nullopt, corps_gras};
    // The extremes a float holds, written plainly; a group byte beyond the seven is no group.
    const TCompositionJournal extreme{3.4028235e38f, 1e-45f, -0.5f, 0, tous_les_groupes};
    // The value 200 cannot come back from the file: it is written as 7, the same number as
    // tous_les_groupes, so the expected day has to be adjusted after reading.
    const TCompositionJournal horsGroupes{1, 2, 3, std::nullopt,
                                          static_cast<groupe_d_aliment>(200)};
    TJournee journee;
    journee.energieCible = 1850.5f;
    // An index from 0, so 2 is the third and last meal, the highest value this day accepts.
    journee.courant = 2;
    journee.repas = {
        {"Petit-d\xE9jeuner", 25, {{"Pain blanc", 56, pain}, {"Beurre doux", 10, beurre}}},
        // A food named as a meal line would begin, names holding ';' or a control byte, and a
        // food of no known composition.
        {"Repas; tardif",
         33.3f,
         {{"repas", 30.5f, pain},
          {"repas;5;1;Faux", 0.001f, extreme},
          {"P\xE2t\xE9; maison", 1e6f},
          {"Pain\tbis\x01", 0, beurre},
          {"Pain blanc", 12, horsGroupes}}},
        {"D\xEEner", 41.7f, {}},
    };
    const std::string texte = EcritJournee(journee);
    // Names are held in Windows-1252 and written in UTF-8, so \xE9 becomes \xC3\xA9. Control bytes
    // become a three-byte mark and two hex digits, 09 for the tab. Numbers never use an exponent.
    // An unknown composition leaves five empty fields after the grams. Literals are cut after some
    // escapes because a hex escape takes every hex digit that follows: "\xA9e" would be read as
    // one escape.
    EXPECT_EQ(texte, "Nutrigon journ\xC3\xA9"
                     "e 2\n"
                     "energie;1850.5\n"
                     "courant;2\n"
                     "repas;25;2;Petit-d\xC3\xA9jeuner\n"
                     "Pain blanc;56;55.5;8.8;1.2;2;2.7\n"
                     "Beurre doux;10;0.7;0.7;82;3;\n"
                     "repas;33.3;5;Repas; tardif\n"
                     "repas;30.5;55.5;8.8;1.2;2;2.7\n"
                     "repas;5;1;Faux;0.001;340282346638528859811704183484516925440;"
                     "0.000000000000000000000000000000000000000000001;-0.5;7;0\n"
                     "P\xC3\xA2t\xC3\xA9; maison;1000000;;;;;\n"
                     "Pain\xE2\x90\x9B" "09bis\xE2\x90\x9B" "01;0;0.7;0.7;82;3;\n"
                     "Pain blanc;12;1;2;3;7;\n"
                     "repas;41.7;0;D\xC3\xAEner\n");
    // The count in a meal line says how many food lines follow, which is why "repas;30.5;..."
    // reads as a food. A food's fields are taken from the right: the last six are numbers or
    // empty, and whatever stands before them is the name, semicolons included.
    const TLectureJournee lue = LitJournee(texte);
    ASSERT_EQ(lue.erreur, TErreurJournee::Aucune) << lue.ligne;
    // This is the "Pain blanc" of group 200, fifth food of the second meal. The file said 7 for
    // it, so the day read holds tous_les_groupes.
    journee.repas[1].aliments[4].pour100g->groupe = tous_les_groupes;
    ExpectMemeJournee(lue.journee, journee);
    // Writing what was read gives the same bytes, so opening and saving a file leaves it unchanged
    // even where the group was normalised.
    EXPECT_EQ(EcritJournee(lue.journee), texte);

    // The default days cover meals without food, whose count is 0, and in French, accented meal
    // names.
    for (const langues langue : {francais, anglais}) {
        const TJournee defaut = JourneeParDefaut(langue);
        const TLectureJournee relue = LitJournee(EcritJournee(defaut));
        ASSERT_EQ(relue.erreur, TErreurJournee::Aucune) << relue.ligne;
        ExpectMemeJournee(relue.journee, defaut);
    }
}

// Layout 1 reads as before: names and grams, no composition; written again, in layout 2 with the
// compositions unknown.
TEST(FormatJournee, ReadsLayoutOneAsBefore) {
    // In "repas;75;1;repas;1" only the first two fields after the keyword are numbers, and the
    // rest, "repas;1", is the name. The count of 1 then makes the next line a food, cut at its
    // last semicolon: name "repas;5;1;Faux", 0.001 g.
    const std::string v1 = "Nutrigon journ\xC3\xA9"
                           "e 1\nenergie;1850.5\ncourant;1\nrepas;25;2;Matin\nPain blanc;56\n"
                           "P\xC3\xA2t\xC3\xA9; maison;1000000\nrepas;75;1;repas;1\nrepas;5;1;Faux;0.001\n";
    const TLectureJournee lue = LitJournee(v1);
    ASSERT_EQ(lue.erreur, TErreurJournee::Aucune) << lue.ligne;
    TJournee attendue;
    attendue.energieCible = 1850.5f;
    attendue.courant = 1;
    // No composition is given for these foods, so the comparison demands that the reader leave it
    // absent and not fill it with zeros.
    attendue.repas = {{"Matin", 25, {{"Pain blanc", 56}, {"P\xE2t\xE9; maison", 1e6f}}},
                      {"repas;1", 75, {{"repas;5;1;Faux", 0.001f}}}};
    ExpectMemeJournee(lue.journee, attendue);
    EXPECT_EQ(EcritJournee(lue.journee),
              "Nutrigon journ\xC3\xA9"
              "e 2\nenergie;1850.5\ncourant;1\nrepas;25;2;Matin\nPain blanc;56;;;;;\n"
              "P\xC3\xA2t\xC3\xA9; maison;1000000;;;;;\nrepas;75;1;repas;1\nrepas;5;1;Faux;0.001;;;;;\n");
}

TEST(FormatJournee, AcceptsByteOrderMarkCrLfAndTrailingEmptyLines) {
    // The mark stands before the header and would spoil its match if kept, and a carriage return
    // left on a line would end up in a name or a number. The last line ends in a bare line feed,
    // so both endings occur in one file.
    const TLectureJournee lue = LitJournee("\xEF\xBB\xBFNutrigon journ\xC3\xA9"
                                           "e 1\r\nenergie;1800\r\ncourant;1\r\n"
                                           "repas;40;1;Midi\r\nPain;12.5\r\n"
                                           "repas;60;0;Soir\r\n\r\n\n");
    // The empty lines at the end come after the last meal and are ignored. An empty line between
    // two meals is refused, as the table of damaged files shows.
    ASSERT_EQ(lue.erreur, TErreurJournee::Aucune) << lue.ligne;
    EXPECT_EQ(lue.journee.energieCible, 1800);
    EXPECT_EQ(lue.journee.courant, 1u);
    ASSERT_EQ(lue.journee.repas.size(), 2u);
    EXPECT_EQ(lue.journee.repas[0].nom, "Midi");
    EXPECT_EQ(lue.journee.repas[0].part, 40);
    ASSERT_EQ(lue.journee.repas[0].aliments.size(), 1u);
    EXPECT_EQ(lue.journee.repas[0].aliments[0].nom, "Pain");
    EXPECT_EQ(lue.journee.repas[0].aliments[0].grammes, 12.5f);
    EXPECT_EQ(lue.journee.repas[1].nom, "Soir");
    EXPECT_TRUE(lue.journee.repas[1].aliments.empty());
}

TEST(FormatJournee, DamagedFilesGiveTheFaultAndItsLineAndNoMeal) {
    const std::string version = "Nutrigon journ\xC3\xA9"
                                "e 1\n";
    const std::string debut = version + "energie;2000\ncourant;0\n";
    const std::string unRepas = debut + "repas;25;1;Midi\n";
    // The optional date line is left out, which keeps the line numbers the same as in layout 1.
    const std::string debut2 = "Nutrigon journ\xC3\xA9"
                               "e 2\nenergie;2000\ncourant;0\n";
    const std::string unRepas2 = debut2 + "repas;25;1;Midi\n";
    const struct {
        std::string octets;
        TErreurJournee erreur;
        int ligne;
    } cas[] = {
        {"", TErreurJournee::Vide, 0},
        {"\n\n", TErreurJournee::Version, 1},
        {"Nutrigon journ\xC3\xA9"
         "e 3\nenergie;2000\ncourant;0\nrepas;100;0;A\n",
         TErreurJournee::Version, 1},
        {"Nutrigon repas 1\nnom;grammes\nPain;10\n", TErreurJournee::Version, 1},
        {version, TErreurJournee::Energie, 2},
        {version + "energy;2000\n", TErreurJournee::Energie, 2},
        {version + "energie;\n", TErreurJournee::Energie, 2},
        {version + "energie;0\n", TErreurJournee::Energie, 2},
        {version + "energie;-1800\n", TErreurJournee::Energie, 2},
        {version + "energie;100001\n", TErreurJournee::Energie, 2},
        {version + "energie;1e40\n", TErreurJournee::Energie, 2}, // no float
        {version + "energie;nan\n", TErreurJournee::Energie, 2},
        {version + "energie;2000,5\n", TErreurJournee::Energie, 2},
        {version + "energie;2000\n", TErreurJournee::Courant, 3},
        {version + "energie;2000\ncourant;-1\n", TErreurJournee::Courant, 3},
        {version + "energie;2000\ncourant;1.0\n", TErreurJournee::Courant, 3},
        {version + "energie;2000\ncourant; 1\n", TErreurJournee::Courant, 3},
        {version + "energie;2000\ncourant;99999999999999999999999\n", TErreurJournee::Courant, 3},
        // The current meal is checked once the meals are known.
        {version + "energie;2000\ncourant;2\nrepas;50;0;A\nrepas;50;0;B\n", TErreurJournee::Courant,
         3},
        {debut, TErreurJournee::AucunRepas, 4},
        {debut + "\n\n", TErreurJournee::AucunRepas, 4},
        {debut + "repa;25;0;Midi\n", TErreurJournee::Repas, 4},
        {debut + "repas;25;Midi\n", TErreurJournee::Repas, 4},
        {debut + "repas;25;deux;Midi\n", TErreurJournee::Repas, 4},
        {debut + "repas;25;-1;Midi\n", TErreurJournee::Repas, 4},
        {debut + "repas;25;0\n", TErreurJournee::Repas, 4},
        {debut + "repas\n", TErreurJournee::Repas, 4},
        {debut + "repas;25;0;A\n\nrepas;25;0;B\n", TErreurJournee::Repas, 5},
        // One food counted: the second food line stands where a meal line should.
        {unRepas + "Pain;10\nBeurre;5\n", TErreurJournee::Repas, 6},
        {debut + "repas;;0;Midi\n", TErreurJournee::Part, 4},
        {debut + "repas;100.5;0;Midi\n", TErreurJournee::Part, 4},
        {debut + "repas;-1;0;Midi\n", TErreurJournee::Part, 4},
        {debut + "repas;inf;0;Midi\n", TErreurJournee::Part, 4},
        {unRepas + "Pain;10\nrepas;x;0;Soir\n", TErreurJournee::Part, 6},
        {debut + "repas;25;0;\n", TErreurJournee::NomRepas, 4},
        {debut + "repas;25;0;" + std::string(41, 'a') + "\n", TErreurJournee::NomRepas, 4},
        {debut + "repas;25;0;Midi\tet demi\n", TErreurJournee::NomRepas, 4},
        {debut + "repas;25;0;D\xEEner\n", TErreurJournee::NomRepas, 4},     // not UTF-8
        {debut + "repas;25;0;\xE4\xB8\x80\n", TErreurJournee::NomRepas, 4}, // no CJK in cp1252
        {debut + "repas;25;0;Midi\nrepas;25;0;Midi\n", TErreurJournee::RepasDouble, 5},
        {unRepas, TErreurJournee::Compte, 4},
        {debut + "repas;25;3;Midi\nPain;10\nBeurre;5\n", TErreurJournee::Compte, 4},
        {debut + "repas;25;99999999999999999999;Midi\nPain;1\n", TErreurJournee::Repas, 4},
        {unRepas + "Pain 10\n", TErreurJournee::Separateur, 5},
        {unRepas + ";10\n", TErreurJournee::Nom, 5},
        {unRepas + "Un nom bien trop long ici;10\n", TErreurJournee::Nom, 5},
        {unRepas + "Beurre\tdoux;10\n", TErreurJournee::Nom, 5},
        {unRepas + "Beurre\xC2\x81;10\n", TErreurJournee::Nom, 5},
        {unRepas + "\xE9t\xE9;10\n", TErreurJournee::Nom, 5},
        {unRepas + "Pain;dix\n", TErreurJournee::Grammes, 5},
        {unRepas + "Pain;-1\n", TErreurJournee::Grammes, 5},
        {unRepas + "Pain;1000001\n", TErreurJournee::Grammes, 5},
        {unRepas + "Pain;\n", TErreurJournee::Grammes, 5},
        {debut + "repas;25;2;Midi\nPain;10\nPain;5\n", TErreurJournee::Double, 6},
        // Layout 2: each food line ends with its composition.
        {unRepas2 + "Pain;10\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;55;8;1;2\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;55;8;1\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;x;8;1;2;\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;55;8;;2;\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;55;8;1e40;2;\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;55;8;1;2;beaucoup\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;55,5;8;1;2;\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;;;;;2.7\n", TErreurJournee::Composition, 5},
        {unRepas2 + "Pain;10;55;8;1;8;\n", TErreurJournee::Groupe, 5},
        {unRepas2 + "Pain;10;55;8;1;02;\n", TErreurJournee::Groupe, 5},
        {unRepas2 + "Pain;10;55;8;1;;\n", TErreurJournee::Groupe, 5},
        {unRepas2 + "Pain;10;55;8;1;-1;\n", TErreurJournee::Groupe, 5},
        {unRepas2 + "Pain;;55;8;1;2;\n", TErreurJournee::Grammes, 5},
        {unRepas2 + "10;55;8;1;2;\n", TErreurJournee::Composition, 5},
        {unRepas2 + ";10;55;8;1;2;\n", TErreurJournee::Nom, 5},
        {unRepas2 + "Pain;-10;55;8;1;2;\n", TErreurJournee::Grammes, 5},
        {debut2 + "repas;25;2;Midi\nPain;10;;;;;\nPain;5;55;8;1;2;\n", TErreurJournee::Double, 6},
        // A layout 1 line in a layout 2 file, and the reverse.
        {debut2 + "repas;25;2;Midi\nPain;10;55;8;1;2;\nBeurre;5\n", TErreurJournee::Composition,
         6},
        {unRepas + "Pain;10;55;8;1;2;\n", TErreurJournee::Grammes, 5},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.octets);
        const TLectureJournee lue = LitJournee(c.octets);
        EXPECT_EQ(lue.erreur, c.erreur);
        EXPECT_EQ(lue.ligne, c.ligne);
        EXPECT_TRUE(lue.journee.repas.empty());
    }
}

} // namespace

namespace {

// Layout 2 may say the day's date on its second line: read and written back; a date that is no
// date is refused on its line, and the lines after it keep their numbers in the file.
TEST(FormatJourneeDate, TheDateLineIsReadWrittenAndChecked) {
    // The date stands between the header and the energy, and the rest of the file is unchanged.
    const std::string avecDate = "Nutrigon journ\xC3\xA9"
                                 "e 2\ndate;2027-01-04\nenergie;1800\ncourant;0\n"
                                 "repas;100;1;Matin\nPain;60;50;10;2;2;3.5\n";
    const TLectureJournee lue = LitJournee(avecDate);
    ASSERT_EQ(lue.erreur, TErreurJournee::Aucune);
    EXPECT_EQ(lue.journee.date, "2027-01-04");
    // The date is written back in the same place and form as it was read.
    EXPECT_EQ(EcritJournee(lue.journee), avecDate);
    // Without it, a day of no date, written without the line.
    TJournee sans = lue.journee;
    // An empty string means no date. The search below is conclusive because no name in this day
    // contains "date;".
    sans.date.clear();
    EXPECT_EQ(EcritJournee(sans).find("date;"), std::string::npos);

    const struct {
        const char *texte;
        TErreurJournee erreur;
        int ligne;
    } cas[] = {
        {"Nutrigon journ\xC3\xA9"
         "e 2\ndate;2027-02-30\nenergie;1800\ncourant;0\nrepas;100;0;Matin\n",
         TErreurJournee::Date, 2},
        {"Nutrigon journ\xC3\xA9"
         "e 2\ndate;\nenergie;1800\ncourant;0\nrepas;100;0;Matin\n",
         TErreurJournee::Date, 2},
        {"Nutrigon journ\xC3\xA9"
         "e 2\ndate;2027-01-04\nenergie;0\ncourant;0\nrepas;100;0;Matin\n",
         TErreurJournee::Energie, 3},
        {"Nutrigon journ\xC3\xA9"
         "e 2\ndate;2027-01-04\nenergie;1800\ncourant;0\nrepas;100;1;Matin\nPain;x;1;1;1;2;\n",
         TErreurJournee::Grammes, 6},
        // Layout 1 has no date line: there it is no meal line.
        {"Nutrigon journ\xC3\xA9"
         "e 1\ndate;2027-01-04\nenergie;1800\ncourant;0\nrepas;100;0;Matin\n",
         TErreurJournee::Energie, 2},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        const TLectureJournee l = LitJournee(c.texte);
        EXPECT_EQ(l.erreur, c.erreur);
        EXPECT_EQ(l.ligne, c.ligne);
    }
}

} // namespace
