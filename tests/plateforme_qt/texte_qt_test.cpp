// Windows-1252 bytes made a QString: each byte its own character, whatever its neighbours.
#include <gtest/gtest.h>

#include <string>

#include "plateforme/texte_qt.h"
#include "systeme/texte.h"

namespace {

TEST(VersQString, EveryByteGivesItsCharacter) {
    std::string octets;
    for (int c = 1; c < 256; ++c)
        octets += static_cast<char>(c);
    const QString texte = VersQString(octets);
    ASSERT_EQ(texte.size(), 255);
    for (int c = 1; c < 256; ++c)
        EXPECT_EQ(texte.at(c - 1).unicode(), UnicodeDeCp1252(static_cast<unsigned char>(c))) << c;
    EXPECT_EQ(VersQString("\x9C"
                          "uf \x80"),
              QString::fromUtf8("œuf €"));
    EXPECT_TRUE(VersQString(std::string()).isEmpty());
}

// A text already shown is given back shared, whatever its bytes; any other converts, a shown
// U+0080 differing from the byte 0x80 (the euro sign).
TEST(VersQString, TheTextShownIsKeptSharedAndAnyOtherConverted) {
    const std::string octets = "\x9C"
                               "uf \x80 12,5";
    const QString montre = VersQString(octets);
    const QString garde = VersQString(octets, montre);
    EXPECT_EQ(garde, montre);
    EXPECT_EQ(garde.constData(), montre.constData());
    const struct {
        std::string octets;
        QString montre;
    } autres[] = {
        {"12,5", QStringLiteral("12,6")},
        {"12,5", QStringLiteral("12,50")},
        {"\x80", QString(QChar(0x80))},
        {"\x80", QString()},
        {std::string(), QStringLiteral("0")},
    };
    for (const auto &cas : autres) {
        const QString texte = VersQString(cas.octets, cas.montre);
        EXPECT_EQ(texte, VersQString(cas.octets)) << cas.octets;
        EXPECT_NE(texte, cas.montre) << cas.octets;
    }
    EXPECT_TRUE(VersQString(std::string(), QString()).isEmpty());
}

} // namespace
