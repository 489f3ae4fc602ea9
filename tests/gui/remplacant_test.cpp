// A food named like the placeholder of a new meal ("Inconnu") is an ordinary food: at start-up,
// after Purge and after a meal is opened, the choice box shows item 0, and + changes that food.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "fenetre_repas/commandes_repas.h"
#include "support/fenetres_fixture.h"

namespace {

class RemplacantTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        TTableau_aliments aliments = TableauDisponibles;
        aliments["Inconnu"] = {10, 10, 10, 100, sucres};
        FixeAliments(aliments);
        // Item 0, in the table's order: the first name by its bytes.
        premier = TableauDisponibles.begin()->first;
        ASSERT_EQ(premier, "Beurre");
    }

    // The box shows item 0, that food is the one chosen, and + puts it in the meal.
    void ExpectPremierChoisi() const {
        EXPECT_EQ(Form1->BoitChoixAlim->currentIndex(), 0);
        EXPECT_EQ(Form1->BoitChoixAlim->currentText().toStdString(), premier);
        EXPECT_EQ(AlimentChoisi.Nom(), premier);
        Form1->Modif->click();
        Form1->Boutplus->click();
        EXPECT_TRUE(TableauRepas.contains(premier));
        EXPECT_FALSE(TableauRepas.contains("Inconnu"));
    }

    std::string premier;
};

TEST_F(RemplacantTest, AfterPurge) {
    Choisit("Pain");
    Form1->Modif->click();
    Form1->Boutplus->click();
    Form1->Choisir->click();
    Form1->Purge->click();
    ASSERT_TRUE(TableauRepas.empty());
    ExpectPremierChoisi();
}

TEST_F(RemplacantTest, AfterAMealIsOpened) {
    const QString chemin = Chemin(QStringLiteral("midi.repas"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("Nutrigon repas 1\nnom;grammes\nPain;80\n");
    fichier.close();
    ASSERT_TRUE(OuvreRepas(chemin));
    ASSERT_EQ(TableauRepas.size(), 1u);
    ExpectPremierChoisi();
}

TEST_F(RemplacantTest, AtStartUp) {
    // The table with "Inconnu" saved as the default file, then the program started again.
    Form1->EnregistreExecute(Form1);
    DetruitFenetres();
    ReinitialiseEtatModule();
    CreeFenetres();
    Form1->show();
    ASSERT_TRUE(TableauDisponibles.contains("Inconnu"));
    ExpectPremierChoisi();
}

} // namespace
