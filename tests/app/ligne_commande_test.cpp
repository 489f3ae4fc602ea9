// `nutrigon FILE.ngon`: the start-up opens that file instead of the default one, and a missing
// or unreadable one is handled as the Open command handles it.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/arguments.h"
#include "etat/etat_module.h"
#include "fenetre_repas/FenetreRepas.h"
#include "plateforme/dialogue_fichier.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

class LigneCommandeTest : public FenetresTest {
protected:
    void TearDown() override {
        RetientFichierDemande(QString());
        FenetresTest::TearDown();
    }
    // Starts the program again as `nutrigon chemin` would; returns the message box's text.
    QString DemarreAvec(const QString &chemin) {
        DetruitFenetres();
        ReinitialiseEtatModule();
        TAliment::UnitesParDefaut();
        RetientFichierDemande(chemin);
        QString message;
        SurProchainDialogue([&](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                message = boite->text();
        });
        CreeFenetres();
        ArreteAttentes();
        return message;
    }
    QString Defaut() const { return Chemin(QStringLiteral("Defaut.ngon")); }
};

TEST_F(LigneCommandeTest, TheNamedFileIsOpenedInsteadOfTheDefaultOne) {
    QFile::remove(Defaut());
    const QString chemin = Chemin(QStringLiteral("semaine.ngon"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2) +
                Enregistrement("Pomme", 12, 0.3f, 0.2f, 100, 4));
    }
    EXPECT_EQ(DemarreAvec(chemin), QString());
    EXPECT_EQ(Form1->NomFichier, chemin);
    EXPECT_EQ(TableauDisponibles.count("Pain"), 1u);
    EXPECT_EQ(TableauDisponibles.count("Pomme"), 1u);
    EXPECT_EQ(Form1->BoitChoixAlim->count(), 3); // with the balanced reference
    EXPECT_EQ(Form1->DialogueOuvrir->InitialDir, dossier->path() + QLatin1Char('/'));
    EXPECT_FALSE(QFile::exists(Defaut())) << "the default file is not touched";
    EXPECT_TRUE(Form1->Initialise);
}

TEST_F(LigneCommandeTest, AMissingFileIsCreatedWithTheBalancedReference) {
    const QString chemin = Chemin(QStringLiteral("nouveau.ngon"));
    EXPECT_EQ(DemarreAvec(chemin), QString());
    EXPECT_EQ(Form1->NomFichier, chemin);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Enregistrement("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1));
}

TEST_F(LigneCommandeTest, AFileThatCannotBeReadShowsTheFileErrorAndIsLeftAlone) {
    const QString tube = Chemin(QStringLiteral("tube.ngon"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    EXPECT_TRUE(DemarreAvec(tube).startsWith(QString::fromUtf8("Impossible de réaliser")));
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(tube).constData(), &etat), 0);
    EXPECT_TRUE(S_ISFIFO(etat.st_mode));
    // The program goes on with the balanced reference alone, as after a failed Open.
    EXPECT_TRUE(Form1->Initialise);
    EXPECT_EQ(Form1->BoitChoixAlim->count(), 1);
    EXPECT_EQ(Form1->BoitChoixAlim->itemText(0), QStringLiteral("Equilibre"));
}

// `nutrigon lunch.repas` opens the meal as a meal, beside the default food file; Save writes the
// food file, never the meal.
TEST_F(LigneCommandeTest, AMealFileNamedOpensAsAMeal) {
    ASSERT_TRUE(EcritFichier(Defaut(), Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2) +
                                           Enregistrement("Beurre", 0.5f, 0.7f, 82, 100, 3)));
    const QString lunch = Chemin(QStringLiteral("lunch.repas"));
    const QByteArray repas = "Nutrigon repas 1\nnom;grammes\nBeurre;10\nPain;56\n";
    ASSERT_TRUE(EcritFichier(lunch, repas));
    const TArguments arguments = AnalyseArguments({QStringLiteral("nutrigon"), lunch});
    ASSERT_EQ(arguments.quoi, TArguments::Lancer);
    EXPECT_TRUE(arguments.fichier.isEmpty());
    RetientFichierDemande(arguments.fichier);
    EXPECT_EQ(DemarreAvec(arguments.fichier), QString());
    OuvreDocumentsDemandes(arguments);
    ASSERT_NE(FenetreRepas, nullptr);
    EXPECT_TRUE(FenetreRepas->isVisible());
    ASSERT_TRUE(TableauRepas.contains("Pain"));
    EXPECT_FLOAT_EQ(TableauRepas.at("Pain").quantite, 56);
    EXPECT_EQ(Form1->NomFichier, Defaut());
    Form1->TableModifiee = true;
    Form1->Enregistre->trigger();
    EXPECT_EQ(LitFichier(lunch), repas);
    EXPECT_FALSE(QFile::exists(lunch + QLatin1Char('~')));
}

// A file that is not a food table, named as the food file, is asked about (Escape cancels) and
// is not the current file: Save asks for a name.
TEST_F(LigneCommandeTest, AFileThatIsNoFoodTableIsNeverTheCurrentFoodFile) {
    const QString lunch = Chemin(QStringLiteral("lunch.ngon"));
    const QByteArray repas = "Nutrigon repas 1\nnom;grammes\nBeurre;10\nPain;56\nSucre;5\n";
    ASSERT_TRUE(EcritFichier(lunch, repas));
    const QString message = DemarreAvec(lunch);
    EXPECT_TRUE(message.contains(QString::fromUtf8("ne peut pas être un fichier d'aliments")))
        << message.toStdString();
    EXPECT_TRUE(Form1->Initialise);
    EXPECT_TRUE(Form1->NomFichier.isEmpty());
    const QStringList questions = Questions([] { Form1->Enregistre->trigger(); },
                                            {{{}, {}, Chemin(QStringLiteral("n.ngon"))}});
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_EQ(questions.front(), QStringLiteral("fichier"));
    EXPECT_EQ(LitFichier(lunch), repas);
}

} // namespace
