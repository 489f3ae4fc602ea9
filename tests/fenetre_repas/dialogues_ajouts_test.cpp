// The dialogs of the added commands: file dialogs open in the folder last used in this run and
// propose only a file that exists for opening; a dialog is wide enough for its title.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "bilan/BilanRepas.h"
#include "etat/rafraichissement.h"
#include "support/fenetres_fixture.h"

namespace {

class DialoguesAjoutsTest : public AlimentsTest {
protected:
    static QAction *Commande(const char *nom) {
        auto *a = Form1->findChild<QAction *>(QString::fromLatin1(nom));
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }
    // Runs `commande` and notes where its file dialog opened and the name it proposed; the
    // dialog is then cancelled.
    void Regarde(const std::function<void()> &commande) {
        dossierVu.clear();
        nomVu = QStringLiteral("(no dialog)");
        SurProchainDialogue([this](QWidget *w) {
            auto *dialogue = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(dialogue, nullptr);
            dossierVu = dialogue->directory().absolutePath();
            nomVu = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        });
        commande();
        ArreteAttentes();
    }
    QString dossierVu, nomVu;
};

TEST_F(DialoguesAjoutsTest, FileDialogsOpenWhereTheLastFileWasChosenAndProposeOnlyWhatExists) {
    const QString dossierTable = QFileInfo(Form1->NomFichier).absolutePath();
    // At first: the food file's folder, and no meal file proposed that is not there.
    Regarde([] { Commande("OuvreRepas")->trigger(); });
    EXPECT_EQ(dossierVu, dossierTable);
    EXPECT_EQ(nomVu, QString());

    // A meal saved in another folder through its dialog.
    ASSERT_TRUE(QDir(dossier->path()).mkdir(QStringLiteral("repas")));
    const QString midi = Chemin(QStringLiteral("repas/midi.repas"));
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(dialogue->directory().absolutePath(), dossierTable);
        dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(midi);
        static_cast<QDialog *>(dialogue)->accept();
    });
    Commande("EnregistreRepas")->trigger();
    ArreteAttentes();
    ASSERT_TRUE(QFile::exists(midi));

    // Every dialog of the additions now starts there; opening proposes the meal saved.
    const QString dossierRepas = QFileInfo(midi).absolutePath();
    Regarde([] { Commande("OuvreRepas")->trigger(); });
    EXPECT_EQ(dossierVu, dossierRepas);
    EXPECT_EQ(nomVu, QStringLiteral("midi.repas"));
    Form1->BilanRepas->trigger();
    Regarde([] { Bilan->Exporte->click(); });
    EXPECT_EQ(dossierVu, dossierRepas);
    EXPECT_EQ(nomVu, QStringLiteral("Bilan.csv")); // a new name to save to
    Regarde([] { Commande("ImporteAliments")->trigger(); });
    EXPECT_EQ(dossierVu, dossierRepas);
    EXPECT_EQ(nomVu, QString());
}

TEST_F(DialoguesAjoutsTest, TheMealAsAFoodDialogIsWideEnoughForItsTitle) {
    Choisit("Pain");
    Form1->Modif->click();
    Form1->Boutplus->click();
    for (const langues langue : {francais, anglais}) {
        AppliqueLangue(Form1, langue);
        int largeur = 0, titre = 0;
        SurProchainDialogue([&](QWidget *w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("DialogueRecette"));
            largeur = w->width();
            titre = w->fontMetrics().horizontalAdvance(w->windowTitle());
        });
        Commande("RepasEnAliment")->trigger();
        ArreteAttentes();
        ASSERT_GT(titre, 0);
        // The title, and the window manager's icon and buttons beside it.
        EXPECT_GE(largeur, titre + 100) << langue;
    }
}

} // namespace
