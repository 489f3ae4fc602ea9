// Windows-1252 bytes to and from UTF-8.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "systeme/texte.h"

namespace {

// The int counter can reach 256 and end the loop, which an unsigned char never could. The string
// holds an embedded NUL, so both conversions must work by length.
TEST(Texte, ChaqueOctetFaitLAllerRetour) {
    std::string tous;
    for (int octet = 0; octet < 256; ++octet) {
        tous += static_cast<char>(octet);
    }
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
}

// The text is a std::string because the 0x00 row needs a one-byte NUL, which a C string would read
// as empty.
struct CasOctet {
    unsigned char octet;
    std::string utf8;
};

class TexteOctetTest : public ::testing::TestWithParam<CasOctet> {};

TEST_P(TexteOctetTest, DansLesDeuxSens) {
    const std::string octet(1, static_cast<char>(GetParam().octet));
    EXPECT_EQ(Cp1252VersUtf8(octet), GetParam().utf8);
    EXPECT_EQ(Utf8VersCp1252(GetParam().utf8), octet);
}

// From 0xA0 up, the code point equals the byte: 0xE9 is U+00E9. Bytes 0x80 to 0x9F mostly map
// elsewhere, as 0x80 does to U+20AC, but the unassigned 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their
// own number, so 0x81 becomes U+0081, encoded C2 81.
INSTANTIATE_TEST_SUITE_P(Table, TexteOctetTest,
                         ::testing::Values(CasOctet{0x41, "A"},
                                           CasOctet{0x00, std::string(1, '\0')},
                                           CasOctet{0x80, "\u20AC"}, CasOctet{0x81, "\xC2\x81"},
                                           CasOctet{0x8A, "\u0160"}, CasOctet{0x8D, "\xC2\x8D"},
                                           CasOctet{0x8F, "\xC2\x8F"}, CasOctet{0x90, "\xC2\x90"},
                                           CasOctet{0x92, "\u2019"}, CasOctet{0x96, "\u2013"},
                                           CasOctet{0x9C, "\u0153"}, CasOctet{0x9D, "\xC2\x9D"},
                                           CasOctet{0x9F, "\u0178"}, CasOctet{0xA0, "\u00A0"},
                                           CasOctet{0xE9, "\u00E9"}, CasOctet{0xFF, "\u00FF"}));

TEST(Texte, MotsAccentues) {
    EXPECT_EQ(Cp1252VersUtf8("Qt\xE9"), "Qt\u00E9");
    EXPECT_EQ(Utf8VersCp1252("Valeur \u00E9nerg\u00E9tique"),
              std::string("Valeur \xE9nerg\xE9tique"));
    EXPECT_EQ(Utf8VersCp1252("c\u0153ur \u20AC"), std::string("c\x9Cur \x80"));
    // Empty input succeeds with an empty string, distinct from the nullopt that marks a refusal.
    EXPECT_EQ(Utf8VersCp1252(""), std::string());
}

class TexteRefuseTest : public ::testing::TestWithParam<const char *> {};

TEST_P(TexteRefuseTest, Rien) {
    EXPECT_EQ(Utf8VersCp1252(GetParam()), std::nullopt);
}

// C0 A9 and E0 80 A9 are overlong forms of U+00A9, which Windows-1252 does hold, so only a check
// on sequence length refuses them. ED A0 80 is the surrogate U+D800, and F4 90 80 80 is U+110000,
// just past the last code point.
INSTANTIATE_TEST_SUITE_P(Utf8Invalide, TexteRefuseTest,
                         ::testing::Values("\xC3", "ab\xC3", "\xC3\x28", "\x80", "\xFF", "\xC0\xA9",
                                           "\xE0\x80\xA9", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                           "\xE2\x82"));

// Valid UTF-8 that Windows-1252 cannot hold, including U+0080 and U+009F, whose bytes
// stand for other characters.
INSTANTIATE_TEST_SUITE_P(HorsCp1252, TexteRefuseTest,
                         ::testing::Values("\u0100", "abc\u4E2D", "\U0001F600", "\xC2\x80",
                                           "\xC2\x9F", "\u2212"));

} // namespace
