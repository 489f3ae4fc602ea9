// Windows-1252 texts to and from QString, and the locale's decimal separator.
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "plateforme/texte_qt.h"

namespace {

// Covers byte 0, which std::string can hold, and the few bytes Windows-1252 leaves undefined: they
// too must come back unchanged. One character per byte gives the size of 256.
TEST(TexteQt, ChaqueOctetFaitLAllerRetour) {
    std::string tous;
    for (int octet = 0; octet < 256; ++octet) {
        tous += static_cast<char>(octet);
    }
    const QString texte = VersQString(tous);
    EXPECT_EQ(texte.size(), 256);
    EXPECT_EQ(DepuisQString(texte), tous);
    EXPECT_EQ(DepuisQStringApprox(texte), tous);
}

TEST(TexteQt, Accents) {
    // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells the
    // two encodings apart.
    EXPECT_EQ(VersQString("Qt\xE9 \x80"), QString::fromUtf8("Qt\u00E9 \u20AC"));
    EXPECT_EQ(DepuisQString(QString::fromUtf8("\u00E9nergie")), std::string("\xE9nergie"));
}

// A UTF-8 input and the Windows-1252 bytes expected from the approximate conversion.
struct CasHorsCp1252 {
    const char *utf8;
    const char *approx;
};

class TexteQtHorsCp1252Test : public ::testing::TestWithParam<CasHorsCp1252> {};

TEST_P(TexteQtHorsCp1252Test, RienOuPointDInterrogation) {
    const QString texte = QString::fromUtf8(GetParam().utf8);
    // One character that does not fit refuses the whole text, even when the rest converts; the
    // approximate form keeps the rest and replaces that character.
    EXPECT_EQ(DepuisQString(texte), std::nullopt);
    EXPECT_EQ(DepuisQStringApprox(texte), GetParam().approx);
}

// A character beyond the basic plane is one '?', not two.
INSTANTIATE_TEST_SUITE_P(Table, TexteQtHorsCp1252Test,
                         ::testing::Values(CasHorsCp1252{"\u0100", "?"},
                                           CasHorsCp1252{"pain \u4E2D", "pain ?"},
                                           CasHorsCp1252{"a\U0001F600b", "a?b"},
                                           CasHorsCp1252{"\u00E9\u2212", "\xE9?"}));

TEST(TexteQt, SurrogatIsole) {
    QString texte = QStringLiteral("ab");
    texte.insert(1, QChar(0xD800));
    EXPECT_EQ(DepuisQString(texte), std::nullopt);
    EXPECT_EQ(DepuisQStringApprox(texte), "a?b");
}

TEST(TexteQt, SeparateurDecimalDeLaLocale) {
    EXPECT_EQ(SeparateurDecimal(QLocale(QLocale::French, QLocale::France)), ',');
    EXPECT_EQ(SeparateurDecimal(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    EXPECT_EQ(SeparateurDecimal(QLocale::c()), '.');
    // A separator Windows-1252 cannot hold falls back to the point.
    const QLocale arabe(QLocale::Arabic, QLocale::Egypt);
    // Checks the premise first: were this separator in Windows-1252, the fallback below would not
    // be exercised.
    ASSERT_FALSE(DepuisQString(arabe.decimalPoint()).has_value())
        << arabe.decimalPoint().toStdString();
    EXPECT_EQ(SeparateurDecimal(arabe), '.');
}

} // namespace
