// The choice box through the real main window: after a food file is opened its first food is
// the one chosen, shown and changed by +; after Choisit, and after a click on the box, the box
// has the keys with its text selected, so that what is typed replaces it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "plateforme/texte_qt.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

class ChoixBoiteTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
    static QLineEdit *Champ() { return Form1->BoitChoixAlim->lineEdit(); }
    static void Clic(QPushButton *bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }
    // Keys as the window system delivers them: to the control with the focus.
    static void Tape(const char *texte) {
        for (const char *c = texte; *c; ++c)
            QTest::keyClick(Form1->windowHandle(), *c);
    }
    static float Grammes(const std::string &nom) {
        const auto entree = TableauRepas.find(nom);
        return entree == TableauRepas.end() ? -1 : entree->second.quantite;
    }
};

struct CasOuverture {
    const char *nom;
    bool modification; // the file is opened in modify mode, 10 g of sugar in the meal
};
void PrintTo(const CasOuverture &c, std::ostream *os) {
    *os << c.nom;
}

class OuvertureTest : public ChoixBoiteTest, public ::testing::WithParamInterface<CasOuverture> {};

// The food chosen before is also in the file opened: the new table's first food is chosen all
// the same, and + changes the food the box shows.
TEST_P(OuvertureTest, OpeningAFileChoosesItsFirstFood) {
    const CasOuverture c = GetParam();
    Choisit("Sucre");
    if (c.modification) {
        Clic(Form1->Modif);
        Clic(Form1->Boutplus);
        Clic(Form1->Boutplus);
        ASSERT_FLOAT_EQ(Grammes("Sucre"), 10.001f);
    }
    const QString autre = Chemin(QStringLiteral("autre.ngon"));
    ASSERT_TRUE(EcritFichier(autre, Enregistrement("Abricot", 10, 1, 0.2f, 100, 4) +
                                        Enregistrement("Sucre", 100, 0, 0, 100, 5)));
    FenetresTest::Reponse fichier;
    fichier.fichier = autre;
    Questions([] { Form1->FileOpen1->trigger(); }, {fichier});
    ASSERT_EQ(Form1->NomFichier, autre);

    EXPECT_EQ(Form1->BoitChoixAlim->currentText(), QStringLiteral("Abricot"));
    EXPECT_EQ(AlimentChoisi.Nom(), "Abricot");
    if (!c.modification)
        Clic(Form1->Modif);
    Clic(Form1->Boutplus);
    EXPECT_FLOAT_EQ(Grammes("Abricot"), 5.001f);
    EXPECT_FLOAT_EQ(Grammes("Sucre"), c.modification ? 10.001f : -1);
    // The totals hold the meal as it is.
    EXPECT_NEAR(TotalRepas.Quantite(), c.modification ? 15.002 : 5.001, 0.01);
    EXPECT_NEAR(TotalRepas.Glucides(), 0.5 + (c.modification ? 10 : 0), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Modes, OuvertureTest,
                         ::testing::Values(CasOuverture{"choix", false},
                                           CasOuverture{"modification", true}));

// Typing right after Choisit replaces the food's name in the box.
TEST_F(ChoixBoiteTest, AfterChoisitTheBoxHasTheKeysWithItsTextSelected) {
    Choisit("Pain");
    Clic(Form1->Modif);
    Clic(Form1->Choisir);
    EXPECT_EQ(QApplication::focusWidget(), Form1->BoitChoixAlim);
    EXPECT_EQ(Champ()->selectedText(), QStringLiteral("Pain"));
    Tape("pain b");
    EXPECT_EQ(Champ()->text(), QStringLiteral("pain b"));
}

// A click that brings the focus to the box selects its text; a click in the box that has the
// focus already places the cursor, as in any field.
TEST_F(ChoixBoiteTest, AClickOnTheBoxSelectsItsText) {
    Choisit("Pain");
    Form1->Purge->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Form1->Purge);
    QTest::mouseClick(Champ(), Qt::LeftButton, {}, QPoint(4, Champ()->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), Form1->BoitChoixAlim);
    EXPECT_EQ(Champ()->selectedText(), QStringLiteral("Pain"));
    Tape("pain b");
    EXPECT_EQ(Champ()->text(), QStringLiteral("pain b"));

    QTest::mouseClick(Champ(), Qt::LeftButton, {}, QPoint(4, Champ()->height() / 2));
    EXPECT_FALSE(Champ()->hasSelectedText());
    Tape("x");
    EXPECT_EQ(Champ()->text().size(), 7);
}

// The box has the keys but shows the food chosen, its text not selected (at start-up, after a
// dialog): a click there still begins a new search.
TEST_F(ChoixBoiteTest, AClickOnTheChosenFoodSelectsItEvenWithTheKeys) {
    Choisit("Pain");
    Champ()->setFocus(Qt::OtherFocusReason);
    Champ()->deselect();
    ASSERT_EQ(QApplication::focusWidget(), Form1->BoitChoixAlim);
    QTest::mouseClick(Champ(), Qt::LeftButton, {}, QPoint(4, Champ()->height() / 2));
    EXPECT_EQ(Champ()->selectedText(), QStringLiteral("Pain"));
    Tape("pain b");
    EXPECT_EQ(Champ()->text(), QStringLiteral("pain b"));
}

} // namespace
