// The message about the foods a meal or day file names and the food table lacks, said once for
// both kinds of file: its heading agrees with their number in both languages.
#include <QDir>

#include "etat/journal_courant.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/commandes_repas.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"
#include "support/manquants.h"

namespace {

// Writes a small meal or day file holding one food the table knows and one or two it lacks, opens
// it, and compares the whole message shown with the expected text. One table of cases drives it,
// crossing file kind, language and singular or plural. The fixture turns the journal off before
// each test, and the current language is global state that each case sets for itself.
class ManquantsTest : public AlimentsTest {
protected:
    // The day files alone, as without a journal.
    void SetUp() override {
        AlimentsTest::SetUp();
        SansJournal();
    }
};

TEST_F(ManquantsTest, TheHeadingAgreesWithTheNumberOfMissingFoods) {
    const struct {
        bool journee;
        langues langue;
        int manquants;
        const char *entete; // %1: the file's name
    } cas[] = {
        {false, francais, 1,
         "Cet aliment du repas « %1 » manque dans la table d'aliments et n'a pas été repris :"},
        {false, francais, 2,
         "Ces aliments du repas « %1 » manquent dans la table d'aliments et n'ont pas été "
         "repris :"},
        {false, anglais, 1,
         "This food of the meal \u201c%1\u201d is missing from the food table and was left out:"},
        {false, anglais, 2,
         "These foods of the meal \u201c%1\u201d are missing from the food table and were left "
         "out:"},
        {true, francais, 1,
         "Cet aliment de la journée « %1 » manque dans la table d'aliments et compte pour rien :"},
        {true, francais, 2,
         "Ces aliments de la journée « %1 » manquent dans la table d'aliments et comptent pour "
         "rien :"},
        {true, anglais, 1,
         "This food of the day \u201c%1\u201d is missing from the food table and counts for "
         "nothing:"},
        {true, anglais, 2,
         "These foods of the day \u201c%1\u201d are missing from the food table and count for "
         "nothing:"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.entete);
        // Set before the file is opened, because the message is composed during that call.
        Traducteur::LangueCourante() = c.langue;
        const QString fichier =
            Chemin(c.journee ? QStringLiteral("inconnus.jour") : QStringLiteral("inconnus.repas"));
        // A day's meal line declares how many foods follow, so the known Pain counts too: with 2
        // missing foods it reads repas;100;3;Matin. A meal file has no such count.
        const QByteArray octets =
            c.journee ? "Nutrigon journ\xC3\xA9"
                        "e 1\nenergie;2000\ncourant;0\nrepas;100;" +
                            QByteArray::number(c.manquants + 1) + ";Matin\nPain;60\n"
                      : QByteArray("Nutrigon repas 1\nnom;grammes\nPain;60\n");
        ASSERT_TRUE(EcritFichier(fichier, octets + LignesManquantes(c.manquants)));
        // Missing foods do not make opening fail: the call still returns true once the message is
        // answered with Ok.
        const QStringList messages =
            Questions([&] { EXPECT_TRUE(c.journee ? OuvreJournee(fichier) : OuvreRepas(fichier)); },
                      {{QMessageBox::Ok, {}, {}}});
        ASSERT_EQ(messages.size(), 1);
        // Taking the heading off leaves just the food names in the list for the last comparison.
        QStringList lignes = messages.front().split(QLatin1Char('\n'));
        EXPECT_EQ(lignes.takeFirst().toStdString(),
                  QString::fromUtf8(c.entete).arg(QDir::toNativeSeparators(fichier)).toStdString());
        QStringList noms;
        for (int k = 1; k <= c.manquants; ++k)
            noms << NomManquant(k);
        // List equality also checks order and length, so Pain being reported, or a name repeated,
        // would fail here.
        EXPECT_EQ(lignes, noms);
    }
}

} // namespace
