// Folding names, and the food finder: which names answer a text, in which order, and which name a
// text spells.
#include <gtest/gtest.h>

#include "importation/importation.h"
#include "recherche/recherche.h"
#include "systeme/texte.h"

namespace {

// Windows-1252, in the food table's order. Listed in this order the answers would come in the
// wrong one: "Babeurre" before "Beurre", "Pain au lait" before "Pain blanc".
const std::vector<std::string> kNoms = {
    "Babeurre",
    "Beurre",
    "Beurre all\xE9g\xE9",
    "Beurre doux",
    "Beurre sal\xE9",
    "Cr\xE8me fra\xEE"
    "che",
    "Haricots blancs",
    "POMMES S\xC9"
    "CH\xC9"
    "ES",
    "Pain au lait",
    "Pain blanc",
    "Pain complet",
    "Pain \xE0 hamburger",
    "Petit-beurre",
    "Pomme crue",
    "Pomme de terre",
    "P\xE2t\xE9",
    "White beans",
    "White bread",
    "Whole-wheat bread",
    "\x8C"
    "uf dur",
};

std::vector<std::string> Trouves(TChercheurAliments &chercheur, std::string_view texte,
                                 std::size_t maximum = 100) {
    std::vector<std::string> resultat;
    for (const std::uint32_t i : chercheur.Cherche(texte, maximum))
        resultat.push_back(chercheur.Noms().at(i));
    return resultat;
}

std::string NomOuRien(const TChercheurAliments &chercheur, std::string_view texte) {
    const auto i = chercheur.Nomme(texte);
    return i ? chercheur.Noms().at(*i) : "(none)";
}

// The finder over a common foods table kept beside the sources (Windows-1252 names).
TChercheurAliments ChercheurCourant(const char *langue) {
    const auto table = LitFichierAliments(std::string(NUTRIGON_SOURCES "/data/aliments-courants-") +
                                          langue + ".ngon");
    std::vector<std::string> noms;
    if (table)
        for (const auto &entree : *table)
            noms.push_back(entree.first);
    TChercheurAliments chercheur;
    chercheur.Construit(std::move(noms));
    return chercheur;
}

// Where `nom` (UTF-8) comes among the answers to `texte`; the number of answers when absent.
std::size_t Place(TChercheurAliments &chercheur, std::string_view texte, const char *nom) {
    const std::vector<std::string> trouves = Trouves(chercheur, texte, 1000);
    return static_cast<std::size_t>(
        std::find(trouves.begin(), trouves.end(), Utf8VersCp1252(nom).value_or("")) -
        trouves.begin());
}

// Names kept side by side in one buffer, and the finder over them, which answers as over its own
// copy of the names.
TEST(NomsAliments, KeepEachNameWholeInItsPlace) {
    const std::vector<std::string> liste = {"", "Pain", "", "Cr\xE8me fra\xEE"
                                                            "che",
                                            "a b"};
    TNomsAliments noms;
    noms.Reserve(liste.size(), 20);
    for (const std::string &nom : liste)
        noms.Ajoute(nom);
    ASSERT_EQ(noms.Taille(), liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i)
        EXPECT_EQ(noms[i], liste[i]) << i;
}

TEST(NomsAliments, TheFinderOverThemAnswersAsOverItsOwnCopy) {
    const char *const textes[] = {"pomme", "POMME", "pain b", "blanc pain", "creme", "beurre",
                                  "apple", "butter", "e", "oeuf", "pie", "x", "Pomme crue",
                                  "pomme crue", "Apple, raw", "the", "sauce tomate"};
    for (const char *langue : {"fr", "en"}) {
        TChercheurAliments copie = ChercheurCourant(langue);
        const std::vector<std::string> &liste = copie.Noms();
        ASSERT_GT(liste.size(), 500u);
        TNomsAliments noms;
        for (const std::string &nom : liste)
            noms.Ajoute(nom);
        TChercheurAliments sur;
        sur.ConstruitSur(noms);
        EXPECT_EQ(sur.Taille(), liste.size());
        EXPECT_TRUE(sur.Noms().empty());
        for (const char *texte : textes) {
            EXPECT_EQ(sur.Cherche(texte, 100), copie.Cherche(texte, 100)) << langue << texte;
            EXPECT_EQ(sur.Nomme(texte), copie.Nomme(texte)) << langue << texte;
        }
        for (std::uint32_t i = 0; i < liste.size(); i += 37)
            EXPECT_EQ(sur.Nomme(liste[i]), copie.Nomme(liste[i])) << liste[i];
    }
}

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

// The name itself, then names holding each word whole (or its plural), then a word starting with
// it, then names holding it; in each, names that start with the text, shorter first, then the
// table's order.
TEST(ChercheurAliments, RanksTheAnswers) {
    TChercheurAliments chercheur;
    chercheur.Construit(kNoms);
    struct Cas {
        const char *texte;
        std::vector<std::string> attendus;
    };
    const Cas cas[] = {
        {"beurre",
         {"Beurre", "Beurre doux", "Beurre sal\xE9", "Beurre all\xE9g\xE9", "Petit-beurre",
          "Babeurre"}},
        {"BEURR\xC9", // other case, an accent the names lack
         {"Beurre", "Beurre doux", "Beurre sal\xE9", "Beurre all\xE9g\xE9", "Petit-beurre",
          "Babeurre"}},
        {"White b", {"White beans", "White bread"}},
        {"pain", {"Pain blanc", "Pain au lait", "Pain complet", "Pain \xE0 hamburger"}},
        {"pain b", {"Pain blanc", "Pain \xE0 hamburger"}},
        {"blanc pain", {"Pain blanc"}},               // words in any order
        {"blanc", {"Pain blanc", "Haricots blancs"}}, // both at a word: the shorter first
        {"bread", {"White bread", "Whole-wheat bread"}},
        {"eat b", {"Whole-wheat bread"}},
        {"  pomme   CRUE ", {"Pomme crue"}}, // spaces run together
        {"pomme",
         {"Pomme crue",
          "POMMES S\xC9"
          "CH\xC9"
          "ES",
          "Pomme de terre"}},
        {"seche",
         {"POMMES S\xC9"
          "CH\xC9"
          "ES"}},
        {"cr\xC9ME",
         {"Cr\xE8me fra\xEE"
          "che"}},
        {"pate", {"P\xE2t\xE9"}},
        {"oeuf",
         {"\x8C"
          "uf dur"}},
        {"\x9C"
         "u",
         {"\x8C"
          "uf dur"}},
        {"ouxb", {}}, // never across two names
        {"zz", {}},
        {"pain zz", {}}, // every word must be there
        {"", {}},
        {"   ", {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Trouves(chercheur, c.texte), c.attendus) << '"' << c.texte << '"';
}

// A word typed whole is the food before names where it only starts a word ("butter" is Salted
// butter before Buttermilk), and the food before the dishes made of it (Apple pie, Cheesecake,
// Butter cookies, Tarte aux pommes), in both languages.
TEST(ChercheurAliments, TheFoodATypedWordNamesComesBeforeLongerWordsAndDishes) {
    struct Cas {
        const char *langue;
        const char *texte;
        const char *premier;             // UTF-8: the first answer
        std::vector<const char *> avant; // the first answer and these come before...
        std::vector<const char *> apres; // ...every one of these
    };
    const Cas cas[] = {
        {"en",
         "butter",
         "Light butter",
         {"Salted butter", "Unsalted butter"},
         {"Buttermilk", "Butter cookies", "Butternut squash"}},
        {"en", "apple", "Apple, raw", {"Cooked apple"}, {"Apple pie", "Applesauce", "Pineapple"}},
        {"en",
         "cheese",
         "Blue cheese",
         {"Swiss cheese", "Cottage cheese", "Cream cheese"},
         {"Cheesecake", "Cheese danish", "Cheese pizza", "Cheeseburger", "Cheese lasagna"}},
        {"en",
         "milk",
         "Soy milk",
         {"Whole milk", "Skimmed milk"},
         {"Milk chocolate", "Chocolate milk", "Buttermilk"}},
        {"en",
         "tomato",
         "Tomato",
         {"Cooked tomato", "Sun-dried tomatoes"},
         {"Tomato sauce", "Tomato soup"}},
        {"en", "egg", "Egg", {"Fried egg", "Scrambled eggs"}, {"Egg noodles", "Egg rolls"}},
        {"fr",
         "beurre",
         "Beurre doux",
         {"Beurre salé", "Beurre allégé"},
         {"Petit-beurre", "Babeurre"}},
        {"fr",
         "pomme",
         "Pomme crue",
         {"Pomme cuite", "Pomme de terre"},
         {"Tarte aux pommes", "Compote de pommes"}},
        {"fr",
         "fromage",
         "Fromage blanc",
         {"Fromage fondu", "Fromage à tartiner"},
         {"Pizza fromage", "Danoise au fromage", "Lasagnes au fromage"}},
        {"fr",
         "lait",
         "Lait entier",
         {"Lait écrémé", "Lait demi-écrémé"},
         {"Chocolat au lait", "Lait chocolaté", "Laitue iceberg"}},
        {"fr",
         "tomate",
         "Tomate",
         {"Tomate cuite", "Tomates séchées"},
         {"Sauce tomate", "Soupe de tomate"}},
        {"fr", "oeuf", "Oeuf", {"Oeuf dur", "Oeufs brouillés"}, {"Nouilles aux oeufs"}},
        // "frais" has no plural of its own: "Fraises" only starts with it.
        {"fr", "frais", "Thon frais", {"Chèvre frais"}, {"Fraises"}},
    };
    TChercheurAliments chercheurs[2] = {ChercheurCourant("fr"), ChercheurCourant("en")};
    ASSERT_GT(chercheurs[0].Taille(), 500u);
    ASSERT_EQ(chercheurs[1].Taille(), chercheurs[0].Taille());
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.langue) + " " + c.texte);
        TChercheurAliments &chercheur = chercheurs[std::string_view(c.langue) == "en"];
        const std::vector<std::string> trouves = Trouves(chercheur, c.texte, 1000);
        ASSERT_FALSE(trouves.empty());
        EXPECT_EQ(Cp1252VersUtf8(trouves.front()), c.premier);
        std::vector<const char *> avant = c.avant;
        avant.push_back(c.premier);
        for (const char *a : avant)
            for (const char *b : c.apres) {
                const std::size_t pa = Place(chercheur, c.texte, a),
                                  pb = Place(chercheur, c.texte, b);
                EXPECT_LT(pa, trouves.size()) << a;
                EXPECT_LT(pb, trouves.size()) << b;
                EXPECT_LT(pa, pb) << a << " before " << b;
            }
    }
}

TEST(ChercheurAliments, KeepsTheBestAnswersUpToTheMaximum) {
    TChercheurAliments chercheur;
    chercheur.Construit(kNoms);
    EXPECT_EQ(Trouves(chercheur, "beurre", 2), (std::vector<std::string>{"Beurre", "Beurre doux"}));
    EXPECT_EQ(Trouves(chercheur, "e", 3), (std::vector<std::string>{"P\xE2t\xE9", "Beurre",
                                                                    "\x8C"
                                                                    "uf dur"}));
    EXPECT_TRUE(Trouves(chercheur, "beurre", 0).empty());
}

// Narrowing from the last answer gives what a fresh search gives, typing on, back, sideways and
// with a smaller maximum the time before.
TEST(ChercheurAliments, TypingOnGivesTheAnswersOfAFreshSearch) {
    TChercheurAliments chercheur;
    chercheur.Construit(kNoms);
    const std::pair<const char *, std::size_t> suite[] = {
        {"p", 1},        {"pa", 100},         {"pai", 2},      {"pain", 100}, {"pain ", 100},
        {"pain b", 100}, {"pain bl", 100},    {"pain b", 100}, {"pai", 100},  {"blanc", 100},
        {"blanc p", 1},  {"blanc pain", 100}, {"b", 100},      {"be", 100},   {"bea", 100},
        {"e", 100},      {"e b", 100},        {"e be", 100},   {"ea", 100},   {"", 100},
        {"w", 100},
    };
    for (const auto &[texte, maximum] : suite) {
        TChercheurAliments frais;
        frais.Construit(kNoms);
        EXPECT_EQ(chercheur.Cherche(texte, maximum), frais.Cherche(texte, maximum)) << texte;
    }
    // A new list forgets the last answer.
    chercheur.Construit({"Poire", "Pomme"});
    EXPECT_EQ(Trouves(chercheur, "r"), std::vector<std::string>{"Poire"});
    EXPECT_EQ(Trouves(chercheur, "ro"), std::vector<std::string>{});
    chercheur.Construit({"Pomme", "Poire", "Prune"});
    EXPECT_EQ(Trouves(chercheur, "ro"), std::vector<std::string>{});
    EXPECT_EQ(Trouves(chercheur, "r"), (std::vector<std::string>{"Poire", "Prune"}));
}

TEST(ChercheurAliments, NamesTheFoodATextSpells) {
    TChercheurAliments chercheur;
    chercheur.Construit(kNoms);
    const std::pair<const char *, const char *> cas[] = {
        {"Beurre", "Beurre"},
        {"bEURRE ", "Beurre"},
        {"beurre allege", "Beurre all\xE9g\xE9"},
        {" pain   blanc", "Pain blanc"},
        {"OEUF DUR", "\x8C"
                     "uf dur"},
        {"P\xC2T\xC9", "P\xE2t\xE9"},
        {"petit-beurre", "Petit-beurre"},
        {"petit beurre", "(none)"}, // a hyphen is no space
        {"Pain b", "(none)"},       // the start of names
        {"blanc pain", "(none)"},   // the words of one, not its name
        {"Beurre doux x", "(none)"},
        {"", "(none)"},
        {"  ", "(none)"},
    };
    for (const auto &[texte, attendu] : cas)
        EXPECT_EQ(NomOuRien(chercheur, texte), attendu) << '"' << texte << '"';
}

// Two names that fold alike: the one written exactly so, and none for a third spelling.
TEST(ChercheurAliments, NamesThatFoldAlikeNeedTheExactSpelling) {
    TChercheurAliments chercheur;
    chercheur.Construit({"PATE", "Pate", "P\xE2t\xE9", "Pates"});
    EXPECT_EQ(NomOuRien(chercheur, "Pate"), "Pate");
    EXPECT_EQ(NomOuRien(chercheur, "PATE"), "PATE");
    EXPECT_EQ(NomOuRien(chercheur, "P\xE2t\xE9"), "P\xE2t\xE9");
    EXPECT_EQ(NomOuRien(chercheur, "pate"), "(none)");
    EXPECT_EQ(NomOuRien(chercheur, "pates"), "Pates");
    // All three are the name itself: the list decides among names of one length.
    EXPECT_EQ(Trouves(chercheur, "pate"),
              (std::vector<std::string>{"PATE", "Pate", "P\xE2t\xE9", "Pates"}));
}

TEST(ChercheurAliments, EmptyListAndEmptyNames) {
    TChercheurAliments chercheur;
    EXPECT_TRUE(chercheur.Cherche("a", 10).empty());
    EXPECT_FALSE(chercheur.Nomme("a"));
    chercheur.Construit({});
    EXPECT_TRUE(chercheur.Cherche("a", 10).empty());
    chercheur.Construit({"", "a", " ", "b a"});
    EXPECT_EQ(chercheur.Cherche("a", 10), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(chercheur.Nomme("a"), std::optional<std::uint32_t>(1));
    EXPECT_FALSE(chercheur.Nomme(""));
    EXPECT_FALSE(chercheur.Nomme(" "));
}
