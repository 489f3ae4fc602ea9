// The main window at work: start-up, refresh, meal commands and the energy bar.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"

namespace {

// Drives the main window through its real buttons, so the tests cover the wiring as well as the
// sums. The usual path is choose mode, a food, modify mode, a step size, then plus or minus; the
// results are read from the global meal table and totals.
class RepasTest : public AlimentsTest {
protected:
    // Takes a button id, not grams. In these tests ids 0, 1 and 2 give steps of 5, 10 and 50 g.
    static void Pas(int element) {
        QTest::mouseClick(Form1->IncrementElements->button(element), Qt::LeftButton);
    }
    static void Plus(int fois) {
        for (int i = 0; i < fois; ++i)
            QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    }
    static void Moins(int fois) {
        for (int i = 0; i < fois; ++i)
            QTest::mouseClick(Form1->Boutmoins, Qt::LeftButton);
    }
    static void Modifier() { QTest::mouseClick(Form1->Modif, Qt::LeftButton); }
    static void Choisir() { QTest::mouseClick(Form1->Choisir, Qt::LeftButton); }
    // Adds grams of a food through the window, as a user does.
    static void Mange(const std::string &nom, int pas, int fois) {
        // The food box is disabled in modify mode, so choose mode must come first. The window is
        // left in modify mode, and a food new to the meal ends at pas's step times fois plus 0.001
        // g: id 2 five times gives 250.001 g.
        Choisir();
        Choisit(nom);
        Modifier();
        Pas(pas);
        Plus(fois);
    }
    // Types the target in the unit on display, then presses the button. Nothing changes until the
    // click.
    static void Ajuste(const QString &cible) {
        Form1->AjusteValEn->setText(cible);
        QTest::mouseClick(Form1->Ajuste, Qt::LeftButton);
    }
};

TEST_F(RepasTest, StartUpLeavesChooseModeWithTheFirstFoodAndAnEmptyMeal) {
    EXPECT_TRUE(Form1->Initialise);
    EXPECT_FALSE(Form1->Choisir->isEnabled());
    EXPECT_TRUE(Form1->Modif->isEnabled());
    EXPECT_TRUE(Form1->BoitChoixAlim->isEnabled());
    // The casts give the list a single pointer type, without which its type could not be deduced.
    for (QWidget *w :
         {static_cast<QWidget *>(Form1->Boutplus), static_cast<QWidget *>(Form1->Boutmoins),
          static_cast<QWidget *>(Form1->Increment), static_cast<QWidget *>(Form1->PoidsRepas),
          static_cast<QWidget *>(Form1->PoidsRepasUnite),
          static_cast<QWidget *>(Form1->AjusteValEn), static_cast<QWidget *>(Form1->Ajuste)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QAction *a : {Form1->Anglais, Form1->Francais, Form1->BoiteSaisie, Form1->BilanRepas,
                       Form1->AlimentsDisponibles, Form1->Action1, Form1->Enregistre,
                       Form1->EnergieEn, Form1->PourcentEn})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(TableauRepas.empty());
    // The checked button and the step in grams are separate values, which must agree from the
    // start.
    EXPECT_EQ(Form1->IncrementElements->checkedId(), 0);
    EXPECT_EQ(PasIncrement, 5);
}

// One row per simulated locale: its language name and decimal separator, then the captions and
// hints expected in the window.
struct Legendes {
    const char *langue;
    char separateur;
    const char *titre, *choisir, *modif, *purge, *ajuste, *increment;
    const char *energie, *pourcent, *indiceModif, *indiceAjuste;
};

class LegendesTest : public FenetresTest, public ::testing::WithParamInterface<Legendes> {};

TEST_P(LegendesTest, CaptionsAndHintsInTheDetectedLanguage) {
    const Legendes l = GetParam();
    // The language name goes in as raw bytes, while the expected texts are UTF-8 and pass through
    // u.
    RedemarreAvecLocale(l.langue, l.separateur);
    const auto u = [](const char *t) { return QString::fromUtf8(t); };
    EXPECT_EQ(Form1->windowTitle(), u(l.titre));
    EXPECT_EQ(Form1->Choisir->text(), u(l.choisir));
    EXPECT_EQ(Form1->Modif->text(), u(l.modif));
    EXPECT_EQ(Form1->Purge->text(), u(l.purge));
    EXPECT_EQ(Form1->Ajuste->text(), u(l.ajuste));
    EXPECT_EQ(Form1->Increment->title(), u(l.increment));
    EXPECT_EQ(Form1->EnergieEn->text(), u(l.energie));
    EXPECT_EQ(Form1->PourcentEn->text(), u(l.pourcent));
    EXPECT_EQ(Form1->Modif->toolTip(), u(l.indiceModif));
    EXPECT_EQ(Form1->Ajuste->toolTip(), u(l.indiceAjuste));
    // The scale ends at 5000 kcal, and 5000 x 4.18 = 20900 kJ.
    EXPECT_EQ(Form1->PoidsRepas->maximum(), 20900);
    EXPECT_EQ(Form1->PoidsRepasUnite->text(), QStringLiteral("20900 kJ"));
}

// The literal is cut after \xE7 because a hexadecimal escape takes every hex digit that follows,
// and the "a" of "ais" is one.
INSTANTIATE_TEST_SUITE_P(
    Langues, LegendesTest,
    ::testing::Values(
        Legendes{"fran\xE7"
                 "ais",
                 ',', "Nutrigon", "Choisit", "Modifie", "Purge", "Ajuste", "Valeur de l'incrément",
                 "énergie kJ", "Pourcentage de énergie", "Modifie la quantité de l'aliment choisi",
                 "Ajuste La valeur énergétique totale du repas en cours"},
        Legendes{"English", '.', "Mealgon", "Choose", "Change", "Clear", "Adjust", "Increment step",
                 "energy kJ", "percent of energy", "Change the quantity of the selected food",
                 "Adjust to a new calorific value"},
        // Only the exact French name counts as French.
        Legendes{"Fran\xE7"
                 "ais",
                 ',', "Mealgon", "Choose", "Change", "Clear", "Adjust", "Increment step",
                 "energy kJ", "percent of energy", "Change the quantity of the selected food",
                 "Adjust to a new calorific value"}));

TEST_F(RepasTest, UnitAndBasisSwitchesRefreshCaptionsAndScale) {
    // Each trigger flips between two states, so the second round at the end must bring back kJ and
    // energy. The switch to English comes while both are changed, to show that the new captions
    // keep the unit and the basis.
    Form1->EnergieEn->trigger();
    EXPECT_EQ(TAliment::UniteEnergie(), "kcal");
    EXPECT_EQ(Form1->EnergieEn->text(), QStringLiteral("énergie kcal"));
    EXPECT_EQ(Form1->PoidsRepas->maximum(), 5000);
    EXPECT_EQ(Form1->PoidsRepasUnite->text(), QStringLiteral("5000 kcal"));
    Form1->PourcentEn->trigger();
    EXPECT_EQ(Form1->PourcentEn->text(), QStringLiteral("Pourcentage de masse"));
    Form1->Anglais->trigger();
    EXPECT_EQ(Form1->EnergieEn->text(), QStringLiteral("energy kcal"));
    EXPECT_EQ(Form1->PourcentEn->text(), QStringLiteral("percent of weight"));
    Form1->EnergieEn->trigger();
    Form1->PourcentEn->trigger();
    EXPECT_EQ(Form1->EnergieEn->text(), QStringLiteral("energy kJ"));
    EXPECT_EQ(Form1->PourcentEn->text(), QStringLiteral("percent of energy"));
    EXPECT_EQ(Form1->PoidsRepasUnite->text(), QStringLiteral("20900 kJ"));
}

TEST_F(RepasTest, ThreeStepsOfTenGramsGiveThirtyPointZeroZeroOne) {
    Choisit("Pain");
    EXPECT_EQ(AlimentChoisi.Nom(), "Pain");
    // A food not yet in the meal is chosen with one milligram, which explains the .001 in the
    // quantities of these tests.
    EXPECT_FLOAT_EQ(AlimentChoisi.Quantite(), 0.001f);
    Modifier();
    EXPECT_TRUE(Form1->Boutplus->isVisible());
    EXPECT_FALSE(Form1->BoitChoixAlim->isEnabled());
    Pas(1);
    EXPECT_EQ(PasIncrement, 10);
    Plus(3);
    // Must stop the test on failure, since the [] below would add a missing entry.
    ASSERT_EQ(TableauRepas.count("Pain"), 1u);
    EXPECT_NEAR(TableauRepas["Pain"].quantite, 30.001f, 1e-5);
    EXPECT_NEAR(AlimentChoisi.Quantite(), 30.001f, 1e-5);
    // The total rises by 30 g worth: the milligram of the choice was already subtracted.
    EXPECT_NEAR(TotalRepas.Glucides(), 55 * 30.0 / 100, 1e-4);
    EXPECT_NEAR(TotalRepas.Quantite(), 30.0f, 1e-5);
    // The bar shows the meal's energy, truncated.
    EXPECT_TRUE(Form1->PoidsRepas->isVisible());
    // The bar drops the decimals and the text field rounds them, so the two can differ by one for
    // the same energy.
    EXPECT_EQ(Form1->PoidsRepas->value(),
              static_cast<int>(static_cast<float>(TotalRepas.ValeurEnergetique())));
    EXPECT_EQ(Form1->AjusteValEn->text(),
              QString::number(std::round(static_cast<float>(TotalRepas.ValeurEnergetique()))));
}

TEST_F(RepasTest, RemovingMoreThanThereIsStopsAtOneMilligramAndKeepsTheFood) {
    // Starts from 10.001 g in steps of 5 g. Two clicks on minus reach 0.001 g and the other three
    // must stay there, neither going negative nor removing the entry.
    Mange("Pain", 0, 2);
    Moins(5);
    ASSERT_EQ(TableauRepas.count("Pain"), 1u);
    EXPECT_FLOAT_EQ(TableauRepas["Pain"].quantite, 0.001f);
    EXPECT_FLOAT_EQ(AlimentChoisi.Quantite(), 0.001f);
}

TEST_F(RepasTest, AnyOtherKeyInModifyModePutsTheFoodInTheMeal) {
    Choisit("Beurre");
    Modifier();
    Form1->setFocus();
    // The key changes no quantity, but the chosen food enters the meal with its milligram. The
    // meal is then no longer empty, so the bar and the adjust controls appear.
    QTest::keyClick(Form1, Qt::Key_A);
    ASSERT_EQ(TableauRepas.count("Beurre"), 1u);
    EXPECT_FLOAT_EQ(TableauRepas["Beurre"].quantite, 0.001f);
    EXPECT_TRUE(Form1->PoidsRepas->isVisible());
    EXPECT_TRUE(Form1->AjusteValEn->isVisible());
    EXPECT_TRUE(Form1->Ajuste->isVisible());
}

TEST_F(RepasTest, PlusAndMinusWorkWhateverHasTheFocusButOnlyInModifyMode) {
    Choisit("Sucre");
    // Choose mode: the keys change nothing.
    Form1->BoitChoixAlim->setFocus();
    QTest::keyClick(Form1->BoitChoixAlim, Qt::Key_Plus);
    QTest::keyClick(Form1, Qt::Key_Plus);
    EXPECT_TRUE(TableauRepas.empty());
    Modifier();
    // The rows build on one another and must keep their order: from 0.001 g the quantity goes to
    // 5.001, 10.001, 5.001 and 10.001. They mix the main keys and the keypad, on buttons, the text
    // field and the window.
    const struct {
        QWidget *cible;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        float quantite;
    } cas[] = {
        {Form1->Purge, Qt::Key_Plus, Qt::NoModifier, 5.001f},
        {Form1->AjusteValEn, Qt::Key_Plus, Qt::KeypadModifier, 10.001f},
        {Form1->Choisir, Qt::Key_Minus, Qt::KeypadModifier, 5.001f},
        {Form1, Qt::Key_Plus, Qt::NoModifier, 10.001f},
    };
    for (const auto &c : cas) {
        c.cible->setFocus();
        QTest::keyClick(c.cible, c.touche, c.modificateurs);
        EXPECT_NEAR(TableauRepas["Sucre"].quantite, c.quantite, 1e-5)
            << c.cible->objectName().toStdString();
    }
}

TEST_F(RepasTest, ChoosingAFoodAlreadyEatenResumesItsQuantity) {
    Mange("Pain", 1, 2);  // 20 g
    Mange("Sucre", 0, 1); // 5 g
    EXPECT_NEAR(TableauRepas["Pain"].quantite, 20.001f, 1e-5);
    // Choosing again must load the quantity in the meal, not start from one milligram.
    Choisir();
    Choisit("Pain");
    EXPECT_NEAR(AlimentChoisi.Quantite(), 20.001f, 1e-5);
    // The meal without the selected food is what is left: the 5 g of sugar.
    EXPECT_NEAR(ResteRepas.Glucides(), 5.0f, 2e-3);
    Modifier();
    Plus(1); // step 5 g
    // Resumes at 20.001 g and adds one 5 g step. The step is the one set for the sugar, since
    // choosing a food does not reset it.
    EXPECT_NEAR(TableauRepas["Pain"].quantite, 25.001f, 1e-5);
    EXPECT_NEAR(TableauRepas["Sucre"].quantite, 5.001f, 1e-5);
    // The entries add up to 30.002 g, yet the running total is 30 g, as the milligram each food
    // started with is left out of it.
    EXPECT_NEAR(TotalRepas.Quantite(), 30.0f, 1e-4);
}

TEST_F(RepasTest, PurgeEmptiesTheMealAndSelectsTheFirstFood) {
    // Purge is pressed in modify mode with a food other than the first, so the return to item 0 is
    // a real change.
    Mange("Sucre", 2, 1);
    QTest::mouseClick(Form1->Purge, Qt::LeftButton);
    EXPECT_TRUE(TableauRepas.empty());
    EXPECT_EQ(Form1->BoitChoixAlim->currentIndex(), 0);
    EXPECT_EQ(Form1->BoitChoixAlim->currentText(), QStringLiteral("Beurre"));
    EXPECT_EQ(AlimentChoisi.Nom(), "Beurre");
    EXPECT_FLOAT_EQ(AlimentChoisi.Quantite(), 0.001f);
    // Exactly zero is expected: the milligram of the newly chosen food must not show up in the
    // total, even as a negative rest.
    EXPECT_EQ(TotalRepas.Quantite(), 0.0f);
    EXPECT_FALSE(Form1->Choisir->isEnabled() && Form1->Modif->isEnabled());
    EXPECT_TRUE(Form1->Choisir->isEnabled()); // still in modify mode
    EXPECT_FALSE(Form1->PoidsRepas->isVisible());
    EXPECT_FALSE(Form1->Ajuste->isVisible());
}

TEST_F(RepasTest, AdjustScalesTheWholeMealToTheTarget) {
    Form1->EnergieEn->trigger(); // kcal
    Mange("Sucre", 2, 5);        // 250.001 g of sugar: 1000 kcal
    // Quantity and energy are read before the adjustment, which overwrites them.
    const float avant = TableauRepas["Sucre"].quantite;
    const double energie = TotalGroupe(TableauRepas, tous_les_groupes).ValeurEnergetique();
    Ajuste(QStringLiteral("2000"));
    // The factor is the target over the energy of the meal, here about 2000 / 1000 = 2, so 250.001
    // g becomes about 500 g. The division is made in double and then narrowed, to compare at the
    // precision of the stored quantities.
    const float k = static_cast<float>(2000 / energie);
    EXPECT_FLOAT_EQ(TableauRepas["Sucre"].quantite, avant * k);
    EXPECT_FLOAT_EQ(AlimentChoisi.Quantite(), avant * k);
    EXPECT_NEAR(TotalRepas.ValeurEnergetique(), 2000, 0.05);
    EXPECT_EQ(Form1->AjusteValEn->text(), QStringLiteral("2000"));
    // The energy lands just under 2000 in floating point. The bar cuts it to 1999 while the field
    // rounds it to 2000.
    EXPECT_EQ(Form1->PoidsRepas->value(), 1999);
}

TEST_F(RepasTest, AdjustWithTextsThatChangeNothing) {
    Mange("Pain", 1, 3);
    const float avant = TableauRepas["Pain"].quantite;
    // Covers no number, zero, a negative value, an empty text, an exponent, "nan", a value too
    // large for a float and a number followed by a letter. Each must leave the quantity as it was.
    for (const char *texte : {"abc", "0", "-5", "", "1.5e3", "nan", "1e40", "12,5x"}) {
        Ajuste(QString::fromUtf8(texte));
        EXPECT_FLOAT_EQ(TableauRepas["Pain"].quantite, avant) << texte;
    }
    // The comma is this locale's separator.
    Ajuste(QStringLiteral("1500,5"));
    // Within the rounding of 32-bit floats.
    EXPECT_NEAR(TotalGroupe(TableauRepas, tous_les_groupes).ValeurEnergetique(), 1500.5, 0.05);
}

TEST_F(RepasTest, AdjustOnAnEmptyMealDoesNothing) {
    // An empty meal has no energy to divide the target by, so no factor exists.
    Ajuste(QStringLiteral("2000"));
    EXPECT_TRUE(TableauRepas.empty());
    EXPECT_EQ(TotalRepas.Quantite(), 0.0f);
}

TEST_F(RepasTest, InKiloJoulesTheTargetIsReadInKiloJoules) {
    Form1->EnergieEn->trigger(); // kcal
    Mange("Sucre", 2, 5);
    const float avant = TableauRepas["Sucre"].quantite;
    Form1->EnergieEn->trigger(); // back to kJ
    // 1000 kcal is 4180 kJ, so the factor is about 1 and the sugar stays near 250 g. Read as kcal,
    // the same target would multiply it by about 4.18.
    Ajuste(QStringLiteral("4180"));
    EXPECT_NEAR(TableauRepas["Sucre"].quantite, avant, 0.01);
}

// Uses a food other than item 0, so a refresh that fell back to the first food would be noticed.
TEST_F(RepasTest, RefreshShowsTheLastChoiceAndKeepsIt) {
    Choisit("Sucre");
    Form1->RafraichitExecute(Form1);
    EXPECT_EQ(Form1->BoitChoixAlim->currentIndex(),
              Form1->BoitChoixAlim->findText(QStringLiteral("Sucre")));
    EXPECT_EQ(AlimentChoisi.Nom(), "Sucre");
}

} // namespace

namespace {

// Compares what defines a portion, not the names. The tolerance leaves room for the float rounding
// that builds up over a long run, and a failure gives the step number without stopping the run.
void AttendsMemesValeurs(const TAliment &a, const TAliment &b, const char *quoi, int pas) {
    EXPECT_NEAR(a.Glucides(), b.Glucides(), 1e-3) << quoi << " after step " << pas;
    EXPECT_NEAR(a.Protides(), b.Protides(), 1e-3) << quoi << " after step " << pas;
    EXPECT_NEAR(a.Lipides(), b.Lipides(), 1e-3) << quoi << " after step " << pas;
    EXPECT_NEAR(a.Quantite(), b.Quantite(), 1e-3) << quoi << " after step " << pas;
}

// A long run of the user's commands, checking after each one the rules that keep the meal's
// running totals consistent: after a choice the rest is the meal before it less the chosen food;
// after a step the total is the rest plus the chosen food, whose meal entry it is; in choose
// mode the total is the meal before the choice.
TEST_F(RepasTest, RunningTotalsStayConsistentAfterEveryCommand) {
    const std::string aliments[] = {"Pain", "Sucre", "Beurre", "Steak", "Equilibre"};
    // A fixed seed replays the same commands on each run, so a failing step number can be
    // reproduced. The unsigned product wraps by definition, and the high bits are used because the
    // low ones repeat quickly. From 7, the first state is 3429651764; shifted it gives 52332, and
    // 52332 % 6 = 0, a choice.
    unsigned graine = 7;
    const auto hasard = [&graine](unsigned n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    int choixFaits = 0, etapesFaites = 0, repasNonVides = 0;
    for (int pas = 0; pas < 200; ++pas) {
        // Read before the command, which may change the mode.
        const bool modeChoix = Form1->Modif->isEnabled();
        bool choix = false, etape = false;
        switch (hasard(6)) {
        // A food can be chosen only in choose mode. In modify mode this draw just goes back to it,
        // and a later draw makes the choice.
        case 0:
            if (modeChoix) {
                Choisit(aliments[hasard(5)]);
                choix = true;
            } else {
                Choisir();
            }
            break;
        case 1:
            Modifier();
            break;
        case 2:
            Pas(static_cast<int>(hasard(3)));
            break;
        case 3:
            Plus(1 + static_cast<int>(hasard(3)));
            // In choose mode the clicks are still sent but are not counted as a step, so the
            // choose mode rule below checks that they changed nothing.
            etape = !modeChoix;
            break;
        case 4:
            Moins(1);
            etape = !modeChoix;
            break;
        // Takes draws 4 and 5. About one in ten purges, a quarter of the others adjust to a target
        // from 500 to 2499, and the rest do nothing, so that meals have time to grow.
        default:
            if (hasard(10) == 0)
                QTest::mouseClick(Form1->Purge, Qt::LeftButton);
            else if (hasard(4) == 0)
                Ajuste(QString::number(500 + hasard(2000)));
            break;
        }
        choixFaits += choix;
        etapesFaites += etape;
        repasNonVides += !TableauRepas.empty();
        if (choix)
            AttendsMemesValeurs(ResteRepas, TotalAvantChoix - AlimentChoisi, "rest", pas);
        if (etape) {
            AttendsMemesValeurs(TotalRepas, ResteRepas + AlimentChoisi, "total", pas);
            // Stops here if the entry is missing, because the [] below would create it and hide
            // the fault.
            ASSERT_EQ(TableauRepas.count(AlimentChoisi.Nom()), 1u) << pas;
            AttendsMemesValeurs(TAliment(AlimentChoisi.Nom(), TableauRepas[AlimentChoisi.Nom()]),
                                AlimentChoisi, "meal entry", pas);
        }
        // The mode is read again, since the command may just have changed it.
        if (Form1->Modif->isEnabled())
            AttendsMemesValeurs(TotalRepas, TotalAvantChoix, "total in choose mode", pas);
        // The floor of one milligram must hold for every food, also after an adjustment that
        // scales the meal down. The small margin is for float rounding.
        for (const auto &[nom, contenu] : TableauRepas)
            EXPECT_GE(contenu.quantite, 0.001f - 1e-7f) << nom << " after step " << pas;
        EXPECT_EQ(Form1->PoidsRepas->isVisible(), !TableauRepas.empty()) << pas;
    }
    // The run went through every kind of moment.
    EXPECT_GT(choixFaits, 10);
    // The rules above are checked only when a choice or a step took place. These counts keep the
    // test from passing on a run that hardly made any.
    EXPECT_GT(etapesFaites, 20);
    EXPECT_GT(repasNonVides, 50);
}

} // namespace
