// The name rules of the food file, in both languages, without the editor.
#include <gtest/gtest.h>

#include "etat/noms.h"
#include "langues/traducteur.h"

namespace {

// Checks NomRefuse through a table of cases, then NouveauNomRefuse against a table that holds one
// food, comparing the exact message in French and English. The language is global state reached
// through Traducteur::LangueCourante(), so each test sets it before the call and French is put
// back at the end. U turns the UTF-8 literals into QString for both the names and the messages.
QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}

struct CasNom {
    const char *nom;
    // With false a trailing space passes, as the two "Pain " cases show; the length and character
    // rules refuse even then.
    bool complet;
    langues langue;
    const char *refus; // nullptr: accepted
};

class NomTest : public ::testing::TestWithParam<CasNom> {
protected:
    // The language outlives the test, so an English case would otherwise change the messages of
    // the next one.
    void TearDown() override { Traducteur::LangueCourante() = francais; }
};

TEST_P(NomTest, KeptOrRefusedWithTheReason) {
    const CasNom c = GetParam();
    Traducteur::LangueCourante() = c.langue;
    const auto refus = NomRefuse(U(c.nom), c.complet);
    if (!c.refus)
        EXPECT_FALSE(refus) << refus->toStdString();
    else
        EXPECT_EQ(refus.value_or(QString()), U(c.refus));
}

// Cases are named by index because GoogleTest takes only letters, digits and underscores there,
// and these names hold spaces and accents.
INSTANTIATE_TEST_SUITE_P(
    Noms, NomTest,
    ::testing::Values(
        CasNom{"Œuf à la coque €1234", true, francais, nullptr}, // 20 characters of Windows-1252
        CasNom{"Pain ", false, francais, nullptr},               // still being typed
        CasNom{"Pain ", true, francais,
               "Ce nom ne peut pas être gardé dans le fichier d'aliments : il se termine par "
               "une espace, que le fichier ne garde pas."},
        CasNom{"Abcdefghijklmnopqrstu", false, francais,
               "Ce nom ne peut pas être gardé dans le fichier d'aliments : il a plus de 20 "
               "caractères."},
        CasNom{"Tarte \xF0\x9F\x8D\xB0", false, francais,
               "Ce nom ne peut pas être gardé dans le fichier d'aliments : le caractère « 🍰 » "
               "n'existe pas dans son jeu de caractères (Windows-1252)."},
        CasNom{"Pain\tblanc", false, francais,
               "Ce nom ne peut pas être gardé dans le fichier d'aliments : il a un caractère de "
               "contrôle (saut de ligne, tabulation…)."},
        // U+0085 (next line), which Windows-1252 has no byte for.
        CasNom{"Pain\xC2\x85", true, anglais,
               "This name cannot be kept in the food file: it has a control character (a line "
               "break, a tab…)."},
        CasNom{"Pain\xC2\x81", true, anglais, // U+0081, which Windows-1252 keeps as 0x81
               "This name cannot be kept in the food file: it has a control character (a line "
               "break, a tab…)."},
        CasNom{"Pain \xE6\x97\xA5", true, anglais,
               "This name cannot be kept in the food file: its character set (Windows-1252) "
               "has no \xE2\x80\x9C\xE6\x97\xA5\xE2\x80\x9D."}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(NouveauNom, EmptyOrPresentNamesAreRefusedAsTheEditorSaysItOtherwiseTheFileRules) {
    TTableau_aliments table;
    table["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    for (const langues langue : {francais, anglais}) {
        Traducteur::LangueCourante() = langue;
        const QString present =
            langue == francais ? U("Impossible! existe déjà!") : U("Try again! already present");
        // An empty name gets the same message as a name already in the table.
        EXPECT_EQ(NouveauNomRefuse(QString(), table).value_or(QString()), present);
        EXPECT_EQ(NouveauNomRefuse(U("Pain"), table).value_or(QString()), present);
        EXPECT_FALSE(NouveauNomRefuse(U("pain"), table)); // names differ by case
        EXPECT_TRUE(NouveauNomRefuse(U("Pain "), table)); // the file would drop the space
        EXPECT_FALSE(NouveauNomRefuse(U("Pain blanc"), table));
    }
    // This test has no fixture to restore the language after the English pass.
    Traducteur::LangueCourante() = francais;
}

} // namespace
