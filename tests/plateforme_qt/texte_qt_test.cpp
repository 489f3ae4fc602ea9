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

} // namespace
