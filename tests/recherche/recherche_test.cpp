#include <gtest/gtest.h>

#include "recherche/recherche.h"

namespace {

std::vector<std::string> Trouves(TIndexRecherche &index, const std::vector<std::string> &noms,
                                 std::string_view partie) {
    std::vector<std::string> resultat;
    for (const std::uint32_t i : index.Cherche(partie))
        resultat.push_back(noms.at(i));
    return resultat;
}

// Windows-1252, as the food table keeps names.
const std::vector<std::string> kNoms = {
    "Beurre doux",
    "Cr\xE8me fra\xEE"
    "che",
    "Emmental",
    "Pain blanc",
    "Pomme crue",
    "Pomme de terre",
    "POMMES S\xC9"
    "CH\xC9"
    "ES",
    "P\xE2t\xE9",
    "\x8C"
    "uf dur",
    "Na\xEF"
    "f",
};

} // namespace

TEST(Replie, LowerCaseWithoutAccentsLigaturesSpelledOut) {
    EXPECT_EQ(Replie("POMME Crue"), "pomme crue");
    EXPECT_EQ(Replie("\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4"
                     "\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD"),
              "aaaaaaceeeeiiiinoooooouuuuy");
    EXPECT_EQ(Replie("\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4"
                     "\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFF"),
              "aaaaaaceeeeiiiinoooooouuuuyy");
    EXPECT_EQ(Replie("\x8C"
                     "uf \x9C"
                     "uf \xC6 \xE6 \xDF \x8A\x9A\x8E\x9E\x9F"),
              "oeuf oeuf ae ae ss sszzy");
    // Signs are no letters: kept as they are; control characters become spaces.
    EXPECT_EQ(Replie("1/2 \xD7 \xF7 %\t\x01"), "1/2 \xD7 \xF7 %  ");
}

TEST(IndexRecherche, FindsByAnyPartWhateverCaseAndAccents) {
    TIndexRecherche index;
    index.Construit(kNoms);
    struct Cas {
        const char *partie;
        std::vector<std::string> attendus;
    };
    const Cas cas[] = {
        {"emmen", {"Emmental"}},
        {"pomme",
         {"Pomme crue", "Pomme de terre",
          "POMMES S\xC9"
          "CH\xC9"
          "ES"}},
        {"POMME",
         {"Pomme crue", "Pomme de terre",
          "POMMES S\xC9"
          "CH\xC9"
          "ES"}},
        {"mme c", {"Pomme crue"}},
        {"creme",
         {"Cr\xE8me fra\xEE"
          "che"}}, // accented name, typed without accents
        {"CR\xC8ME",
         {"Cr\xE8me fra\xEE"
          "che"}}, // typed with other accents and case
        {"s\xE9"
         "ch\xE9",
         {"POMMES S\xC9"
          "CH\xC9"
          "ES"}}, // accents typed, none stored as such
        {"pate", {"P\xE2t\xE9"}},
        {"oeuf",
         {"\x8C"
          "uf dur"}},
        {"\x9C"
         "u",
         {"\x8C"
          "uf dur"}},
        {"naif",
         {"Na\xEF"
          "f"}},
        {"e d", {"Beurre doux", "Pomme de terre"}},
        {"ouxc", {}}, // never across two names
        {"zz", {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Trouves(index, kNoms, c.partie), c.attendus) << c.partie;
    EXPECT_EQ(index.Cherche("").size(), kNoms.size());
}

TEST(IndexRecherche, TypingLetterByLetterAndBackGivesFullAnswers) {
    TIndexRecherche index;
    index.Construit(kNoms);
    // Narrowing reuses the last answer; going back or sideways searches everything again.
    const std::pair<const char *, std::size_t> suite[] = {
        {"p", 5}, {"po", 3}, {"pom", 3}, {"pomme d", 1}, {"pom", 3},
        {"e", 8}, {"er", 1}, {"r", 5},   {"", 10},
    };
    for (const auto &[partie, nombre] : suite)
        EXPECT_EQ(index.Cherche(partie).size(), nombre) << partie;
    // A new list forgets the last answer.
    index.Construit({"Poire", "Pomme"});
    EXPECT_EQ(index.Cherche("r").size(), 1u);
    EXPECT_EQ(Trouves(index, {"Poire", "Pomme"}, "po"),
              (std::vector<std::string>{"Poire", "Pomme"}));
}

TEST(IndexRecherche, EmptyListAndEmptyNames) {
    TIndexRecherche index;
    EXPECT_TRUE(index.Cherche("a").empty());
    index.Construit({});
    EXPECT_TRUE(index.Cherche("").empty());
    index.Construit({"", "a", ""});
    EXPECT_EQ(index.Cherche("a"), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(index.Cherche("").size(), 3u);
}
