// The day file: what is written, what reads back, and the damaged files refused with their line.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "journee/format_journee.h"

namespace {

// The same day, every number bit for bit.
void ExpectMemeJournee(const TJournee &lue, const TJournee &ecrite) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lue.energieCible),
              std::bit_cast<std::uint32_t>(ecrite.energieCible));
    EXPECT_EQ(lue.courant, ecrite.courant);
    ASSERT_EQ(lue.repas.size(), ecrite.repas.size());
    for (std::size_t i = 0; i < lue.repas.size(); ++i) {
        const TRepasJour &a = lue.repas[i];
        const TRepasJour &b = ecrite.repas[i];
        SCOPED_TRACE(b.nom);
        EXPECT_EQ(a.nom, b.nom);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.part), std::bit_cast<std::uint32_t>(b.part));
        ASSERT_EQ(a.aliments.size(), b.aliments.size());
        for (std::size_t k = 0; k < a.aliments.size(); ++k) {
            EXPECT_EQ(a.aliments[k].nom, b.aliments[k].nom);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.aliments[k].grammes),
                      std::bit_cast<std::uint32_t>(b.aliments[k].grammes))
                << b.aliments[k].nom;
        }
    }
}

TEST(FormatJournee, WritesTheLayoutAndReadsBackTheSameDay) {
    TJournee journee;
    journee.energieCible = 1850.5f;
    journee.courant = 2;
    journee.repas = {
        {"Petit-d\xE9jeuner", 25, {{"Pain blanc", 56}, {"Beurre doux", 10}}},
        // A food named as a meal line would begin, and names holding ';'.
        {"Repas; tardif",
         33.3f,
         {{"repas", 30.5f},
          {"repas;5;1;Faux", 0.001f},
          {"P\xE2t\xE9; maison", 1e6f},
          {"Pain blanc", 0}}},
        {"D\xEEner", 41.7f, {}},
    };
    const std::string texte = EcritJournee(journee);
    EXPECT_EQ(texte, "Nutrigon journ\xC3\xA9"
                     "e 1\n"
                     "energie;1850.5\n"
                     "courant;2\n"
                     "repas;25;2;Petit-d\xC3\xA9jeuner\n"
                     "Pain blanc;56\n"
                     "Beurre doux;10\n"
                     "repas;33.3;4;Repas; tardif\n"
                     "repas;30.5\n"
                     "repas;5;1;Faux;0.001\n"
                     "P\xC3\xA2t\xC3\xA9; maison;1000000\n"
                     "Pain blanc;0\n"
                     "repas;41.7;0;D\xC3\xAEner\n");
    const TLectureJournee lue = LitJournee(texte);
    ASSERT_EQ(lue.erreur, TErreurJournee::Aucune) << lue.ligne;
    ExpectMemeJournee(lue.journee, journee);
    EXPECT_EQ(EcritJournee(lue.journee), texte);

    for (const langues langue : {francais, anglais}) {
        const TJournee defaut = JourneeParDefaut(langue);
        const TLectureJournee relue = LitJournee(EcritJournee(defaut));
        ASSERT_EQ(relue.erreur, TErreurJournee::Aucune) << relue.ligne;
        ExpectMemeJournee(relue.journee, defaut);
    }
}

TEST(FormatJournee, AcceptsByteOrderMarkCrLfAndTrailingEmptyLines) {
    const TLectureJournee lue = LitJournee("\xEF\xBB\xBFNutrigon journ\xC3\xA9"
                                           "e 1\r\nenergie;1800\r\ncourant;1\r\n"
                                           "repas;40;1;Midi\r\nPain;12.5\r\n"
                                           "repas;60;0;Soir\r\n\r\n\n");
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
    const struct {
        std::string octets;
        TErreurJournee erreur;
        int ligne;
    } cas[] = {
        {"", TErreurJournee::Vide, 0},
        {"\n\n", TErreurJournee::Version, 1},
        {"Nutrigon journ\xC3\xA9"
         "e 2\nenergie;2000\ncourant;0\nrepas;100;0;A\n",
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
