// The command line: --help, --version, a food file, and the wrong ones; in both languages.
#include <QDir>
#include <gtest/gtest.h>

#include "app/arguments.h"
#include "langues/traducteur.h"

namespace {

// One command line and its expected outcome. The test runs each row twice, once per language: quoi
// and fichier must come out the same both times, while the text is checked against francais or
// anglais.
struct CasArguments {
    QStringList arguments; // after the program's name
    TArguments::Quoi quoi;
    const char *fichier;  // relative to the current folder; nullptr: none
    const char *francais; // a part of the text in French
    const char *anglais;  // and in English
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so a
// failing row appears as the command line one would type instead of a dump of bytes.
void PrintTo(const CasArguments &c, std::ostream *os) {
    *os << "nutrigon " << c.arguments.join(QLatin1Char(' ')).toStdString();
}

class ArgumentsTest : public ::testing::TestWithParam<CasArguments> {
protected:
    // The current language is shared by the whole process and the test body leaves it on English,
    // the last of its loop. Setting French here keeps that from reaching the tests that run
    // afterwards.
    void TearDown() override { Traducteur::LangueCourante() = francais; }
};

TEST_P(ArgumentsTest, ReadsTheCommandLine) {
    const CasArguments c = GetParam();
    // The language is set before the analysis because the answer's text is composed during that
    // call; changing it afterwards would not translate a.texte.
    for (langues langue : {francais, anglais}) {
        Traducteur::LangueCourante() = langue;
        const TArguments a =
            AnalyseArguments(QStringList{QStringLiteral("nutrigon")} + c.arguments);
        EXPECT_EQ(a.quoi, c.quoi) << c.arguments.join(QLatin1Char(' ')).toStdString();
        // A relative name is expected as an absolute path: "repas.ngon" becomes the current folder
        // followed by /repas.ngon. absoluteFilePath returns a path that is already absolute, such
        // as the one under /tmp, without the folder in front.
        EXPECT_EQ(a.fichier, c.fichier
                                 ? QDir::current().absoluteFilePath(QString::fromUtf8(c.fichier))
                                 : QString());
        const char *attendu = langue == francais ? c.francais : c.anglais;
        EXPECT_TRUE(a.texte.contains(QString::fromUtf8(attendu)))
            << a.texte.toStdString() << " / " << attendu;
        // Every answer but the start of the program has something to print, ending a line.
        EXPECT_EQ(a.texte.isEmpty(), c.quoi == TArguments::Lancer);
        if (!a.texte.isEmpty()) {
            EXPECT_TRUE(a.texte.endsWith(QLatin1Char('\n')));
        }
    }
}

// Converts from UTF-8 explicitly, so that the accents in "/tmp/é t é.ngon" reach the analysis as
// characters and not as separate bytes.
const auto S = [](std::initializer_list<const char *> l) {
    QStringList r;
    for (const char *a : l)
        r << QString::fromUtf8(a);
    return r;
};

// Some rows fix a precedence. After "--" a leading dash no longer marks an option, so
// "-bizarre.ngon" is a file. In "x.ngon --help" the help wins although a file came first, and
// fichier stays empty. A second food file is an error, and fichier is then empty too.
INSTANTIATE_TEST_SUITE_P(
    Cas, ArgumentsTest,
    ::testing::Values(
        CasArguments{{}, TArguments::Lancer, nullptr, "", ""},
        CasArguments{S({"repas.ngon"}), TArguments::Lancer, "repas.ngon", "", ""},
        CasArguments{S({"/tmp/é t é.ngon"}), TArguments::Lancer, "/tmp/é t é.ngon", "", ""},
        CasArguments{S({"--", "-bizarre.ngon"}), TArguments::Lancer, "-bizarre.ngon", "", ""},
        CasArguments{S({"--help"}), TArguments::Aide, nullptr, "Usage : nutrigon [FICHIER.ngon]",
                     "Usage: nutrigon [FILE.ngon]"},
        CasArguments{S({"-h"}), TArguments::Aide, nullptr, "--version", "--version"},
        CasArguments{S({"x.ngon", "--help"}), TArguments::Aide, nullptr, "affiche cette aide",
                     "shows this help"},
        CasArguments{S({"--version"}), TArguments::Version, nullptr, "Nutrigon " NUTRIGON_VERSION,
                     "Nutrigon " NUTRIGON_VERSION},
        CasArguments{S({"-v"}), TArguments::Version, nullptr, NUTRIGON_VERSION, NUTRIGON_VERSION},
        CasArguments{S({"--bogus"}), TArguments::Erreur, nullptr, "Option inconnue : --bogus",
                     "Unknown option: --bogus"},
        CasArguments{S({"-x"}), TArguments::Erreur, nullptr, "Option inconnue : -x",
                     "Unknown option: -x"},
        CasArguments{S({"a.ngon", "b.ngon"}), TArguments::Erreur, nullptr,
                     "Un seul fichier d'aliments", "One food file at a time"},
        CasArguments{S({""}), TArguments::Erreur, nullptr, "Nom de fichier vide",
                     "Empty file name"}));

// Here even the program's name is absent, unlike the first row of the table above, where the list
// still holds "nutrigon". The analysis must therefore not assume that a first element exists.
TEST(ArgumentsSansProgramme, AnEmptyListStartsWithTheDefaultFile) {
    const TArguments a = AnalyseArguments({});
    EXPECT_EQ(a.quoi, TArguments::Lancer);
    EXPECT_TRUE(a.fichier.isEmpty());
}

// `nutrigon` followed by these arguments.
TArguments Analyse(std::initializer_list<const char *> l) {
    QStringList r{QStringLiteral("nutrigon")};
    for (const char *a : l)
        r << QString::fromUtf8(a);
    return AnalyseArguments(r);
}

} // namespace

// A day file is told by its name, beside the food file or alone; a second day file is one file
// too many.
TEST(ArgumentsJournee, ADayFileOpensBesideTheFoodFile) {
    // The test creates none of the files it names, so these expectations rest on the names alone:
    // the extension chooses the field, and the path is made absolute from this folder.
    const QDir ici = QDir::current();
    TArguments a = Analyse({"lundi.jour"});
    EXPECT_EQ(a.quoi, TArguments::Lancer);
    EXPECT_EQ(a.journee, ici.absoluteFilePath(QStringLiteral("lundi.jour")));
    EXPECT_TRUE(a.fichier.isEmpty());
    // The day file comes first here, so it is not the position of an argument that makes it the
    // food file.
    a = Analyse({"lundi.jour", "table.ngon"});
    EXPECT_EQ(a.quoi, TArguments::Lancer);
    EXPECT_EQ(a.journee, ici.absoluteFilePath(QStringLiteral("lundi.jour")));
    EXPECT_EQ(a.fichier, ici.absoluteFilePath(QStringLiteral("table.ngon")));
    a = Analyse({"table.ngon"});
    EXPECT_TRUE(a.journee.isEmpty());
    EXPECT_EQ(Analyse({"lundi.jour", "mardi.jour"}).quoi, TArguments::Erreur);
    EXPECT_TRUE(Analyse({"--help"}).texte.contains(QStringLiteral(".jour")));
}

// A meal file is told by its name too, never taken for the food file.
TEST(ArgumentsRepas, AMealFileOpensAsAMeal) {
    const QDir ici = QDir::current();
    TArguments a = Analyse({"lunch.repas"});
    EXPECT_EQ(a.quoi, TArguments::Lancer);
    EXPECT_EQ(a.repas, ici.absoluteFilePath(QStringLiteral("lunch.repas")));
    EXPECT_TRUE(a.fichier.isEmpty());
    // The extension is matched whatever its case, but the path keeps the case that was typed:
    // LUNCH.REPAS is not turned into lunch.repas.
    a = Analyse({"table.ngon", "LUNCH.REPAS"});
    EXPECT_EQ(a.repas, ici.absoluteFilePath(QStringLiteral("LUNCH.REPAS")));
    EXPECT_EQ(a.fichier, ici.absoluteFilePath(QStringLiteral("table.ngon")));
    EXPECT_EQ(Analyse({"a.repas", "b.repas"}).quoi, TArguments::Erreur);
    // A day and a meal exclude each other although they fill different fields. Either one may
    // still stand beside a food file.
    EXPECT_EQ(Analyse({"lundi.jour", "b.repas"}).quoi, TArguments::Erreur);
    EXPECT_TRUE(Analyse({"--help"}).texte.contains(QStringLiteral(".repas")));
}
