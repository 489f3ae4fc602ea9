// Every message box is titled with the program's name as the interface language says it, as the
// main window is: "Mealgon" in English, "Nutrigon" in French.
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "etat/document.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/commandes_repas.h"
#include "plateforme/application.h"
#include "plateforme/dialogue_fichier.h"
#include "support/fenetres_fixture.h"

namespace {

// Adds nothing to the fixture; it gives the test a suite name of its own.
class TitresTest : public FenetresTest {};

TEST_F(TitresTest, EveryMessageBoxIsTitledAsTheMainWindow) {
    const QString absent = Chemin(QStringLiteral("absent"));
    const QString pasUnTableau = Chemin(QStringLiteral("notes.ngon"));
    {
        // The inner block closes the file when f is destroyed, so the text is on disk before a
        // command reads it.
        QFile f(pasUnTableau);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Some notes, not foods.\n");
    }
    // Each label names its command in a failure message. The lambdas that capture by reference use
    // absent and pasUnTableau, which outlive the list.
    const std::vector<std::pair<const char *, std::function<void()>>> commandes = {
        {"day not read", [&] { OuvreJournee(absent + QStringLiteral(".jour")); }},
        {"meal not read", [&] { OuvreRepas(absent + QStringLiteral(".repas")); }},
        {"not a food table",
         [&] {
             Form1->DialogueOuvrir->FileName = pasUnTableau;
             Form1->ChargeExecute(Form1->FileOpen1);
         }},
        {"save question", [] { DemandeEnregistrerModifications(Form1, QStringLiteral("?")); }},
        {"help missing", [] { Form1->HelpContents1Execute(Form1); }},
        {"exception", [] { MontreException(QStringLiteral("!")); }},
    };
    // English comes first and French last, so the test ends with the interface in French.
    for (const auto &[langue, attendu] :
         {std::pair{anglais, "Mealgon"}, std::pair{francais, "Nutrigon"}}) {
        (langue == anglais ? Form1->Anglais : Form1->Francais)->trigger();
        // This stops the test when the main window itself has the wrong title, since the boxes are
        // judged by the same name.
        ASSERT_EQ(Form1->windowTitle(), QString::fromLatin1(attendu));
        for (const auto &[quoi, commande] : commandes) {
            // Set again for each command, so that one which shows no box fails with "(no box)"
            // instead of passing on the title of the box before it.
            QString titre = QStringLiteral("(no box)");
            // Registered before the command runs, because a modal message box does not return to
            // the test until it is closed. The callback writes to titre by reference, so the
            // waiting is ended below, while titre still exists.
            SurProchainDialogue([&](QWidget *w) {
                if (auto *boite = qobject_cast<QMessageBox *>(w))
                    titre = boite->windowTitle();
            });
            commande();
            ArreteAttentes();
            EXPECT_EQ(titre, QString::fromLatin1(attendu)) << quoi;
        }
    }
}

} // namespace
