// What a screen reader is told: the texts on their own, then through Qt's accessibility
// interface on the real windows, in both languages.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "app/accessibles_principale.h"
#include "bilan/BilanRepas.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"

namespace {

// Checks the wording given to assistive tools at two levels. The first tests call the description
// functions and control tables directly, with chosen numbers. The later ones act on the real
// windows through their buttons and menu actions, then read names and descriptions back with
// Texte, as a screen reader would. The current language is global state shared by all of them, so
// this fixture puts French back after each of its tests, even a failed one.
class LangueTest : public ::testing::Test {
protected:
    void TearDown() override { Traducteur::LangueCourante() = francais; }
};

// `vide` makes the test pass a null meal. The two texts are compared whole, so any change of
// wording or punctuation must be made here too.
struct CasDiagramme {
    bool vide;
    bool parEnergie;
    const char *francais;
    const char *anglais;
};

// GoogleTest finds this function by its name and uses it to show the parameter in its messages, in
// place of the raw bytes of the structure.
void PrintTo(const CasDiagramme &c, std::ostream *os) {
    *os << c.anglais;
}

// LangueTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DiagrammeTexteTest : public LangueTest, public ::testing::WithParamInterface<CasDiagramme> {};

TEST_P(DiagrammeTexteTest, StatesTheMealsPointInWords) {
    const CasDiagramme c = GetParam();
    // The figures exercise the rounding in both directions: 52.4 gives 52, 16.6 gives 17 and 49.6
    // gives 50. The half in 16.5 must go up to 17, not to the even 16.
    const TParts repas{52.4, 16.6, 31.0}, equilibre{49.6, 16.5, 33.2};
    Traducteur::LangueCourante() = francais;
    // The same shares serve for energy and for mass: the flag must change the words, not convert
    // the numbers.
    EXPECT_EQ(DescriptionDiagramme(c.vide ? nullptr : &repas, equilibre, c.parEnergie),
              QString::fromUtf8(c.francais));
    Traducteur::LangueCourante() = anglais;
    EXPECT_EQ(DescriptionDiagramme(c.vide ? nullptr : &repas, equilibre, c.parEnergie),
              QString::fromUtf8(c.anglais));
}

// With a meal, the nutrients are named once, in its part, and the balance gives bare percentages
// in the same order. An empty meal has no such part, so the names move to the balance.
INSTANTIATE_TEST_SUITE_P(
    Cas, DiagrammeTexteTest,
    ::testing::Values(
        CasDiagramme{false, true,
                     "Repas : 52 % glucides, 17 % protides, 31 % lipides par énergie ; "
                     "équilibre : 50 %, 17 %, 33 %",
                     "Meal: 52% carbohydrate, 17% protein, 31% fat by energy; balance: 50%, 17%, "
                     "33%"},
        CasDiagramme{false, false,
                     "Repas : 52 % glucides, 17 % protides, 31 % lipides par masse ; "
                     "équilibre : 50 %, 17 %, 33 %",
                     "Meal: 52% carbohydrate, 17% protein, 31% fat by mass; balance: 50%, 17%, "
                     "33%"},
        CasDiagramme{true, true,
                     "Repas vide ; équilibre : 50 % glucides, 17 % protides, 33 % lipides par "
                     "énergie",
                     "Empty meal; balance: 50% carbohydrate, 17% protein, 33% fat by energy"}));

TEST_F(LangueTest, TheEnergyBarGivesItsValueAndScale) {
    // 649.6 is rounded to 650. This check and the next expect French without setting it, so they
    // depend on the language that TearDown restores.
    EXPECT_EQ(DescriptionEnergie(649.6, 5000, "kcal"),
              QString::fromUtf8("650 kcal (échelle : 0 à 5000 kcal)"));
    // A value that is not a number must be spoken as 0, never as "nan".
    EXPECT_EQ(DescriptionEnergie(std::numeric_limits<double>::quiet_NaN(), 20900, "kJ"),
              QString::fromUtf8("0 kJ (échelle : 0 à 20900 kJ)"));
    Traducteur::LangueCourante() = anglais;
    EXPECT_EQ(DescriptionEnergie(2719.4, 20900, "kJ"),
              QStringLiteral("2719 kJ (scale: 0 to 20900 kJ)"));
}

TEST_F(LangueTest, EveryControlOfTheTablesHasADescriptionInBothLanguages) {
    for (langues langue : {francais, anglais}) {
        // Set before the tables are asked for: they are fetched again for each language, so the
        // texts checked are those of that language.
        Traducteur::LangueCourante() = langue;
        for (const auto &table :
             {AccessiblesPrincipale(), AccessiblesEditeur(), AccessiblesBilan()})
            for (const TAccessible &t : table) {
                // A row may leave its name or its description empty, but not both.
                EXPECT_FALSE(t.description.isEmpty() && t.nom.isEmpty()) << t.objet;
                // No percent sign is accepted, which catches a Qt placeholder such as %1 left
                // unfilled.
                EXPECT_FALSE(t.description.contains(QLatin1Char('%'))) << t.objet;
            }
    }
}

// Reads one text of a widget from Qt's accessibility interface, not from the widget's own
// properties. Qt keeps the interface in its cache and owns it, so it must not be deleted here.
QString Texte(QObject *objet, QAccessible::Text quoi) {
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(objet);
    if (!interface)
        return QStringLiteral("<none>");
    // A Linux combo box is named by its current text, and by the label that names it.
    if (quoi == QAccessible::Name && interface->role() == QAccessible::ComboBox) {
        // Only the name of a combo box takes this path. One label gives its own name; several give
        // a marker such as "<2 labels>", which makes a comparison with the expected name fail and
        // shows the reason. With no label, the interface's own text is used.
        const auto etiquettes = interface->relations(QAccessible::Label);
        if (!etiquettes.isEmpty())
            return etiquettes.size() == 1 ? etiquettes.constFirst().first->text(QAccessible::Name)
                                          : QStringLiteral("<%1 labels>").arg(etiquettes.size());
    }
    return interface->text(quoi);
}

// Adds to the windows' fixture a check driven by the control tables, so that a row added to a
// table is tested without touching the tests.
class AccessibiliteTest : public AlimentsTest {
protected:
    // Every control of a window: a name and a description from the accessibility interface.
    static void ToutEstNomme(QWidget *fenetre, const std::vector<TAccessible> &table) {
        for (const TAccessible &t : table) {
            // `objet` is the Qt object name, searched for at any depth under the window. Renaming
            // a widget without its row in the table ends up here as a null pointer.
            auto *w = fenetre->findChild<QWidget *>(QString::fromLatin1(t.objet));
            // ASSERT leaves only this function: the other rows of the table are skipped, but the
            // calling test goes on with its next check.
            ASSERT_NE(w, nullptr) << t.objet;
            EXPECT_FALSE(Texte(w, QAccessible::Name).isEmpty()) << t.objet;
            EXPECT_FALSE(Texte(w, QAccessible::Description).isEmpty()) << t.objet;
        }
    }
};

TEST_F(AccessibiliteTest, TheMainWindowsControlsAreNamedInTheCurrentLanguage) {
    Form1->BilanRepas->trigger();
    Choisit("Pain");
    Form1->Modif->click();
    Form1->Boutplus->click(); // 5 g of bread: the bar and the diagram have something to say
    // French must come first: that pass reads the windows in the language they start with. The
    // second switches through the menu action, so it also checks that windows already built get
    // new names.
    for (langues langue : {francais, anglais}) {
        if (langue == anglais)
            Form1->Anglais->trigger();
        const bool fr = langue == francais;
        EXPECT_EQ(Texte(Form1->BoitChoixAlim, QAccessible::Name),
                  fr ? QStringLiteral("Aliment choisi") : QStringLiteral("Chosen food"));
        EXPECT_EQ(Texte(Form1->AjusteValEn, QAccessible::Name),
                  fr ? QString::fromUtf8("Énergie du repas") : QStringLiteral("Meal energy"));
        EXPECT_EQ(Texte(Form1->Boutplus, QAccessible::Name),
                  fr ? QStringLiteral("Plus") : QStringLiteral("More"));
        // The name expected is the button's own caption, whatever the language, so no text is
        // repeated here.
        EXPECT_EQ(Texte(Form1->Purge, QAccessible::Name), Form1->Purge->text());
        EXPECT_EQ(Texte(Form1->PoidsRepas, QAccessible::Name),
                  fr ? QString::fromUtf8("Barre d'énergie du repas")
                     : QStringLiteral("Meal energy bar"));
        EXPECT_EQ(Texte(Form1->Ecran1, QAccessible::Name),
                  fr ? QString::fromUtf8("Diagramme d'équilibre du repas")
                     : QStringLiteral("Meal balance diagram"));
        ToutEstNomme(Form1, AccessiblesPrincipale());
        ToutEstNomme(Form2, AccessiblesEditeur());
        ToutEstNomme(Bilan, AccessiblesBilan());
        EXPECT_EQ(Texte(Form2->GEdit, QAccessible::Name),
                  fr ? QStringLiteral("Glucides (g pour 100 g)")
                     : QStringLiteral("Carbohydrate (g per 100 g)"));
        EXPECT_EQ(Texte(Form2->FenNomAlim, QAccessible::Name),
                  fr ? QStringLiteral("Nom de l'aliment") : QStringLiteral("Food name"));
        EXPECT_EQ(Texte(Form2->NomGroupe, QAccessible::Name),
                  fr ? QStringLiteral("Groupe d'aliments") : QStringLiteral("Food group"));
        EXPECT_EQ(Texte(Bilan->ListeAliments, QAccessible::Name),
                  fr ? QStringLiteral("Liste du bilan") : QStringLiteral("Report list"));
        // 5 g of bread: 55/8.5/1.2 per 100 g, 272.7 kJ per 100 g counted as 17 kJ/g for G and
        // P and 38 kJ/g for L; the bar's value and unit.
        const QString energie = Texte(Form1->PoidsRepas, QAccessible::Description);
        // The expected number is taken from the meal itself and rounded to a whole one, so the
        // check holds if the bread's composition changes. The unit that follows it must be kJ.
        EXPECT_TRUE(energie.startsWith(
            QString::number(std::lround(TotalRepas.ValeurEnergetique())) + QStringLiteral(" kJ")))
            << energie.toStdString();
        // Both languages end the scale in the same way, so one check serves for the two.
        EXPECT_TRUE(energie.endsWith(QStringLiteral("20900 kJ)"))) << energie.toStdString();
    }
}

// Follows one window through a series of changes, each step building on the one before. The
// description is asked for again after each change and must match at once, without reopening
// anything.
TEST_F(AccessibiliteTest, TheDiagramsDescriptionFollowsTheMealAndTheSettings) {
    EXPECT_EQ(Texte(Form1->Ecran1, QAccessible::Description),
              QString::fromUtf8("Repas vide ; équilibre : 50 % glucides, 17 % protides, "
                                "33 % lipides par énergie"));
    Choisit("Sucre");
    Form1->Modif->click();
    Form1->Boutplus->click();
    // Sugar alone brings all the energy, and the two absent nutrients are still spoken, as 0 %.
    EXPECT_EQ(Texte(Form1->Ecran1, QAccessible::Description),
              QString::fromUtf8("Repas : 100 % glucides, 0 % protides, 0 % lipides par énergie ; "
                                "équilibre : 50 %, 17 %, 33 %"));
    Form1->Choisir->click();
    Choisit("Beurre");
    Form1->Modif->click();
    Form1->Boutplus->click(); // 5 g of sugar and 5 g of butter
    // Goes from shares of energy to shares of mass, and the balance must be converted too. With
    // the shares used above, 49.6, 16.5 and 33.2, divided by 17, 17 and 38 kJ/g, the masses are
    // about 2.92, 0.97 and 0.87, or 61, 20 and 18 %. Each share is rounded alone, so the total
    // spoken may be 99.
    Form1->PourcentEn->trigger();
    EXPECT_EQ(Texte(Form1->Ecran1, QAccessible::Description),
              QString::fromUtf8("Repas : 55 % glucides, 0 % protides, 45 % lipides par masse ; "
                                "équilibre : 61 %, 20 %, 18 %"));
    // Only the words may change: the meal and the choice of mass must outlast the change of
    // language.
    Form1->Anglais->trigger();
    EXPECT_EQ(Texte(Form1->Ecran1, QAccessible::Description),
              QString::fromUtf8("Meal: 55% carbohydrate, 0% protein, 45% fat by mass; balance: "
                                "61%, 20%, 18%"));
    // Emptying the meal must bring back the wording without a meal. Only the start is compared, as
    // the balance has been checked before.
    Form1->Purge->click();
    EXPECT_TRUE(
        Texte(Form1->Ecran1, QAccessible::Description).startsWith(QStringLiteral("Empty meal")));
}

} // namespace

namespace {

// Labels that show a value are spoken with it, in the current language, and follow it.
TEST_F(AccessibiliteTest, TheEditorsSharesAndTheReportsTotalsAreSpokenWithTheirValues) {
    // Gives the editor the table of available foods before any name is typed, as the loop below
    // finds its foods by name.
    Form2->FixeTableauSaisie(&TableauDisponibles);
    Form1->AlimentsDisponibles->trigger();
    for (const char *aliment : {"Pain", "Sucre"}) {
        Form2->FenNomAlim->setText(QString::fromLatin1(aliment));
        // English comes last on purpose: the checks after the loops expect English texts.
        for (langues langue : {francais, anglais}) {
            AppliqueLangue(Form1, langue);
            // The name is entered again after the change of language, so that the values are read
            // with this food in the field.
            Form2->FenNomAlim->setText(QString::fromLatin1(aliment));
            const bool fr = langue == francais;
            // The expected name is built from the label as shown, so what is spoken cannot drift
            // from what is on screen. Spaces around the number are left out of it.
            EXPECT_EQ(Texte(Form2->GPourcent, QAccessible::Name),
                      (fr ? QStringLiteral("Part des glucides : ")
                          : QStringLiteral("Carbohydrate share: ")) +
                          Form2->GPourcent->text().trimmed())
                << aliment;
            const QString energie = Form2->ValEnerg->text();
            // The label shows its own title before the equals sign; the spoken name replaces that
            // title and keeps what follows the sign. Without a sign, indexOf gives -1 and the
            // whole text would be kept.
            EXPECT_EQ(Texte(Form2->ValEnerg, QAccessible::Name),
                      (fr ? QString::fromUtf8("Valeur énergétique : ")
                          : QStringLiteral("Energy value: ")) +
                          energie.mid(energie.indexOf(QLatin1Char('=')) + 1))
                << aliment;
        }
    }
    // The last food entered is sugar, all carbohydrate. The colon and space in the pattern make
    // sure that 100 is the whole number.
    EXPECT_TRUE(Texte(Form2->GPourcent, QAccessible::Name).endsWith(QStringLiteral(": 100")));

    // The report of the available foods: its totals, as shown, after their names.
    const QString total = Texte(Bilan->Total, QAccessible::Name);
    EXPECT_TRUE(total.startsWith(QStringLiteral("Masses of the group: "))) << total.toStdString();
    // Tabs only align the columns on screen, so each is spoken as a comma and a space. The
    // replacement works on the copy that text() returns and leaves the label alone.
    EXPECT_TRUE(
        total.endsWith(Bilan->Total->text().replace(QLatin1Char('\t'), QStringLiteral(", "))))
        << total.toStdString();
    // A new food changes the totals, and what is spoken with them.
    TTableau_aliments aliments = TableauDisponibles;
    // Works on a copy of the table, which FixeAliments then puts in place. The food is pure fat,
    // so it must shift the totals.
    aliments["Huile"] = {0, 0, 100, 100, corps_gras};
    FixeAliments(aliments);
    Form1->AlimentsDisponibles->trigger();
    Form1->AlimentsDisponibles->trigger();
    // `total` is the text read before the oil was added; an equal name here would mean that the
    // spoken text had gone stale.
    EXPECT_NE(Texte(Bilan->Total, QAccessible::Name), total);
    EXPECT_TRUE(Texte(Bilan->Pourcentages, QAccessible::Name)
                    .endsWith(Bilan->Pourcentages->text().replace(QLatin1Char('\t'),
                                                                  QStringLiteral(", "))));
}

} // namespace
