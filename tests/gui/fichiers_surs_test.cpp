// What the food file commands do so that nothing is lost: a file changed on the disk since it
// was read is not saved over unasked, another running copy is told, the content replaced stays
// as "<name>~", a planted link is refused, and every failure names the file and the reason.
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "etat/fichier_courant.h"
#include "plateforme/dialogue_fichier.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"
#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"
#include "systeme/verrou.h"

namespace {

// Another program (or another copy of this one) saves the file: a new file takes its name.
void SauveAilleurs(const QString &chemin, const QByteArray &octets) {
    ASSERT_TRUE(EcritFichierTexte(QFile::encodeName(chemin).toStdString(),
                                  std::string_view(octets.constData(), octets.size())));
}

std::string Systeme(const QString &chemin) {
    return QFile::encodeName(chemin).toStdString();
}

const QByteArray kEquilibre = Enregistrement("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1);
const QByteArray kPain = Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2);
const QByteArray kRiz = Enregistrement("Riz", 77, 7, 0.6f, 100, 2);

class FichiersSursTest : public FenetresTest {
protected:
    void SetUp() override {
        FenetresTest::SetUp();
        fichier = Chemin(QStringLiteral("table.ngon"));
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kEquilibre);
        f.close();
        Ouvre(fichier);
        ASSERT_EQ(Form1->NomFichier, fichier);
    }
    void TearDown() override {
        SimuleEchecsLecture(0, 0);
        FenetresTest::TearDown();
    }
    static void Ouvre(const QString &chemin) {
        Form1->DialogueOuvrir->FileName = chemin;
        Form1->ChargeExecute(Form1);
    }
    // Runs `commande`, clicking the button named `bouton` of the question it asks; the question's
    // name, or nothing when none came.
    static QString Repond(const std::function<void()> &commande, const QString &bouton) {
        QString question;
        SurProchainDialogue([&](QWidget *w) {
            question = w->objectName();
            if (auto *b = w->findChild<QPushButton *>(bouton))
                b->click();
        });
        commande();
        ArreteAttentes();
        return question;
    }
    // The user adds bread to the table, then saves with Ctrl+S's command.
    static void AjouteEtEnregistre() {
        TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
        Form1->TableModifiee = true;
        Form1->Enregistre->trigger();
    }
    QString fichier;
};

// Another copy or another program saved the file after it was read: Save asks, and each answer
// does what it says; the outside change is never dropped unasked.
struct CasChangeAilleurs {
    const char *bouton;
    QByteArray fichierApres; // what the file holds afterwards
    bool tableModifiee;      // whether this window still has unsaved changes
    bool pain;               // whether this window's table still has its own change
};

class ChangeAilleursTest : public FichiersSursTest,
                           public ::testing::WithParamInterface<CasChangeAilleurs> {};

TEST_P(ChangeAilleursTest, SaveAsksBeforeWritingOverIt) {
    const CasChangeAilleurs &c = GetParam();
    SauveAilleurs(fichier, kEquilibre + kRiz);
    const QString ailleurs = Chemin(QStringLiteral("ailleurs.ngon"));
    SurProchainDialogue([&](QWidget *w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("QuestionFichierChange"));
        auto *boite = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(boite, nullptr);
        EXPECT_TRUE(boite->text().contains(QDir::toNativeSeparators(fichier)));
        // Save as opens the save dialog next.
        if (QString::fromLatin1(c.bouton) == QStringLiteral("EnregistrerSous"))
            SurProchainDialogue([&](QWidget *d) {
                auto *dialogue = qobject_cast<QFileDialog *>(d);
                ASSERT_NE(dialogue, nullptr);
                for (auto *vue : dialogue->findChildren<QAbstractItemView *>())
                    vue->clearSelection();
                dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(ailleurs);
                static_cast<QDialog *>(dialogue)->accept();
            });
        boite->findChild<QPushButton *>(QString::fromLatin1(c.bouton))->click();
    });
    AjouteEtEnregistre();
    ArreteAttentes();
    EXPECT_EQ(LitFichier(fichier), c.fichierApres);
    EXPECT_EQ(Form1->TableModifiee, c.tableModifiee);
    EXPECT_EQ(TableauDisponibles.count("Pain"), c.pain ? 1u : 0u);
    EXPECT_EQ(TableauDisponibles.count("Riz"),
              QString::fromLatin1(c.bouton) == QStringLiteral("Recharger"));
    if (QString::fromLatin1(c.bouton) == QStringLiteral("EnregistrerSous")) {
        EXPECT_EQ(LitFichier(ailleurs), kEquilibre + kPain);
        EXPECT_EQ(Form1->NomFichier, ailleurs);
    } else {
        EXPECT_EQ(Form1->NomFichier, fichier);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, ChangeAilleursTest,
    ::testing::Values(CasChangeAilleurs{"Annuler", kEquilibre + kRiz, true, true},
                      CasChangeAilleurs{"Remplacer", kEquilibre + kPain, false, true},
                      CasChangeAilleurs{"Recharger", kEquilibre + kRiz, false, false},
                      CasChangeAilleurs{"EnregistrerSous", kEquilibre + kRiz, false, true}),
    [](const ::testing::TestParamInfo<CasChangeAilleurs> &i) { return i.param.bouton; });

TEST_F(FichiersSursTest, AnAppendOrAnUnchangedTableStillAsksAndOwnSavesDoNot) {
    // Saving twice in a row is not a change from elsewhere.
    EXPECT_EQ(Repond(AjouteEtEnregistre, QStringLiteral("Annuler")), QString());
    EXPECT_EQ(Repond(AjouteEtEnregistre, QStringLiteral("Annuler")), QString());
    EXPECT_FALSE(Form1->TableModifiee);
    // Another program appends to the file; this window has changed nothing since.
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(kRiz);
    }
    EXPECT_EQ(Repond([] { Form1->Enregistre->trigger(); }, QStringLiteral("Annuler")),
              QStringLiteral("QuestionFichierChange"));
    EXPECT_EQ(LitFichier(fichier), kEquilibre + kPain + kRiz);
    // Once reloaded, the file is the one known again.
    Ouvre(fichier);
    EXPECT_EQ(Repond(AjouteEtEnregistre, QStringLiteral("Annuler")), QString());
}

TEST_F(FichiersSursTest, EachSaveKeepsTheReplacedContentBesideTheFile) {
    const QString copie = fichier + QLatin1Char('~');
    ASSERT_EQ(::chmod(QFile::encodeName(fichier).constData(), 0640), 0);
    // Read again: a change of mode moves the file's change time, which a save checks.
    Ouvre(fichier);
    AjouteEtEnregistre();
    EXPECT_EQ(LitFichier(copie), kEquilibre);
    TableauDisponibles.erase("Pain");
    Form1->Enregistre->trigger();
    EXPECT_EQ(LitFichier(copie), kEquilibre + kPain);
    EXPECT_EQ(LitFichier(fichier), kEquilibre);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(copie).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
}

// A second running copy of the program holds the file: opening it here says so, and read-only
// sends Save through Save As. A copy that has ended holds nothing.
TEST_F(FichiersSursTest, AnotherRunningCopyIsToldAndReadOnlySavesElsewhere) {
    const QString table = Chemin(QStringLiteral("partagee.ngon"));
    SauveAilleurs(table, kEquilibre + kRiz);
    QProcess autre;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dossier->path());
    autre.setProcessEnvironment(env);
    autre.start(QStringLiteral(NUTRIGON_EXECUTABLE), {table});
    ASSERT_TRUE(autre.waitForStarted());
    // Its lock is there once its start-up has read the file.
    TVerrouFichier sonde;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const bool tenu = sonde.Prend(Systeme(table)) == TVerrouFichier::TenuAilleurs;
            sonde.Rend();
            return tenu;
        },
        10000));
    ASSERT_EQ(sonde.Prend(Systeme(table)), TVerrouFichier::TenuAilleurs);

    EXPECT_EQ(Repond([&] { Ouvre(table); }, QStringLiteral("LectureSeule")),
              QStringLiteral("QuestionFichierOuvert"));
    EXPECT_EQ(Form1->NomFichier, table);
    EXPECT_EQ(TableauDisponibles.count("Riz"), 1u);
    QString propose;
    SurProchainDialogue([&](QWidget *w) {
        if (auto *dialogue = qobject_cast<QFileDialog *>(w))
            propose =
                QDir(dialogue->directory())
                    .filePath(
                        dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
    });
    AjouteEtEnregistre(); // the save dialog is cancelled
    ArreteAttentes();
    EXPECT_EQ(propose, table);
    EXPECT_EQ(LitFichier(table), kEquilibre + kRiz);
    EXPECT_TRUE(Form1->TableModifiee);

    // Opened anyway, Save writes the file.
    EXPECT_EQ(Repond([&] { Ouvre(table); }, QStringLiteral("QuandMeme")),
              QStringLiteral("QuestionFichierOuvert"));
    AjouteEtEnregistre();
    EXPECT_EQ(LitFichier(table), kEquilibre + kPain + kRiz);

    // The other copy ends without a word (killed): nothing stale stays in the way.
    autre.kill();
    autre.waitForFinished();
    EXPECT_EQ(Repond([&] { Ouvre(table); }, QStringLiteral("QuandMeme")), QString());
}

// The file reasons, below the described message, in the interface language.
struct CasRaison {
    const char *nom;
    std::function<QString(const QString &dossier)> prepare; // the file opened
    const char *francais;
    const char *anglais;
};

class RaisonTest : public FichiersSursTest, public ::testing::WithParamInterface<CasRaison> {};

TEST_P(RaisonTest, TheMessageNamesTheFileAndTheReason) {
    const CasRaison &c = GetParam();
    const QString cible = c.prepare(dossier->path());
    for (const bool anglais : {false, true}) {
        (anglais ? Form1->Anglais : Form1->Francais)->trigger();
        QString titre, texte, detail;
        SurProchainDialogue([&](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(boite, nullptr);
            titre = boite->windowTitle();
            texte = boite->text();
            detail = boite->informativeText();
        });
        Ouvre(cible);
        ArreteAttentes();
        EXPECT_EQ(titre, QStringLiteral("Erreur de fichier"));
        EXPECT_TRUE(texte.startsWith(QStringLiteral("Impossible de réaliser")));
        EXPECT_TRUE(detail.contains(QDir::toNativeSeparators(cible))) << detail.toStdString();
        EXPECT_TRUE(detail.contains(QString::fromUtf8(anglais ? c.anglais : c.francais)))
            << detail.toStdString();
        EXPECT_EQ(Form1->NomFichier, fichier);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RaisonTest,
    ::testing::Values(
        CasRaison{"folder",
                  [](const QString &d) {
                      QDir(d).mkdir(QStringLiteral("dossier.ngon"));
                      return d + QStringLiteral("/dossier.ngon");
                  },
                  "pas un fichier ordinaire", "not a regular file"},
        CasRaison{"fifo",
                  [](const QString &d) {
                      const QString f = d + QStringLiteral("/tube.ngon");
                      ::mkfifo(QFile::encodeName(f).constData(), 0600);
                      return f;
                  },
                  "pas un fichier ordinaire", "not a regular file"},
        CasRaison{"device", [](const QString &) { return QStringLiteral("/dev/zero"); },
                  "pas un fichier ordinaire", "not a regular file"},
        CasRaison{"missing_folder",
                  [](const QString &d) { return d + QStringLiteral("/absent/f.ngon"); },
                  "n'existe pas", "does not exist"},
        CasRaison{"permission_denied",
                  [](const QString &d) {
                      const QString f = d + QStringLiteral("/interdit.ngon");
                      QFile fichier(f);
                      fichier.open(QIODevice::WriteOnly);
                      fichier.write(kEquilibre);
                      fichier.close();
                      ::chmod(QFile::encodeName(f).constData(), 0);
                      // Root reads anything: the refusal it would get is made up.
                      if (::geteuid() == 0)
                          SimuleEchecsLecture(EACCES, 0);
                      return f;
                  },
                  "permission refusée", "permission denied"},
        CasRaison{"read_error",
                  [](const QString &d) {
                      const QString f = d + QStringLiteral("/abime.ngon");
                      QFile fichier(f);
                      fichier.open(QIODevice::WriteOnly);
                      fichier.write(kEquilibre + kRiz);
                      fichier.close();
                      SimuleEchecsLecture(0, EIO);
                      return f;
                  },
                  "erreur d'entrée-sortie", "input/output error"}),
    [](const ::testing::TestParamInfo<CasRaison> &i) { return i.param.nom; });

// A link another user placed in a shared folder (like /tmp) is neither read nor written through,
// even by root; the file it points to is left as it was.
TEST_F(FichiersSursTest, ALinkPlantedInASharedFolderIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const QString partage = Chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkdir(partage));
    ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 01777), 0);
    const QString victime = Chemin(QStringLiteral("notes.txt"));
    SauveAilleurs(victime, "mes notes");
    const QString lien = partage + QStringLiteral("/aliments.ngon");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(victime).constData(), QFile::encodeName(lien).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(lien).constData(), 65534, 65534), 0);
    Form1->Anglais->trigger();
    for (const bool enregistre : {false, true}) {
        QString detail;
        SurProchainDialogue([&](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                detail = boite->informativeText();
        });
        if (enregistre) {
            Form1->DialogueEnregistrer->FileName = lien;
            Form1->SauveSousExecute(Form1);
        } else {
            Ouvre(lien);
        }
        ArreteAttentes();
        EXPECT_TRUE(detail.contains(QStringLiteral("link another user placed")))
            << detail.toStdString();
        EXPECT_EQ(LitFichier(victime), QByteArray("mes notes"));
        EXPECT_EQ(Form1->NomFichier, fichier);
    }
}

} // namespace
