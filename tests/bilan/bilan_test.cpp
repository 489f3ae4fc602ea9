/*
 * Drives the report window through its real widgets and compares what they show with exact texts,
 * places and pixels. A typical test fills TableauRepas or TableauDisponibles, opens the report
 * with one of Form1's two commands, then reads the list, totals and percentages back from Bilan.
 * Those commands also point TableauBilan at the table to report, so a table is filled before its
 * command is triggered. Language, energy unit, percentage base and locale are shared state, set
 * before the texts that depend on them are written.
 */
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QWindow>
#include <cmath>
#include <functional>
#include <ostream>

#include "bilan/bilan_fixture.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"

namespace {

// ---- The window and its controls ------------------------------------------------------------

struct Controle {
    // Serves twice: as the object name by which the widget is found, and as the name of the test
    // case, so it must be unique and made of letters, digits or underscores.
    const char *nom;
    int x, y, largeur, hauteur;
    bool etiquette; // a label keeps its place and height and widens only for a longer text
};
void PrintTo(const Controle &c, std::ostream *os) {
    *os << c.nom;
}

class PlaceBilanTest : public BilanTest, public ::testing::WithParamInterface<Controle> {};

TEST_P(PlaceBilanTest, ControlAtItsDesignPlaceAndSize) {
    const Controle c = GetParam();
    Bilan->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Bilan));
    auto *w = Bilan->findChild<QWidget *>(QString::fromLatin1(c.nom));
    ASSERT_NE(w, nullptr) << c.nom;
    // pos() is relative to the parent, so the design coordinates below mean something only if the
    // control sits directly on the window.
    EXPECT_EQ(w->parentWidget(), Bilan) << c.nom;
    EXPECT_EQ(w->pos(), QPoint(c.x, c.y)) << c.nom;
    EXPECT_EQ(w->height(), c.hauteur) << c.nom;
    // A label may be wider than designed but not narrower: Titres passes at 264 pixels or more,
    // while ListeAliments must be exactly 313.
    if (c.etiquette) {
        EXPECT_GE(w->width(), c.largeur) << c.nom;
    } else {
        EXPECT_EQ(w->width(), c.largeur) << c.nom;
    }
}

INSTANTIATE_TEST_SUITE_P(Controles, PlaceBilanTest,
                         ::testing::Values(Controle{"Titres", 16, 24, 264, 13, true},
                                           Controle{"ListeAliments", 8, 48, 313, 153, false},
                                           Controle{"NomGroupe", 176, 208, 145, 21, false},
                                           Controle{"Imprime", 96, 208, 75, 25, false},
                                           Controle{"LMasses", 8, 240, 42, 13, true},
                                           Controle{"Total", 136, 240, 24, 13, true},
                                           Controle{"Lpourcent", 8, 256, 48, 13, true},
                                           Controle{"Pourcentages", 136, 256, 66, 13, true},
                                           Controle{"Pourcentde", 136, 272, 55, 13, true}),
                         [](const auto &info) { return std::string(info.param.nom); });

// Describes the report before any command has run. The group box already holds its 8 items, with
// the last one, index 7 for all groups, selected.
TEST_F(BilanTest, WindowIsCreatedHiddenNotModalAtItsDesignPlace) {
    EXPECT_FALSE(Bilan->isVisible());
    EXPECT_TRUE(Bilan->isWindow());
    EXPECT_EQ(Bilan->windowModality(), Qt::NonModal);
    EXPECT_EQ(Bilan->pos(), QPoint(336, 44));
    EXPECT_EQ(Bilan->size(), QSize(343, 320));
    EXPECT_EQ(Bilan->font().pixelSize(), 11);
    EXPECT_TRUE(Bilan->ListeAliments->isReadOnly());
    EXPECT_EQ(Bilan->ListeAliments->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(Bilan->NomGroupe->isEditable());
    // Creation ran the initialisation with no table: the list keeps its design text.
    EXPECT_EQ(TableauBilan, nullptr);
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), QStringLiteral("ListeAliments"));
    EXPECT_EQ(Bilan->NomGroupe->count(), 8);
    EXPECT_EQ(Bilan->NomGroupe->currentIndex(), 7);
}

TEST_F(BilanTest, ActionsRunTheHandlersOfTheirNames) {
    const char *const noms[] = {"Affiche_Tableau", "Initialisation", "Calculs", "Impression"};
    for (const char *nom : noms) {
        // Searched by object name below the action manager, so renaming an action, or giving it
        // another parent, fails here even if its handler still works.
        auto *action = Bilan->ActionManager1->findChild<QAction *>(QString::fromLatin1(nom));
        ASSERT_NE(action, nullptr) << nom;
        EXPECT_EQ(action->text(), QString::fromLatin1(nom));
    }
    RepasExemple();
    // No report command has run in this test, so the table is chosen by hand before the
    // calculation.
    TableauBilan = &TableauRepas;
    // Calculs writes the totals and leaves the list alone. Pain and Beurre give 55 + 0.6 = 55.6,
    // 8.5 + 0.7 = 9.2, 1.2 + 82 = 83.2 and 100 + 20 = 120 grams.
    Bilan->Calculs->trigger();
    EXPECT_EQ(Bilan->Total->text(), U("055,6\t009,2\t083,2\t120,0 gr"));
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), QStringLiteral("ListeAliments"));
    Bilan->Affiche_Tableau->trigger();
    EXPECT_EQ(Lignes().size(), 2);
    // A marker text: it disappears only if the action really writes the heading again.
    Bilan->Titres->setText(QStringLiteral("?"));
    Bilan->Initialisation->trigger();
    EXPECT_EQ(Bilan->Titres->text(), U("nom\t\t\tGlu\tPro\tLip\tQté"));
}

// ---- Fixed texts in both languages ----------------------------------------------------------

struct Textes {
    langues langue;
    // A pointer and not a copy, because the rows are built during static initialisation: the
    // address of a string is valid then even if the string, defined in another source file, is not
    // yet constructed.
    const std::string *base;
    const char *fenetre, *titres, *pourcentde, *masses, *pourcent, *imprime, *groupe0, *groupe5,
        *groupe7;
};
void PrintTo(const Textes &t, std::ostream *os) {
    *os << t.fenetre;
}

class TextesBilanTest : public BilanTest, public ::testing::WithParamInterface<Textes> {};

TEST_P(TextesBilanTest, InitialisationWritesEveryFixedTextInTheCurrentLanguage) {
    const Textes t = GetParam();
    // Language and percentage base come before the window, whose constructor writes the texts. A
    // local TBilan is used because the shared Bilan already got its texts when the fixture created
    // it.
    Traducteur::LangueCourante() = t.langue;
    TAliment::BasePourcentage() = *t.base;
    const TBilan fenetre; // its creation runs the initialisation
    EXPECT_EQ(fenetre.windowTitle(), U(t.fenetre));
    EXPECT_EQ(fenetre.Titres->text(), U(t.titres));
    EXPECT_EQ(fenetre.Pourcentde->text(), U(t.pourcentde));
    EXPECT_EQ(fenetre.LMasses->text(), U(t.masses));
    EXPECT_EQ(fenetre.Lpourcent->text(), U(t.pourcent));
    EXPECT_EQ(fenetre.Imprime->text(), U(t.imprime));
    ASSERT_EQ(fenetre.NomGroupe->count(), 8);
    EXPECT_EQ(fenetre.NomGroupe->itemText(0), U(t.groupe0));
    EXPECT_EQ(fenetre.NomGroupe->itemText(5), U(t.groupe5));
    EXPECT_EQ(fenetre.NomGroupe->itemText(7), U(t.groupe7));
    EXPECT_EQ(fenetre.NomGroupe->currentText(), U(t.groupe7));
}

// Each row changes the language and the percentage base together, so Pourcentde is checked for
// energy in French and for mass in English.
INSTANTIATE_TEST_SUITE_P(
    Langues, TextesBilanTest,
    ::testing::Values(Textes{francais, &kBaseEnergie, "Récapitulation",
                             "nom\t\t\tGlu\tPro\tLip\tQté", "Pourcentage de énergie", "masse",
                             "Pourcentage de ", "Impression", "aliments protidiques", "cuidités",
                             "Tous les groupes"},
                      Textes{anglais, &kBaseMasse, "Recap form", "name\t\t\tCar\tPro\tFat\tQty",
                             "percent of weight", "weight", "percent of ", "Print",
                             "Meat & Meat alternative", "vegetables", "All groups"}),
    [](const auto &info) { return info.param.langue == francais ? "Francais" : "Anglais"; });

// ---- Lines, totals and percentages ----------------------------------------------------------

struct Format {
    // One way of writing numbers: the separator, the energy unit and the base of the percentages,
    // with the three texts they should give for the same food.
    const char *nom;
    char separateur;
    const std::string *unite, *base;
    const char *ligne, *total, *pourcentages;
};
void PrintTo(const Format &f, std::ostream *os) {
    *os << f.nom;
}

class FormatBilanTest : public BilanTest, public ::testing::WithParamInterface<Format> {};

// Pain: 264.8 kcal, 1106.864 kJ (+0.01); by energy G 55×16.72/1106.874 = 83.08 %, P 12.84 %,
// L 4.08 %; by mass (64.71 g) G 84.99 %, P 13.14 %, L 1.85 %.
TEST_P(FormatBilanTest, FoodLineTotalsAndPercentagesWithTheLocaleSeparator) {
    const Format f = GetParam();
    // The separator and the language name are simulated together, before the report is shown,
    // because the numbers become text at that moment.
    SimuleLocale(f.separateur == ',' ? LangueFrancaise() : std::string("English"), f.separateur);
    TAliment::UniteEnergie() = *f.unite;
    TAliment::BasePourcentage() = *f.base;
    Mets(TableauRepas, "Pain", 55, 8.5f, 1.2f, 100, feculents);
    MontreRepas();
    // Masses are padded to three integer digits and percentages to two, with one decimal: 8.5
    // becomes 008,5 and 4.08 becomes 04,1. By mass, the fat share is 1.2 / 64.71 = 1.85 %, shown
    // as 01.9. The 100 grams of the food itself are not the divisor.
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), U(f.ligne));
    EXPECT_EQ(Bilan->Total->text(), U(f.total));
    EXPECT_EQ(Bilan->Pourcentages->text(), U(f.pourcentages));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FormatBilanTest,
    ::testing::Values(Format{"VirguleKJEnergie", ',', &kUniteKJ, &kBaseEnergie,
                             "Pain\t055,0\t008,5\t001,2\t100,0", "055,0\t008,5\t001,2\t100,0 gr",
                             "83,1\t12,8\t04,1\t1106,9 kJ"},
                      Format{"PointKcalMasse", '.', &kUniteKcal, &kBaseMasse,
                             "Pain\t055.0\t008.5\t001.2\t100.0", "055.0\t008.5\t001.2\t100.0 gr",
                             "85.0\t13.1\t01.9\t264.8 kcal"}),
    [](const auto &info) { return std::string(info.param.nom); });

// The padding is a minimum width and not a limit: 7.5 still becomes 007,5 while 1040 keeps its
// four digits. The quantities add up to 1300 + 2000 = 3300, and the energy of 19192.47 kJ is
// rounded to 19192,5.
TEST_F(BilanTest, AKilogramOrMoreShowsEveryIntegerDigit) {
    Mets(TableauRepas, "Riz", 1040, 91, 7.5f, 1300, feculents);
    Mets(TableauRepas, "Eau", 0, 0, 0, 2000, tous_les_groupes);
    MontreRepas();
    EXPECT_EQ(Lignes(), (QStringList{U("Eau\t000,0\t000,0\t000,0\t2000,0"),
                                     U("Riz\t1040,0\t091,0\t007,5\t1300,0")}));
    EXPECT_EQ(Bilan->Total->text(), U("1040,0\t091,0\t007,5\t3300,0 gr"));
    // 4×1040 + 4×91 + 9×7.5 = 4591.5 kcal, 19192.47 kJ.
    EXPECT_TRUE(Bilan->Pourcentages->text().endsWith(U("\t19192,5 kJ")))
        << Bilan->Pourcentages->text().toStdString();
}

// The order is that of the key's bytes, not of a dictionary: Z is 0x5A, a is 0x61 and É is 0xC9 in
// Windows-1252. Sorting by language rules would put abricot first. The escape \xC9 ends where it
// should because the p after it is no hexadecimal digit.
TEST_F(BilanTest, NamesAreShownFromTheirWindowsBytesInKeyOrder) {
    Mets(TableauRepas, "\xC9pinard", 3.6f, 2.9f, 0.4f, 150, cuidites);
    Mets(TableauRepas, "abricot", 10, 1, 0, 50, crudites);
    Mets(TableauRepas, "Zeste", 16, 1.5f, 0.3f, 10, crudites);
    MontreRepas();
    QStringList noms;
    for (const QString &ligne : Lignes())
        noms << ligne.section(u'\t', 0, 0);
    EXPECT_EQ(noms, (QStringList{U("Zeste"), U("abricot"), U("Épinard")}));
}

// A damaged food file can hold a tab or a line break in a name: each food stays one line with
// its columns, the character shown as "?".
TEST_F(BilanTest, ControlCharactersOfANameNeitherSplitTheLineNorShiftTheColumns) {
    // Left as it is, the line break would make three lines of two foods, and the tab would give
    // Riz a fifth tab where five columns need four.
    Mets(TableauRepas, "Pain\nbis", 50, 8, 1, 100, feculents);
    Mets(TableauRepas, "Riz\tcomplet", 70, 7, 2, 80, feculents);
    MontreRepas();
    const QStringList lignes = Lignes();
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0].section(u'\t', 0, 0), U("Pain?bis"));
    EXPECT_EQ(lignes[1].section(u'\t', 0, 0), U("Riz?complet"));
    for (const QString &ligne : lignes)
        EXPECT_EQ(ligne.count(u'\t'), 4) << ligne.toStdString();
}

// ---- Threshold ------------------------------------------------------------------------------

struct Seuil {
    // A quantity for one food and whether the list should show it; its nutrients count in the
    // totals in either case.
    const char *nom;
    float quantite;
    bool listee;
};
void PrintTo(const Seuil &s, std::ostream *os) {
    *os << s.nom;
}

class SeuilBilanTest : public BilanTest, public ::testing::WithParamInterface<Seuil> {};

// Miette weighs in with 20, 4 and 2 and Pain with 1, 0 and 0, so the totals start with 21, 4 and 2
// in every row. The total quantity changes with the row and is left out of the comparison.
TEST_P(SeuilBilanTest, OnlyFoodsAboveATenthOfAGramAreListedButAllCountInTheTotals) {
    const Seuil s = GetParam();
    Mets(TableauRepas, "Miette", 20, 4, 2, s.quantite, feculents);
    Mets(TableauRepas, "Pain", 1, 0, 0, 100, feculents);
    MontreRepas();
    const QStringList lignes = Lignes();
    EXPECT_EQ(lignes.filter(QStringLiteral("Miette")).size(), s.listee ? 1 : 0);
    EXPECT_TRUE(lignes.last().startsWith(U("Pain\t001,0")));
    // The totals take every food, listed or not.
    EXPECT_TRUE(Bilan->Total->text().startsWith(U("021,0\t004,0\t002,0\t")))
        << Bilan->Total->text().toStdString();
}

// The limit itself is excluded: 0.1f is not listed and the next float above it is. 0.1f is
// slightly greater than the double 0.1, so comparing with the double would list the UnDixieme row
// and fail it.
INSTANTIATE_TEST_SUITE_P(Quantites, SeuilBilanTest,
                         ::testing::Values(Seuil{"Minimum", 0.001f, false},
                                           Seuil{"UnDixieme", 0.1f, false},
                                           Seuil{"JusteAuDessus", std::nextafter(0.1f, 1.0f), true},
                                           Seuil{"DeuxDixiemes", 0.2f, true},
                                           Seuil{"CinqGrammes", 5, true}),
                         [](const auto &info) { return std::string(info.param.nom); });

// ---- Groups ---------------------------------------------------------------------------------

struct Filtre {
    const char *nom;
    // Both the position in the group box and the group number of the foods; the two must stay in
    // the same order.
    int groupe;
    // Rows with fewer than six lines leave the other entries null, and the test skips those.
    const char *lignes[6];
    const char *total;
};
void PrintTo(const Filtre &f, std::ostream *os) {
    *os << f.nom;
}

class FiltreBilanTest : public BilanTest, public ::testing::WithParamInterface<Filtre> {
protected:
    // An assertion that fails in this helper returns from the helper alone; the test that called
    // it goes on.
    void Disponibles() {
        // The table holds the balanced reference "Equilibre" (61.4, 20.4, 18.2; group 1).
        ASSERT_EQ(TableauDisponibles.count("Equilibre"), 1u);
        Mets(TableauDisponibles, "Lait", 4.8f, 3.2f, 3.6f, 100, laitages);
        Mets(TableauDisponibles, "Pain", 55, 8.5f, 1.2f, 100, feculents);
        Mets(TableauDisponibles, "Beurre", 0.6f, 0.7f, 82, 100, corps_gras);
        Mets(TableauDisponibles, "Sel", 0, 0, 0, 100, tous_les_groupes);
        Mets(TableauDisponibles, "\xC9pinard", 3.6f, 2.9f, 0.4f, 100, cuidites);
        // Comes after the foods are added, because the command lists the table as it is at that
        // moment.
        Form1->AlimentsDisponibles->trigger();
    }
};

TEST_P(FiltreBilanTest, TheChosenGroupFiltersTheListAndTheTotals) {
    const Filtre f = GetParam();
    Disponibles();
    ChoisitGroupe(f.groupe);
    QStringList attendues;
    for (const char *l : f.lignes)
        if (l)
            attendues << U(l);
    // The whole text is compared, so an extra food, a changed order or a line break after the last
    // line fails too.
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), attendues.join(u'\n'));
    EXPECT_EQ(Bilan->Total->text(), U(f.total));
}

// With all groups the first total is 0.6 + 61.4 + 4.8 + 55 + 0 + 3.6 = 125.4. Group 1 keeps
// Equilibre and Lait: 61.4 + 4.8 = 66.2 over 200 grams. Sel belongs to group 7 itself, so it
// appears under all groups and in none of the narrower choices. No food is in group 0, which gives
// zero totals.
INSTANTIATE_TEST_SUITE_P(
    Groupes, FiltreBilanTest,
    ::testing::Values(
        Filtre{"Tous",
               7,
               {"Beurre\t000,6\t000,7\t082,0\t100,0", "Equilibre\t061,4\t020,4\t018,2\t100,0",
                "Lait\t004,8\t003,2\t003,6\t100,0", "Pain\t055,0\t008,5\t001,2\t100,0",
                "Sel\t000,0\t000,0\t000,0\t100,0", "Épinard\t003,6\t002,9\t000,4\t100,0"},
               "125,4\t035,7\t105,4\t600,0 gr"},
        Filtre{"Laitages",
               1,
               {"Equilibre\t061,4\t020,4\t018,2\t100,0", "Lait\t004,8\t003,2\t003,6\t100,0"},
               "066,2\t023,6\t021,8\t200,0 gr"},
        Filtre{"Cuidites",
               5,
               {"Épinard\t003,6\t002,9\t000,4\t100,0"},
               "003,6\t002,9\t000,4\t100,0 gr"},
        Filtre{"SansAliment", 0, {""}, "000,0\t000,0\t000,0\t000,0 gr"}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(BilanTest, AnEmptyGroupGivesZeroPercentagesAndTheEnergyOfNothing) {
    RepasExemple();
    MontreRepas();
    // Neither food of the example is in this group, so the percentages are taken over nothing.
    // They must read as zeros, not as the result of dividing zero by zero.
    ChoisitGroupe(aliments_protidiques);
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), QString());
    EXPECT_EQ(Bilan->Pourcentages->text(), U("00,0\t00,0\t00,0\t000,0 kJ"));
}

TEST_F(BilanTest, TypingAGroupNameChoosesItAndAnyOtherTextChoosesNone) {
    RepasExemple();
    MontreRepas();
    TapeGroupe(U("corps gras"));
    EXPECT_EQ(Bilan->GroupeChoisi(), corps_gras);
    EXPECT_EQ(Lignes(), QStringList{U("Beurre\t000,6\t000,7\t082,0\t020,0")});
    // "corps" is only the beginning of "corps gras", and a beginning is not a match: the choice
    // becomes -1, which no food has, so the list empties and the totals fall to zero.
    TapeGroupe(U("corps"));
    EXPECT_EQ(Bilan->GroupeChoisi(), -1);
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), QString());
    EXPECT_EQ(Bilan->Total->text(), U("000,0\t000,0\t000,0\t000,0 gr"));
}

TEST_F(BilanTest, RefillingTheGroupBoxDoesNotListTheTableAgain) {
    RepasExemple();
    MontreRepas();
    // Moves off the last item first, so that the refill's return to all groups is a real change of
    // index, one that could list the table again.
    ChoisitGroupe(corps_gras);
    // A marker that any new listing would replace; it has to survive the refill.
    Bilan->ListeAliments->setPlainText(QStringLiteral("X"));
    Bilan->InitialisationExecute(nullptr);
    EXPECT_EQ(Bilan->NomGroupe->currentIndex(), tous_les_groupes);
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), QStringLiteral("X"));
    ChoisitGroupe(feculents); // the user's choice does
    EXPECT_EQ(Lignes(), QStringList{U("Pain\t055,0\t008,5\t001,2\t100,0")});
}

struct Rafraichissement {
    // A named way of refreshing the report. The action is stored as a function and runs only
    // inside the test, once the windows exist.
    const char *nom;
    std::function<void()> faire;
};
void PrintTo(const Rafraichissement &r, std::ostream *os) {
    *os << r.nom;
}

class RemiseBilanTest : public BilanTest, public ::testing::WithParamInterface<Rafraichissement> {};

TEST_P(RemiseBilanTest, EveryRefreshBringsTheGroupBackToAllGroups) {
    RepasExemple();
    MontreRepas();
    ChoisitGroupe(corps_gras);
    // Confirms that the filter hides Pain; otherwise finding both foods after the refresh would
    // prove nothing.
    ASSERT_EQ(Lignes().size(), 1);
    GetParam().faire();
    EXPECT_EQ(Bilan->GroupeChoisi(), tous_les_groupes);
    EXPECT_EQ(Bilan->NomGroupe->currentText(), Bilan->NomGroupe->itemText(7));
    // Both foods are looked for by name instead of counting the lines, because one of the
    // refreshes adds a food to the meal.
    const QStringList lignes = Lignes();
    EXPECT_EQ(lignes.filter(QStringLiteral("Beurre\t")).size(), 1);
    EXPECT_EQ(lignes.filter(QStringLiteral("Pain\t")).size(), 1);
}

// The lambdas capture nothing and read Form1 and Bilan when called. The rows are built before any
// fixture has created those windows, so a pointer copied here would be of no use.
INSTANTIATE_TEST_SUITE_P(
    Rafraichissements, RemiseBilanTest,
    ::testing::Values(Rafraichissement{"ChangementDuRepas",
                                       [] {
                                           Form1->ActiveModifieExecute(Form1);
                                           Form1->AjouteExecute(Form1);
                                       }},
                      Rafraichissement{"Langue", [] { Form1->AnglaisExecute(Form1); }},
                      Rafraichissement{"UniteEnergie", [] { Form1->EnergieEnExecute(Form1); }},
                      Rafraichissement{"Direct", [] { RafraichitBilan(Bilan, Form1); }}),
    [](const auto &info) { return std::string(info.param.nom); });

// ---- The two commands of the main window ----------------------------------------------------

struct Etape {
    // One command and the state expected just after it. Steps build on each other, so inserting or
    // moving one changes what the following ones should give.
    char commande; // R: BilanRepas, A: AlimentsDisponibles, F: the window's close box, V: show
    bool repas, disponibles, visible;
    // The table still pointed at after the step: hiding or closing the window does not reset it,
    // and it is null only until the first report command.
    const TTableau_aliments *table;
};

TEST_F(BilanTest, ReportCommandsMoveTheirCheckMarksAndShowOrHideTheWindow) {
    RepasExemple();
    // At most one command is marked. R in step 3 marks the meal, A in step 4 moves the mark to the
    // foods without hiding the window, and A again in step 5 clears it and hides. Closing a marked
    // report, as in steps 10 and 12, clears the mark too, so the next command shows the window
    // instead of hiding it.
    const Etape etapes[] = {
        {'V', false, false, true, nullptr},
        {'F', false, false, false, nullptr}, // nothing marked: closing only hides
        {'R', true, false, true, &TableauRepas},
        {'A', false, true, true, &TableauDisponibles},
        {'A', false, false, false, &TableauDisponibles},
        {'A', false, true, true, &TableauDisponibles},
        {'R', true, false, true, &TableauRepas},
        {'R', false, false, false, &TableauRepas},
        {'A', false, true, true, &TableauDisponibles},
        {'F', false, false, false, &TableauDisponibles},
        {'R', true, false, true, &TableauRepas},
        {'F', false, false, false, &TableauRepas},
    };
    int n = 0;
    for (const Etape &e : etapes) {
        switch (e.commande) {
        case 'R':
            Form1->BilanRepas->trigger();
            break;
        case 'A':
            Form1->AlimentsDisponibles->trigger();
            break;
        case 'F':
            Bilan->close();
            break;
        default:
            Bilan->show();
            break;
        }
        ++n;
        EXPECT_EQ(Form1->BilanRepas->isChecked(), e.repas) << "step " << n;
        EXPECT_EQ(Form1->AlimentsDisponibles->isChecked(), e.disponibles) << "step " << n;
        EXPECT_EQ(Bilan->isVisible(), e.visible) << "step " << n;
        EXPECT_EQ(TableauBilan, e.table) << "step " << n;
        // The content is checked on visible steps, which shows that a switch lists the new table
        // and does not merely move the mark.
        if (e.visible && e.table == &TableauRepas) {
            EXPECT_TRUE(Lignes().contains(U("Pain\t055,0\t008,5\t001,2\t100,0"))) << n;
        }
        if (e.visible && e.table == &TableauDisponibles) {
            EXPECT_TRUE(Lignes().contains(U("Equilibre\t061,4\t020,4\t018,2\t100,0"))) << n;
        }
    }
}

TEST_F(BilanTest, ToolBarButtonShowsAndHidesTheMealReport) {
    RepasExemple();
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Null if the action has no button in this tool bar. Clicking the button itself covers the
    // link between bar and action, which trigger() would bypass.
    QWidget *bouton = Form1->ActionToolBar1->widgetForAction(Form1->BilanRepas);
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_TRUE(Form1->BilanRepas->isChecked());
    EXPECT_TRUE(Bilan->isVisible());
    EXPECT_EQ(Lignes().size(), 2);
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_FALSE(Form1->BilanRepas->isChecked());
    EXPECT_FALSE(Bilan->isVisible());
}

TEST_F(BilanTest, TheMealReportFollowsEachChangeOfTheMeal) {
    MontreRepas();
    ASSERT_EQ(Bilan->ListeAliments->toPlainText(), QString());
    Form1->ActiveModifieExecute(Form1);
    Form1->AjouteExecute(Form1);
    Form1->AjouteExecute(Form1);
    // The name is taken from the current choice, so the test does not depend on which food is
    // selected at the start.
    const QString nom = VersQString(AlimentChoisi.Nom());
    ASSERT_FALSE(nom.isEmpty());
    // The food was added twice, but the table is keyed by name, so it stays one line, with 10
    // grams in all.
    ASSERT_EQ(Lignes().size(), 1);
    EXPECT_TRUE(Lignes()[0].startsWith(nom + u'\t'));
    EXPECT_TRUE(Lignes()[0].endsWith(U("\t010,0")));
    EXPECT_TRUE(Bilan->Total->text().endsWith(U("\t010,0 gr")));
}

TEST_F(BilanTest, TheFoodsReportDoesNotFollowTheMeal) {
    Form1->AlimentsDisponibles->trigger();
    const QString avant = Bilan->ListeAliments->toPlainText();
    Form1->ActiveModifieExecute(Form1);
    Form1->AjouteExecute(Form1);
    EXPECT_EQ(TableauBilan, &TableauDisponibles);
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), avant);
    // Shows that the meal really changed; without this, an addition that did nothing would also
    // leave the list equal to avant.
    EXPECT_FALSE(TableauRepas.empty());
}

TEST_F(BilanTest, LanguageSwitchTranslatesTheReportEvenWhileHidden) {
    RepasExemple();
    MontreRepas();
    // The second trigger unchecks the command and hides the window, while its table stays chosen.
    // The switch must therefore rewrite the title, the headings and the list of a window nobody
    // sees.
    Form1->BilanRepas->trigger();
    ASSERT_FALSE(Bilan->isVisible());
    Form1->AnglaisExecute(Form1);
    EXPECT_EQ(Bilan->windowTitle(), U("Recap form"));
    EXPECT_EQ(Bilan->NomGroupe->currentText(), U("All groups"));
    EXPECT_EQ(Bilan->Titres->text(), U("name\t\t\tCar\tPro\tFat\tQty"));
    EXPECT_TRUE(Lignes().contains(U("Pain\t055,0\t008,5\t001,2\t100,0")));
}

// ---- What the labels show -------------------------------------------------------------------

// What a widget paints over a white background.
QImage Image(QWidget *w) {
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground leaves the window background unpainted, so the
    // white fill stays and any other colour counts as ink.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Whether any pixel of columns [debut, fin) is inked.
bool Encre(const QImage &image, int debut, int fin) {
    // The bounds are clamped to the image because reading a pixel outside it is invalid; columns
    // beyond an edge count as blank.
    for (int x = std::max(0, debut); x < std::min(fin, image.width()); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// The comparison is added as 0 or 1. The number says how much was drawn, not where, so images of
// different sizes can be compared.
int PixelsEncres(const QImage &image) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

TEST_F(BilanTest, LabelsShowTheirTabsAsColumnsOverTheListColumns) {
    Mets(TableauRepas, "Pain", 55, 8.5f, 1.2f, 100, feculents);
    MontreRepas();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Bilan));
    // Columns every 40 pixels (30 points) from each label's left edge; Titres has three tabs
    // after the name, so its columns start at 120.
    const struct {
        TEtiquette *etiquette;
        std::vector<int> colonnes;
    } cas[] = {{Bilan->Titres, {0, 120, 160, 200, 240}},
               {Bilan->Total, {0, 40, 80, 120}},
               {Bilan->Pourcentages, {0, 40, 80, 120}}};
    for (const auto &c : cas) {
        const QImage image = Image(c.etiquette);
        // A column is right when ink begins within its first 4 pixels and the 4 before it are
        // blank: for 40, ink somewhere in 40 to 43 and none in 36 to 39. Column 0 has nothing on
        // its left to check.
        for (int x : c.colonnes) {
            EXPECT_TRUE(Encre(image, x, x + 4)) << c.etiquette->objectName().toStdString() << x;
            if (x > 0) {
                EXPECT_FALSE(Encre(image, x - 4, x))
                    << c.etiquette->objectName().toStdString() << x;
            }
        }
    }
    // The list's text starts under Titres and its first tab stop under "Glu" and the totals.
    QTextCursor curseur(Bilan->ListeAliments->document()->firstBlock());
    // Gives the horizontal place of a character in window coordinates, so that the list and the
    // labels can be compared. The cursor's rectangle is relative to the list's viewport, hence the
    // mapping. Each call moves the shared cursor, but within the same line here.
    const auto xDansFenetre = [&](int position) {
        curseur.setPosition(position);
        const QRect r = Bilan->ListeAliments->cursorRect(curseur);
        return Bilan->ListeAliments->viewport()->mapTo(Bilan, r.topLeft()).x();
    };
    const int debut = curseur.block().position();
    const QString ligne = curseur.block().text();
    ASSERT_TRUE(ligne.startsWith(U("Pain\t055,0")));
    EXPECT_NEAR(xDansFenetre(debut), Bilan->Titres->x(), 1);
    EXPECT_NEAR(xDansFenetre(debut + ligne.indexOf(U("055,0"))), Bilan->Titres->x() + 120, 1);
    EXPECT_EQ(Bilan->Total->x(), Bilan->Titres->x() + 120);
    // The quantity is three stops after the first column: 120 + 3 × 40 = 240. One pixel of
    // difference is accepted for the places read from the text layout.
    EXPECT_NEAR(xDansFenetre(debut + ligne.indexOf(U("100,0"))), Bilan->Titres->x() + 240, 1);
}

struct Langue {
    const char *nom;
    langues langue;
};
void PrintTo(const Langue &l, std::ostream *os) {
    *os << l.nom;
}

class CoupureBilanTest : public BilanTest, public ::testing::WithParamInterface<Langue> {};

TEST_P(CoupureBilanTest, NoLabelIsClipped) {
    Traducteur::LangueCourante() = GetParam().langue;
    // Four-digit values make the totals and the energy longer than usual, which is where a label
    // of fixed width would cut them.
    Mets(TableauRepas, "Riz", 1040, 91, 7.5f, 1300, feculents);
    MontreRepas();
    // Setting the language alone rewrites nothing in a window that already exists, so the fixed
    // texts and then the table are written again before measuring.
    Bilan->InitialisationExecute(nullptr);
    Bilan->Affiche_TableauExecute(nullptr);
    for (TEtiquette *e : Bilan->findChildren<TEtiquette *>()) {
        // The same text drawn in plenty of room leaves as many pixels inked.
        TEtiquette large(e->text(), nullptr);
        // The same font is needed for the counts to be comparable; the extra 100 by 20 pixels make
        // sure that the reference copy is not cut.
        large.setFont(e->font());
        large.resize(e->width() + 100, e->height() + 20);
        const int visibles = PixelsEncres(Image(e));
        // Two blank images would have equal counts, so the label must first have drawn something.
        EXPECT_GT(visibles, 0) << e->objectName().toStdString();
        EXPECT_EQ(visibles, PixelsEncres(Image(&large))) << e->objectName().toStdString();
        // A label can hold its whole text and still run past the edge of the window, which its own
        // image would not show.
        EXPECT_LE(e->x() + e->width(), Bilan->width()) << e->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, CoupureBilanTest,
                         ::testing::Values(Langue{"Francais", francais},
                                           Langue{"Anglais", anglais}),
                         [](const auto &info) { return std::string(info.param.nom); });

} // namespace

namespace {

// The design sizes of the editor and the report are outer sizes: once framed, each window's
// frame has that size, and what is inside is that less the frame (the main window's design
// size is its inside).
TEST_F(BilanTest, TheEditorAndTheReportHaveTheirDesignSizesFramesIncluded) {
    const struct {
        QWidget *fenetre;
        QSize taille;
    } cas[] = {{Bilan, QSize(343, 320)}, {Form2, QSize(490, 155)}};
    for (const auto &c : cas) {
        c.fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.fenetre));
        // Read once the window is exposed, since the frame belongs to the window system. Without a
        // frame the outer and inner sizes would be equal and the test could not tell them apart,
        // so it fails at once.
        const QMargins cadre = c.fenetre->windowHandle()->frameMargins();
        ASSERT_FALSE(cadre.isNull()) << "the platform frames no window";
        // The resize to the outer size takes effect through later events, so the frame is polled
        // instead of being compared straight away.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.fenetre->frameGeometry().size() == c.taille; }))
            << c.fenetre->objectName().toStdString() << " " << c.fenetre->frameGeometry().width()
            << "x" << c.fenetre->frameGeometry().height();
        // With a frame of 2 pixels on the left, right and bottom and 24 on top, for example, 343
        // by 320 outside leaves 339 by 294 inside.
        EXPECT_EQ(c.fenetre->size(), c.taille.shrunkBy(cadre));
        // A size the user gives stays when the window is shown again.
        c.fenetre->resize(c.fenetre->size() + QSize(40, 30));
        // The size is kept as the window reports it after the resize, and showing it again must
        // not bring the design size back.
        const QSize choisie = c.fenetre->size();
        c.fenetre->hide();
        c.fenetre->show();
        // Exposed again, and what the show queued (the outer size's one try) gone through.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.fenetre));
        QCoreApplication::processEvents();
        EXPECT_EQ(c.fenetre->size(), choisie);
        c.fenetre->hide();
    }
}

} // namespace
