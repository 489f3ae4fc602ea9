// Number patterns and decimal parsing with either decimal separator.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "systeme/nombres.h"

namespace {

// Checks number texts in both directions: FormatMotif writes a value after a digit pattern, and
// LitDecimal reads a text into a float or refuses it, each with the decimal separator it is given.
// Tables of cases pin each function alone, with a stream operator to name the row that fails. Two
// loops then chain them, so that what one writes the other must read back to the pattern's
// precision. The last test covers AvecMilliers, which groups the digits of a text already
// formatted.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// One row: the value, its pattern, the decimal separator and the exact text expected, trailing
// spaces included.
struct CasMotif {
    double valeur;
    const char *motif;
    char separateur;
    const char *attendu;
};

// GoogleTest finds this operator through the type's namespace and prints the row with it;
// otherwise a failure would show the struct's raw bytes.
std::ostream &operator<<(std::ostream &os, const CasMotif &c) {
    return os << c.valeur << " with \"" << c.motif << "\" '" << c.separateur << "'";
}

class FormatMotifTest : public ::testing::TestWithParam<CasMotif> {};

// The rows fix these rules: a 0 in the pattern is a digit that is shown in any case, a # one shown
// only if needed, and a final space is copied. "00." turns 7.6 into "08" without a separator, and
// ".0" turns 0.5 into ".5" without a leading zero. Integer digits beyond the pattern are kept.
// Rounding follows the decimal value: 2.675 is stored slightly below itself, yet gives "2.68".
TEST_P(FormatMotifTest, Rendu) {
    const CasMotif &c = GetParam();
    EXPECT_EQ(FormatMotif(c.valeur, c.motif, c.separateur), c.attendu);
}

// The editor's patterns.
INSTANTIATE_TEST_SUITE_P(
    Editeur, FormatMotifTest,
    ::testing::Values(CasMotif{12.34, ".0", '.', "12.3"}, CasMotif{5, ".0", '.', "5.0"},
                      CasMotif{0.5, ".0", '.', ".5"}, CasMotif{0, ".0", '.', ".0"},
                      CasMotif{99.99, ".0", '.', "100.0"}, CasMotif{12.34, ".0", ',', "12,3"},
                      CasMotif{7.6, "00.", '.', "08"}, CasMotif{45.2, "00.", '.', "45"},
                      CasMotif{100, "00.", ',', "100"}, CasMotif{49.5, "00.", ',', "50"},
                      CasMotif{5.25, "00.0", '.', "05.3"}, CasMotif{61.4, "00.0", '.', "61.4"},
                      CasMotif{0, "00.0", ',', "00,0"},
                      CasMotif{double{16.6f}, "00.0", ',', "16,6"},
                      CasMotif{491.01, "0 ", '.', "491 "}, CasMotif{0.01, "0 ", ',', "0 "},
                      CasMotif{2051.5, "0 ", ',', "2052 "}));

// The report's patterns, including a total beyond the pattern's digits.
INSTANTIATE_TEST_SUITE_P(
    Bilan, FormatMotifTest,
    ::testing::Values(CasMotif{55, "000.0", ',', "055,0"}, CasMotif{8.5, "000.0", ',', "008,5"},
                      CasMotif{1.2, "000.0", ',', "001,2"}, CasMotif{100, "000.0", ',', "100,0"},
                      CasMotif{double{61.4f}, "000.0", '.', "061.4"},
                      CasMotif{1234.5, "000.0 ", ',', "1234,5 "},
                      CasMotif{1234.5, "000.0", '.', "1234.5"},
                      CasMotif{999.95, "000.0", '.', "1000.0"}, CasMotif{5, "00.0", ',', "05,0"}));

// Optional digits only: zero shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Optionnels, FormatMotifTest,
    ::testing::Values(CasMotif{5000, "######", '.', "5000"}, CasMotif{0, "######", '.', ""},
                      CasMotif{0.4, "######", '.', ""}, CasMotif{0.5, "######", '.', "1"},
                      CasMotif{1234567.5, "######", ',', "1234568"},
                      CasMotif{-42, "######", '.', "-42"}, CasMotif{1.5, "0.##", '.', "1.5"},
                      CasMotif{2, "0.##", '.', "2"}, CasMotif{2.004, "0.#0", '.', "2.00"}));

// Half away from zero on the decimal value a double stands for.
INSTANTIATE_TEST_SUITE_P(
    Arrondi, FormatMotifTest,
    ::testing::Values(CasMotif{2.675, "0.00", '.', "2.68"}, CasMotif{1.005, "0.00", '.', "1.01"},
                      CasMotif{0.05, ".0", '.', ".1"}, CasMotif{0.04999, ".0", '.', ".0"},
                      CasMotif{-2.5, "0", '.', "-3"}, CasMotif{9.96, "0.0", '.', "10.0"},
                      CasMotif{0.96, ".0", '.', "1.0"}));

// A leading minus, but never for a value that rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Negatifs, FormatMotifTest,
    ::testing::Values(CasMotif{-12.34, ".0", '.', "-12.3"}, CasMotif{-7.6, "00.", '.', "-08"},
                      CasMotif{-5, "000.0 ", ',', "-005,0 "}, CasMotif{-0.05, ".0", '.', "-.1"},
                      CasMotif{-0.04, "0.0", '.', "0.0"}, CasMotif{-0.04, ".0", ',', ",0"},
                      CasMotif{-0.0, "00.0", '.', "00.0"}, CasMotif{-0.4, "0 ", '.', "0 "}));

// Values no pattern expects.
INSTANTIATE_TEST_SUITE_P(
    Extremes, FormatMotifTest,
    ::testing::Values(CasMotif{kNan, "00.0", '.', "NAN"}, CasMotif{kInf, ".0", ',', "INF"},
                      CasMotif{-kInf, "######", '.', "-INF"},
                      CasMotif{1e30, "######", '.', "1000000000000000000000000000000"},
                      CasMotif{-1e30, "0.0", ',', "-1000000000000000000000000000000,0"},
                      CasMotif{double{std::numeric_limits<float>::max()}, "0", '.',
                               "340282346638529000000000000000000000000"},
                      CasMotif{1e-30, "00.0", '.', "00.0"}));

TEST(FormatMotif, LongueurBorneePourLePlusGrandDouble) {
    const std::string texte = FormatMotif(std::numeric_limits<double>::max(), "0.0", '.');
    EXPECT_EQ(texte.size(), 311u); // 309 integer digits, the separator, one decimal
    // The largest double starts 1.7976931348623157. Rounded to 15 significant digits it ends in
    // 232 and zeros follow, so the sixteenth digit is 0, not 5.
    EXPECT_EQ(texte.substr(0, 16), "1797693134862320");
}

// One text to read, with the float expected, or nothing when the text must be refused.
struct CasLecture {
    const char *texte;
    char separateur;
    std::optional<float> attendu;
};

std::ostream &operator<<(std::ostream &os, const CasLecture &c) {
    return os << "\"" << c.texte << "\" '" << c.separateur << "'";
}

class LitDecimalTest : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LitDecimalTest, Lecture) {
    const CasLecture &c = GetParam();
    const std::optional<float> lu = LitDecimal(c.texte, c.separateur);
    // Must stop on a mismatch: attendu is dereferenced below whenever lu holds a value.
    ASSERT_EQ(lu.has_value(), c.attendu.has_value());
    if (lu) {
        // Exact equality on purpose: the text must give the same float as the compiler's literal.
        EXPECT_EQ(*lu, *c.attendu);
        // -0.0f equals 0.0f, so only the sign bit tells "-0" from "0".
        EXPECT_EQ(std::signbit(*lu), std::signbit(*c.attendu));
    }
}

// Blanks around the number, a plus sign, an exponent and a missing digit group on one side of the
// separator are accepted. A value too small for a float reads as zero with its sign, not as a
// refusal. The halfway point above FLT_MAX is about 3.40282357e38 (more exactly 3.4028235678e38),
// so 3.40282356e38 still rounds down to FLT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Valides, LitDecimalTest,
    ::testing::Values(
        CasLecture{"12.5", '.', 12.5f}, CasLecture{"12,5", ',', 12.5f},
        CasLecture{"12.34", '.', 12.34f}, CasLecture{"60", ',', 60.0f},
        CasLecture{"-5", '.', -5.0f}, CasLecture{"+3,25", ',', 3.25f},
        CasLecture{"  7.5 ", '.', 7.5f}, CasLecture{"\t-2,5\t ", ',', -2.5f},
        CasLecture{".5", '.', 0.5f}, CasLecture{"5,", ',', 5.0f}, CasLecture{"1e3", '.', 1000.0f},
        CasLecture{"1.5E-2", '.', 0.015f}, CasLecture{"-2,5e+1", ',', -25.0f},
        CasLecture{"007", '.', 7.0f}, CasLecture{"-0", '.', -0.0f},
        CasLecture{"3.4e38", '.', 3.4e38f}, CasLecture{"1e-50", '.', 0.0f},
        CasLecture{"1e-400", '.', 0.0f}, CasLecture{"-1e-400", '.', -0.0f},
        // Texts that round to the largest float read as it.
        CasLecture{"3.4028235e38", '.', FLT_MAX}, CasLecture{"-3,40282356e38", ',', -FLT_MAX},
        CasLecture{"340282350000000000000000000000000000000", '.', FLT_MAX},
        CasLecture{"0.000000000000000000000000000000000000000000001e-999999999999", '.', 0.0f}));

// The separator not chosen is refused, as are grouped thousands and the forms strtof would take:
// nan, inf and hexadecimal. 3.40282357e38 lies just past the halfway point above FLT_MAX and would
// round to infinity, so it is refused too.
INSTANTIATE_TEST_SUITE_P(
    Refusees, LitDecimalTest,
    ::testing::Values(
        CasLecture{"", '.', std::nullopt}, CasLecture{"   ", ',', std::nullopt},
        CasLecture{"1.5", ',', std::nullopt}, CasLecture{"1,5", '.', std::nullopt},
        CasLecture{"1,000.5", '.', std::nullopt}, CasLecture{"abc", '.', std::nullopt},
        CasLecture{"12a", '.', std::nullopt}, CasLecture{"1 2", '.', std::nullopt},
        CasLecture{".", '.', std::nullopt}, CasLecture{"-", '.', std::nullopt},
        CasLecture{"--1", '.', std::nullopt}, CasLecture{"e5", '.', std::nullopt},
        CasLecture{"1e", '.', std::nullopt}, CasLecture{"1e+", '.', std::nullopt},
        CasLecture{"nan", '.', std::nullopt}, CasLecture{"inf", '.', std::nullopt},
        CasLecture{"-Infinity", '.', std::nullopt}, CasLecture{"0x10", '.', std::nullopt},
        CasLecture{"3.5e38", '.', std::nullopt}, CasLecture{"-1e39", ',', std::nullopt},
        CasLecture{"3.40282357e38", '.', std::nullopt},
        CasLecture{"-3.4028236e38", '.', std::nullopt}, CasLecture{"1e400", '.', std::nullopt},
        CasLecture{"1e99999999999999999999", '.', std::nullopt},
        CasLecture{"1000000000000000000000000000000000000000", '.', std::nullopt}));

// What the editor writes, it reads back as the value rounded to one decimal.
TEST(LitDecimal, RelitCeQueLeMotifEcrit) {
    for (char separateur : {'.', ','}) {
        // Zero is safe in this list because ".0" still writes its decimal: ".0" reads back as 0.
        for (double valeur : {0.0, 0.04, 0.5, 12.34, 49.99, 99.99, -5.0, -0.25, 1234.56}) {
            const std::string texte = FormatMotif(valeur, ".0", separateur);
            const std::optional<float> lu = LitDecimal(texte, separateur);
            ASSERT_TRUE(lu.has_value()) << texte;
            // Works out the rounding apart from FormatMotif, half away from zero: for 12.34, 123.4
            // + 0.5 = 123.9 gives 123, so 12.3. For -0.25, 2.5 + 0.5 gives 3 and copysign restores
            // the minus, so -0.3.
            const double arrondi = std::copysign(std::floor(std::fabs(valeur) * 10 + 0.5), valeur);
            EXPECT_EQ(*lu, static_cast<float>(arrondi / 10)) << texte;
        }
    }
}

// Every float, the extremes included, is shown as a text that reads back as it, to the
// pattern's precision.
TEST(LitDecimal, RelitLesExtremesAffiches) {
    for (char separateur : {'.', ','}) {
        // 16777217 is 2^24 + 1, which a float can't hold, so the loop gets 16777216. FLT_MIN and
        // -FLT_TRUE_MIN are there for values that round to zero.
        for (float valeur : {FLT_MAX, -FLT_MAX, std::nextafter(FLT_MAX, 0.0f), 1e38f, FLT_MIN,
                             -FLT_TRUE_MIN, 16777217.0f}) {
            for (const char *motif : {"000.0", "00.0", ".0", "00.", "0 ", "######"}) {
                const std::string texte = FormatMotif(valeur, motif, separateur);
                if (texte.empty()) { // "######" shows nothing for what rounds to zero
                    // An empty text is allowed only for a value that rounds to zero, so a large
                    // value shown as nothing fails here.
                    EXPECT_LT(std::fabs(valeur), 0.5f);
                    continue;
                }
                const std::optional<float> lu = LitDecimal(texte, separateur);
                ASSERT_TRUE(lu.has_value()) << texte;
                // Patterns without decimals may be off by 0.5, which is the larger bound up to
                // 5,000,000. Above that the relative bound takes over: 16777216 allows about 1.7.
                // The difference is taken in double, so it adds no float rounding.
                EXPECT_LE(std::fabs(static_cast<double>(*lu) - valeur),
                          std::max(0.5, std::fabs(static_cast<double>(valeur)) * 1e-7))
                    << texte;
            }
        }
    }
    // FLT_MAX is written as 340282346638529 and zeros, slightly above its true value. The reader
    // must round that back to FLT_MAX rather than refuse it as too large.
    EXPECT_EQ(LitDecimal(FormatMotif(FLT_MAX, "000.0", '.'), '.'), FLT_MAX);
    EXPECT_EQ(LitDecimal(FormatMotif(-FLT_MAX, "######", ','), ','), -FLT_MAX);
}

// Thousands parted from the right, the sign and the decimals left alone.
TEST(AvecMilliers, PartsTheIntegerDigitsInThrees) {
    // Groups are counted leftwards from the decimal separator or the end, so "1234567.25" parts
    // into 1, 234 and 567. A minus isn't counted as a digit: "-100" gets no space after its sign.
    // Texts without digits come back as they are.
    const std::pair<const char *, const char *> cas[] = {
        {"0", "0"},
        {"999", "999"},
        {"2130", "2 130"},
        {"-2130", "-2 130"},
        {"12345,6", "12 345,6"},
        {"1234567.25", "1 234 567.25"},
        {"-100", "-100"},
        {"", ""},
        {"NAN", "NAN"},
    };
    for (const auto &[nombre, attendu] : cas)
        EXPECT_EQ(AvecMilliers(nombre, " "), attendu) << nombre;
    // The expected text is split in two literals because a hexadecimal escape takes every hex
    // digit that follows: joined, the 900 would become part of \xA0.
    EXPECT_EQ(AvecMilliers(FormatMotif(20900, "0", ','), "\xA0"), "20\xA0"
                                                                  "900");
    // The separator goes in at every group, not just the first.
    EXPECT_EQ(AvecMilliers("1000000", ","), "1,000,000");
}

} // namespace
