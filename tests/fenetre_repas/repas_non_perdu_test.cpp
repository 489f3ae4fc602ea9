// A meal file is never dropped unasked: quitting asks about a meal opened from or saved to a file
// and changed since (one question with an unsaved table), never about a meal only composed;
// opening another meal asks about an unsaved meal; and a meal file changed on the disk since it was
// opened or saved is not replaced unasked.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "etat/annulation_repas.h"
#include "etat/repas_courant.h"
#include "fenetre_repas/commandes_repas.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

class RepasNonPerduTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        TTableau_aliments aliments = TableauDisponibles;
        aliments["Pomme"] = {12, 0.3f, 0.3f, 100, crudites};
        FixeAliments(aliments);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }
    static QAction *Commande(const char *nom) {
        return Form1->findChild<QAction *>(QString::fromLatin1(nom));
    }
    static void ComposeRepas() {
        ASSERT_TRUE(FixeGrammesAnnulable("Pomme", 150, false));
        ASSERT_TRUE(RepasNonEnregistre());
    }
};

// The expected texts are compared whole, line break included, after decoding from UTF-8.
const char kRepasSeul[] = "Le repas a été modifié depuis qu'il a été ouvert ou enregistré.\n"
                          "Voulez-vous l'enregistrer ?";
const char kLesDeux[] = "La liste des aliments et le repas ont été modifiés.\n"
                        "Voulez-vous enregistrer les modifications ?";
const char kTableSeule[] = "La liste des aliments a été modifiée.\n"
                           "Voulez-vous enregistrer les modifications ?";

// Quitting: what is unsaved decides the one question; each answer does what it says.
struct CasQuitte {
    const char *nom;
    bool tableModifiee;
    bool repasModifie; // a meal saved to its file, then changed
    bool brouillon;    // a meal only composed, in no file
    QMessageBox::StandardButton reponse;
    const char *question; // "" for none
    bool ferme;
};

class QuitteTest : public RepasNonPerduTest, public ::testing::WithParamInterface<CasQuitte> {};

TEST_P(QuitteTest, OneQuestionForTheTableAndTheMeal) {
    const CasQuitte &c = GetParam();
    const QString repas = Chemin(QStringLiteral("soir.repas"));
    if (c.repasModifie || c.brouillon)
        ComposeRepas();
    if (c.repasModifie) {
        ASSERT_TRUE(EnregistreRepas(repas));
        ASSERT_TRUE(FixeGrammesAnnulable("Pomme", 170, false));
        ASSERT_TRUE(RepasNonEnregistre());
    }
    if (c.tableModifiee) {
        TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
        Form1->TableModifiee = true;
    }
    const QByteArray tableAvant = LitFichier(Form1->NomFichier);
    const QStringList questions =
        Questions([] { Form1->close(); }, {{c.reponse, {}, {}}, {{}, {}, repas}});
    if (*c.question) {
        ASSERT_FALSE(questions.isEmpty());
        EXPECT_EQ(questions.front(), QString::fromUtf8(c.question));
    } else {
        EXPECT_TRUE(questions.isEmpty());
    }
    EXPECT_EQ(!Form1->isVisible(), c.ferme);
    const bool enregistre = c.reponse == QMessageBox::Save;
    EXPECT_EQ(LitFichier(Form1->NomFichier) != tableAvant, enregistre && c.tableModifiee);
    EXPECT_EQ(QFile::exists(repas), c.repasModifie);
    if (c.repasModifie)
        EXPECT_EQ(LitFichier(repas).contains("Pomme;170"), enregistre);
    if (enregistre && c.repasModifie)
        EXPECT_EQ(questions.size(), 2); // the one question, then the meal's file
}

INSTANTIATE_TEST_SUITE_P(
    Cas, QuitteTest,
    ::testing::Values(
        CasQuitte{"meal_discarded", false, true, false, QMessageBox::Discard, kRepasSeul, true},
        CasQuitte{"meal_saved", false, true, false, QMessageBox::Save, kRepasSeul, true},
        CasQuitte{"meal_cancel", false, true, false, QMessageBox::Cancel, kRepasSeul, false},
        CasQuitte{"both_saved", true, true, false, QMessageBox::Save, kLesDeux, true},
        CasQuitte{"both_discarded", true, true, false, QMessageBox::Discard, kLesDeux, true},
        CasQuitte{"both_cancel", true, true, false, QMessageBox::Cancel, kLesDeux, false},
        CasQuitte{"table_only", true, false, false, QMessageBox::Discard, kTableSeule, true},
        // A meal only composed is nobody's document: nothing asked about it.
        CasQuitte{"composed_only", false, false, true, QMessageBox::Cancel, "", true},
        CasQuitte{"composed_and_table", true, false, true, QMessageBox::Cancel, kTableSeule, false},
        CasQuitte{"nothing", false, false, false, QMessageBox::Cancel, "", true}),
    [](const ::testing::TestParamInfo<CasQuitte> &i) { return i.param.nom; });

TEST_F(RepasNonPerduTest, ASavedOrOpenedMealIsNotAskedAboutUntilItChanges) {
    ComposeRepas();
    const QString repas = Chemin(QStringLiteral("midi.repas"));
    ASSERT_TRUE(EnregistreRepas(repas));
    EXPECT_FALSE(RepasNonEnregistre());
    // Opening another meal now asks nothing: the file dialog comes first.
    EXPECT_EQ(Questions([] { Commande("OuvreRepas")->trigger(); }, {{{}, {}, repas}}),
              QStringList{QStringLiteral("fichier")});
    EXPECT_FALSE(RepasNonEnregistre());
    // Changed again: Open meal asks, and Cancel keeps the meal and opens nothing.
    ASSERT_TRUE(FixeGrammesAnnulable("Pomme", 200, false));
    const QStringList questions =
        Questions([] { Commande("OuvreRepas")->trigger(); }, {{QMessageBox::Cancel, {}, {}}});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.front(), QString::fromUtf8(kRepasSeul));
    EXPECT_FLOAT_EQ(TableauRepas.at("Pomme").quantite, 200);
}

TEST_F(RepasNonPerduTest, AMealFileChangedOnTheDiskIsNotReplacedUnasked) {
    ComposeRepas();
    const QString repas = Chemin(QStringLiteral("partage.repas"));
    ASSERT_TRUE(EnregistreRepas(repas));
    // 80 grams here against 150 in memory, so the content tells which side was kept.
    const QByteArray ailleurs("Nutrigon repas 1\nnom;grammes\nPomme;80\n");
    {
        // The block closes the file, so the foreign bytes are on disk before the next save looks
        // at it.
        QFile f(repas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ailleurs);
    }
    // Starts true so that the refused save has to change it.
    bool ecrit = true;
    QStringList questions =
        Questions([&] { ecrit = EnregistreRepas(repas); }, {{{}, QStringLiteral("Annuler"), {}}});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.front().contains(QStringLiteral("a changé sur le disque")));
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(LitFichier(repas), ailleurs);
    questions =
        Questions([&] { ecrit = EnregistreRepas(repas); }, {{{}, QStringLiteral("Remplacer"), {}}});
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(ecrit);
    EXPECT_TRUE(LitFichier(repas).contains("Pomme;150"));
    // Saved here, it is known again: the next save asks nothing.
    EXPECT_TRUE(Questions([&] { ecrit = EnregistreRepas(repas); }, {}).isEmpty());
    EXPECT_TRUE(ecrit);
}

} // namespace
