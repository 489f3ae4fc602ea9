// The day's and the meal's files through the real windows: Save… proposes the document's own
// file, another file that is there is replaced only when the user says so, a rewrite in place
// that hides itself is still seen, and a day whose foods the table lacked is no change.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/repas_courant.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/commandes_repas.h"
#include "plateforme/dialogue_fichier.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

const QByteArray kJour = "Nutrigon journ\xC3\xA9"
                         "e 1\nenergie;2000\ncourant;0\nrepas;50;1;Matin\nPain;60\n"
                         "repas;50;0;Soir\n";

class FichiersJourneeTest : public AlimentsTest {
protected:
    // The day files alone, as without a journal.
    void SetUp() override {
        AlimentsTest::SetUp();
        SansJournal();
    }
    // What a file dialog showed (folder and name) before Enter was pressed in it, or a name
    // typed there first.
    struct Vu {
        QString dossier, nom;
    };
    static Vu RepondDialogue(const std::function<void()> &commande, const QString &tape = {},
                             const QString &boutonQuestion = {}) {
        Vu vu;
        SurProchainDialogue([&](QWidget *w) {
            auto *dialogue = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(dialogue, nullptr);
            auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            vu = {dialogue->directory().absolutePath(), nom->text()};
            if (!tape.isEmpty())
                TapeNomDeFichier(dialogue, tape);
            // A question after the dialog: answered with `boutonQuestion`; any other is a fault,
            // and both are closed.
            SurProchainDialogue([boutonQuestion, dialogue](QWidget *question) {
                auto *b = boutonQuestion.isEmpty()
                              ? nullptr
                              : question->findChild<QPushButton *>(boutonQuestion);
                if (b) {
                    b->click();
                    return;
                }
                auto *boite = qobject_cast<QMessageBox *>(question);
                ADD_FAILURE() << "unexpected: "
                              << (boite ? boite->text() : question->objectName()).toStdString();
                QTimer::singleShot(0, dialogue, &QDialog::reject);
            });
            QTest::keyClick(nom, Qt::Key_Return);
        });
        commande();
        ArreteAttentes();
        return vu;
    }
    void Dossiers() {
        ASSERT_TRUE(QDir(dossier->path()).mkdir(QStringLiteral("Q")));
        p = Chemin(QStringLiteral("Day.jour"));
        q = Chemin(QStringLiteral("Q/Day.jour"));
        ASSERT_TRUE(EcritFichier(p, kJour));
        ASSERT_TRUE(EcritFichier(q, QByteArray(kJour).replace("Pain;60", "Pain;80")));
    }
    QString p, q;
};

// Folders P (the program and its food file) and Q each hold a Day.jour: the day opened from Q is
// saved into Q, after an export into P too; P's is replaced only when the user says so.
TEST_F(FichiersJourneeTest, SaveProposesTheDaysOwnFileAndAsksBeforeAnother) {
    Dossiers();
    const QByteArray dansP = LitFichier(p);
    ASSERT_TRUE(OuvreJournee(q));
    MontreFenetreJournee(Form1);
    ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, true));
    Vu vu = RepondDialogue([] { FenetreJournee->EnregistreJournee->click(); });
    EXPECT_EQ(vu.dossier, QFileInfo(q).absolutePath());
    EXPECT_EQ(vu.nom, QStringLiteral("Day.jour"));
    EXPECT_TRUE(LitFichier(q).contains("Beurre;10"));
    EXPECT_EQ(LitFichier(p), dansP);

    // An export into P, then Save…: still Q's file.
    RepondDialogue([] { FenetreJournee->ExporteJournee->click(); },
                   Chemin(QStringLiteral("x.csv")));
    ASSERT_TRUE(QFile::exists(Chemin(QStringLiteral("x.csv"))));
    ASSERT_TRUE(FixeGrammesAnnulable("Steak", 100, true));
    vu = RepondDialogue([] { FenetreJournee->EnregistreJournee->click(); });
    EXPECT_EQ(vu.dossier, QFileInfo(q).absolutePath());
    EXPECT_TRUE(LitFichier(q).contains("Steak;100"));

    // Saved under P's name: asked, Cancel the default; then replaced, the old content kept.
    RepondDialogue([] { FenetreJournee->EnregistreJournee->click(); }, p,
                   QStringLiteral("Annuler"));
    EXPECT_EQ(LitFichier(p), dansP);
    RepondDialogue([] { FenetreJournee->EnregistreJournee->click(); }, p,
                   QStringLiteral("Remplacer"));
    EXPECT_TRUE(LitFichier(p).contains("Steak;100"));
    EXPECT_EQ(LitFichier(p + QLatin1Char('~')), dansP);
    // The day's file is P's now: saving there asks nothing more.
    EXPECT_TRUE(Questions([&] { EXPECT_TRUE(EnregistreJournee(p)); }, {}).isEmpty());
}

TEST_F(FichiersJourneeTest, SaveMealProposesTheMealsOwnFileAndAsksBeforeAnother) {
    ASSERT_TRUE(QDir(dossier->path()).mkdir(QStringLiteral("Q")));
    const QString p = Chemin(QStringLiteral("Lunch.repas"));
    const QString q = Chemin(QStringLiteral("Q/Lunch.repas"));
    const QByteArray repas = "Nutrigon repas 1\nnom;grammes\nPain;60\n";
    ASSERT_TRUE(EcritFichier(p, repas));
    ASSERT_TRUE(EcritFichier(q, repas));
    ASSERT_TRUE(OuvreRepas(q));
    ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, true));
    auto *enregistre = Form1->findChild<QAction *>(QStringLiteral("EnregistreRepas"));
    ASSERT_NE(enregistre, nullptr);
    const Vu vu = RepondDialogue([&] { enregistre->trigger(); });
    EXPECT_EQ(vu.dossier, QFileInfo(q).absolutePath());
    EXPECT_EQ(vu.nom, QStringLiteral("Lunch.repas"));
    EXPECT_TRUE(LitFichier(q).contains("Beurre;10"));
    EXPECT_EQ(LitFichier(p), repas);
    RepondDialogue([&] { enregistre->trigger(); }, p, QStringLiteral("Annuler"));
    EXPECT_EQ(LitFichier(p), repas);
}

// Another program rewrites the file in place, same size, and puts its modification time back:
// its change time still tells, and the save asks.
TEST_F(FichiersJourneeTest, ARewriteInPlaceThatRestoresTheTimeIsStillSeen) {
    const QString jour = Chemin(QStringLiteral("jour.jour"));
    const QString repas = Chemin(QStringLiteral("midi.repas"));
    ASSERT_TRUE(FixeGrammesAnnulable("Pain", 60, true));
    ASSERT_TRUE(EnregistreJournee(jour));
    ASSERT_TRUE(EnregistreRepas(repas));
    for (const QString &fichier : {jour, repas}) {
        SCOPED_TRACE(fichier.toStdString());
        const QByteArray nom = QFile::encodeName(fichier);
        struct stat avant {};
        ASSERT_EQ(::stat(nom.constData(), &avant), 0);
        const QByteArray autre = LitFichier(fichier).replace("Pain;60", "Pain;70");
        struct stat apres {};
        // The change time moves at the clock's next tick: rewrite until it has.
        const auto reecrit = [&] {
            QFile f(fichier);
            EXPECT_TRUE(f.open(QIODevice::ReadWrite)); // in place: the same inode
            EXPECT_EQ(f.write(autre), autre.size());
            f.close();
            const struct timespec temps[2] = {avant.st_atim, avant.st_mtim};
            EXPECT_EQ(::utimensat(AT_FDCWD, nom.constData(), temps, 0), 0);
            EXPECT_EQ(::stat(nom.constData(), &apres), 0);
            return apres.st_ctim.tv_sec != avant.st_ctim.tv_sec ||
                   apres.st_ctim.tv_nsec != avant.st_ctim.tv_nsec;
        };
        ASSERT_TRUE(QTest::qWaitFor(reecrit)) << "the change time never moved";
        ASSERT_EQ(apres.st_ino, avant.st_ino);
        ASSERT_EQ(apres.st_size, avant.st_size);
        ASSERT_EQ(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
        const QStringList questions = Questions(
            [&] {
                EXPECT_FALSE(fichier == jour ? EnregistreJournee(jour) : EnregistreRepas(repas));
            },
            {{{}, QStringLiteral("Annuler"), {}}});
        EXPECT_EQ(questions.size(), 1);
        EXPECT_TRUE(LitFichier(fichier).contains("Pain;70"));
    }
}

// A day opened on a table that lacks its foods, then the table that has them: nothing changed,
// so opening another day asks nothing, and the day saved keeps those foods once, where they were.
TEST_F(FichiersJourneeTest, ADayWhoseFoodsTheTableLackedIsNoChange) {
    const QString fichier = Chemin(QStringLiteral("fete.jour"));
    const QByteArray texte = "Nutrigon journ\xC3\xA9"
                             "e 1\nenergie;2000\ncourant;0\nrepas;60;2;Midi\nCaviar;20\n"
                             "Truffe;5\nrepas;40;1;Soir\nCaviar;10\n";
    ASSERT_TRUE(EcritFichier(fichier, texte));
    const QString table = Chemin(QStringLiteral("fete.ngon"));
    ASSERT_TRUE(EcritFichier(table, Enregistrement("Caviar", 4, 25, 18, 100, 0) +
                                        Enregistrement("Truffe", 13, 6, 0.5f, 100, 3)));
    Questions([&] { ASSERT_TRUE(OuvreJournee(fichier)); }, {{QMessageBox::Ok, {}, {}}});
    MontreFenetreJournee(Form1);
    EXPECT_TRUE(TableauRepas.empty());
    EXPECT_FALSE(JourneeNonEnregistree());
    // The food file that has them, through Fichier → Ouvrir.
    Form1->DialogueOuvrir->FileName = table;
    Form1->ChargeExecute(Form1->FileOpen1);
    ASSERT_TRUE(TableauDisponibles.contains("Caviar"));
    EXPECT_FALSE(JourneeNonEnregistree());
    const QStringList questions =
        Questions([] { FenetreJournee->OuvreJournee->click(); }, {{{}, {}, QString()}});
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_EQ(questions.front(), QStringLiteral("fichier")); // the file dialog, no save question
    // Saved as layout 2, those foods still names only: the table had none of them when the day
    // was opened, they are the table's.
    const QByteArray ecrit = "Nutrigon journ\xC3\xA9"
                             "e 2\nenergie;2000\ncourant;0\nrepas;60;2;Midi\nCaviar;20;;;;;\n"
                             "Truffe;5;;;;;\nrepas;40;1;Soir\nCaviar;10;;;;;\n";
    ASSERT_TRUE(EnregistreJournee(fichier));
    EXPECT_EQ(LitFichier(fichier), ecrit);

    // The meal switched, so that the table's Caviar is in the meal state; then a table without
    // it again: the day holds each food once.
    FenetreJournee->Choisit(1);
    FenetreJournee->Choisit(0);
    EXPECT_EQ(TableauRepas.size(), 2u);
    Form1->DialogueOuvrir->FileName = Chemin(QStringLiteral("Defaut.ngon"));
    Form1->ChargeExecute(Form1->FileOpen1);
    ASSERT_FALSE(TableauDisponibles.contains("Caviar"));
    EXPECT_FALSE(JourneeNonEnregistree());
    ASSERT_TRUE(EnregistreJournee(fichier));
    EXPECT_EQ(LitFichier(fichier), ecrit);
}

} // namespace
