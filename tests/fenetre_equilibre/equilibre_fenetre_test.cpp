// "Balance this meal" through the real windows: a lunch of bread, butter, cheese and apple
// balanced at 600 kcal lands on the reference; the meal window's Défaire takes it back; a locked
// food keeps its grams; Annuler changes nothing; a meal that cannot get there says what would
// help and a suggested food, once clicked, takes part in the proposal.
#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <map>

#include "etat/annulation_repas.h"
#include "etat/apercu_diagramme.h"
#include "etat/etat_module.h"
#include "etat/journee_courante.h"
#include "etat/repas_courant.h"
#include "fenetre_equilibre/equilibre_fixture.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "plateforme/dialogue_fichier.h"

namespace {

// A cell's text as the proposal's model gives it to the view.
QString Cellule(const QTableView *table, int ligne, int colonne) {
    return table->model()->index(ligne, colonne).data().toString();
}

TEST_F(EquilibreTest, ALunchBalancedAt600KcalLandsOnTheReferenceAndUndoTakesItBack) {
    Repas({{"Pain blanc", 100}, {"Beurre doux", 20}, {"Emmental", 60}, {"Pomme crue", 150}});
    const TTableau_aliments avant = TableauRepas;
    Equilibre([&](QWidget *d) {
        auto *energie = Dans<QDoubleSpinBox>(d, "EnergieVisee");
        energie->setValue(600);
        // The preview is on the main window's triangle while the dialog is open.
        EXPECT_TRUE(ApercuDiagramme().has_value());
        auto *table = Dans<QTableView>(d, "PropositionEquilibre");
        ASSERT_EQ(table->model()->rowCount(), 4);
        EXPECT_FALSE(Cellule(table, 0, 2).isEmpty());
        EXPECT_TRUE(Dans<QLabel>(d, "ResultatEquilibre")->text().contains(QStringLiteral("600")));
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_FALSE(ApercuDiagramme().has_value());
    // The meal's point on the reference within a point, its energy 600 kcal within 1 %.
    EXPECT_NEAR(TotalRepas.PourcentageGlucides(), EquilibreAffiche.PourcentageGlucides(), 1);
    EXPECT_NEAR(TotalRepas.PourcentageLipides(), EquilibreAffiche.PourcentageLipides(), 1);
    EXPECT_NEAR(TotalRepas.PourcentageProtides(), EquilibreAffiche.PourcentageProtides(), 1);
    EXPECT_NEAR(Kcal(TotalRepas), 600, 6);
    // The totals still agree with the meal's foods.
    const TAliment somme = TotalGroupe(TableauRepas, tous_les_groupes);
    EXPECT_NEAR(somme.Quantite(), TotalRepas.Quantite(), 0.01);

    // One change: Défaire in the meal window brings every food back.
    MontreFenetreRepas(Form1);
    ASSERT_TRUE(FenetreRepas->BoutonDefait->isEnabled());
    QTest::mouseClick(FenetreRepas->BoutonDefait, Qt::LeftButton);
    ASSERT_EQ(TableauRepas.size(), avant.size());
    for (const auto &[nom, e] : avant)
        EXPECT_NEAR(Grammes(nom.c_str()), e.quantite, 1e-3) << nom;
    EXPECT_FALSE(FenetreRepas->BoutonDefait->isEnabled());
}

TEST_F(EquilibreTest, ALockedFoodKeepsItsGramsAndCancelChangesNothing) {
    Repas({{"Pain blanc", 100}, {"Beurre doux", 20}, {"Emmental", 60}, {"Pomme crue", 150}});
    Equilibre([&](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "EnergieVisee")->setValue(600);
        auto *table = Dans<QTableView>(d, "PropositionEquilibre");
        // Row 2 is Emmental (the meal's order); lock it.
        ASSERT_EQ(Cellule(table, 1, 0), QStringLiteral("Emmental"));
        table->model()->setData(table->model()->index(1, 3), Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(Cellule(table, 1, 2), Cellule(table, 1, 1));
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(Grammes("Emmental"), 60);
    EXPECT_NEAR(Kcal(TotalRepas), 600, 6);

    const TTableau_aliments avant = TableauRepas;
    Equilibre([&](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "EnergieVisee")->setValue(1200);
        QTest::mouseClick(Dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    });
    for (const auto &[nom, e] : avant)
        EXPECT_EQ(Grammes(nom.c_str()), e.quantite) << nom;
    EXPECT_FALSE(ApercuDiagramme().has_value());
}

// Sugar and apple have no fat to give: the dialog says so, proposes the closest meal, and lists
// foods that would help; a click on the first puts it in the proposal.
TEST_F(EquilibreTest, AnUnreachableTargetSaysWhatWouldHelpAndASuggestionJoinsTheProposal) {
    Repas({{"Sucre", 30}, {"Pomme crue", 200}});
    std::map<std::string, bool> proposes; // each food, and whether it is proposed above 0 g
    Equilibre([&](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "EnergieVisee")->setValue(500);
        const QString texte = Dans<QLabel>(d, "ResultatEquilibre")->text();
        EXPECT_TRUE(texte.contains(QStringLiteral("lipides"))) << texte.toStdString();
        auto *liste = Dans<QListWidget>(d, "SuggestionsEquilibre");
        ASSERT_TRUE(liste->isVisibleTo(d));
        // They come once the typing pauses.
        ASSERT_TRUE(QTest::qWaitFor([liste] { return liste->count() > 0; }, 3000));
        ASSERT_GE(liste->count(), 3);
        ASSERT_LE(liste->count(), 5);
        // The reference itself is never suggested.
        for (int i = 0; i < liste->count(); ++i)
            EXPECT_FALSE(liste->item(i)->text().startsWith(QStringLiteral("Equilibre")));
        const QString premier = liste->item(0)->text();
        liste->scrollToItem(liste->item(0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(0)).center());
        auto *table = Dans<QTableView>(d, "PropositionEquilibre");
        ASSERT_EQ(table->model()->rowCount(), 3);
        EXPECT_TRUE(premier.startsWith(Cellule(table, 2, 0))) << premier.toStdString();
        for (int r = 0; r < table->model()->rowCount(); ++r)
            proposes[Cellule(table, r, 0).toStdString()] =
                !Cellule(table, r, 2).startsWith(QStringLiteral("0 ("));
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    // The suggested food joined the meal; a food proposed at 0 g left it.
    ASSERT_EQ(proposes.size(), 3u);
    for (const auto &[nom, garde] : proposes)
        EXPECT_EQ(TableauRepas.contains(nom), garde) << nom;
    EXPECT_GT(TotalRepas.PourcentageLipides(), 10);
}

// The preview point is drawn on the main window's triangle only while the dialog is open.
TEST_F(EquilibreTest, ThePreviewIsDrawnWhileTheDialogIsOpenOnly) {
    Repas({{"Pain blanc", 100}, {"Emmental", 60}});
    Form1->RafraichitEtape2Execute(Form1);
    const QImage avant = Form1->Ecran1->Image().copy();
    const auto orange = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == 0xFF8000;
        return n;
    };
    EXPECT_EQ(orange(avant), 0);
    Equilibre([&](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "EnergieVisee")->setValue(700);
        EXPECT_GT(orange(Form1->Ecran1->Image()), 20);
        QTest::mouseClick(Dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    });
    EXPECT_EQ(Form1->Ecran1->Image(), avant);
}

// The README's worked example with the common foods: goals of 1714 kcal a day, lunch the current
// meal of the day, the four foods typed, balanced at the lunch's 600 kcal.
TEST_F(EquilibreTest, TheWorkedExampleOfTheReadme) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/aliments-courants-fr.ngon"),
                            Chemin(QStringLiteral("courants.ngon"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/portions-courantes.csv"),
                            Chemin(QStringLiteral("portions-courantes.csv"))));
    Form1->DialogueOuvrir->FileName = Chemin(QStringLiteral("courants.ngon"));
    Form1->ChargeExecute(Form1->FileOpen1);
    Form1->EnergieEnExecute(Form1); // kcal
    SurDialogueDe("Objectifs", "DialogueObjectifs", [](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "EnergieJour")->setValue(1714);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    Form1->findChild<QAction *>(QStringLiteral("Journee"))->trigger();
    ASSERT_NE(FenetreJournee, nullptr);
    FenetreJournee->TableJournee->setCurrentIndex(
        FenetreJournee->TableJournee->model()->index(1, 1));
    QTest::mouseClick(FenetreJournee->ChoisitRepasJour, Qt::LeftButton);
    ASSERT_EQ(JourneeCourante().courant, 1u);
    MontreFenetreRepas(Form1);
    for (const char *ligne :
         {"2 tranches pain blanc", "beurre doux 20", "emmental 60", "pomme crue"})
        ASSERT_TRUE(FenetreRepas->Ajoute(QString::fromUtf8(ligne))) << ligne;
    const TTableau_aliments avant = TableauRepas;
    SurProchainDialogue([](QWidget *d) {
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "EnergieVisee")->value(), 600);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    QTest::mouseClick(FenetreRepas->BoutonEquilibre, Qt::LeftButton);
    ArreteAttentes();
    EXPECT_NEAR(TotalRepas.PourcentageGlucides(), EquilibreAffiche.PourcentageGlucides(), 1);
    EXPECT_NEAR(TotalRepas.PourcentageLipides(), EquilibreAffiche.PourcentageLipides(), 1);
    EXPECT_NEAR(Kcal(TotalRepas), 600, 6);
    // As the README says: much less butter, more bread and apple, the cheese nearly kept.
    EXPECT_LT(Grammes("Beurre doux"), 6);
    EXPECT_GT(Grammes("Pain blanc"), 80);
    EXPECT_GT(Grammes("Pomme crue"), 230);
    EXPECT_NEAR(Grammes("Emmental"), 60, 5);
    QTest::mouseClick(FenetreRepas->BoutonDefait, Qt::LeftButton);
    for (const auto &[nom, e] : avant)
        EXPECT_NEAR(Grammes(nom.c_str()), e.quantite, 1e-3) << nom;
}

} // namespace
