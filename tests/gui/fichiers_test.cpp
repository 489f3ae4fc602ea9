// The food file commands of the main window: default file, open, save, save as, failures, and
// the question about unsaved changes.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "app/commandes_fichier.h"
#include "plateforme/application.h"
#include "plateforme/dialogue_fichier.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"
#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"

namespace {

// Gives the file's raw bytes, which the tests compare with records built by Enregistrement or
// measure by size. One record takes 40 bytes, so 40 means a single food and 80 means two.
QByteArray Lit(const QString &chemin) {
    return LitFichier(chemin);
}

// Creates the file or empties an existing one; its folder must already exist. The bytes are
// flushed and the file closed when `f` goes out of scope, so the program can open it as soon as
// this returns. A failed ASSERT leaves only this helper: the calling test goes on.
void Ecrit(const QString &chemin, const QByteArray &octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The user types a path in the file dialog's name field and accepts. The file the dialog
// proposed may be selected in its list (once the folder has been read), which would win over
// the typed name: the selection is cleared first.
void Repond(QFileDialog *dialogue, const QString &chemin) {
    for (auto *vue : dialogue->findChildren<QAbstractItemView *>())
        vue->clearSelection();
    // "fileNameEdit" is the object name Qt gives the name field of its own widget dialog. A native
    // system dialog has no such child, and the assertion below would then fail.
    auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    nom->setText(chemin);
    // QFileDialog redeclares accept() as protected, while it is public in QDialog. The cast only
    // gets past the access check: the call is virtual, so the file dialog's own checks of the
    // typed name still run.
    static_cast<QDialog *>(dialogue)->accept();
}

// Adds to the window fixture the two ways the tests drive the file commands: MessageDe to catch
// the box a command shows, and Ouvre to open a path without going through the dialog.
class FichiersTest : public FenetresTest {
protected:
    // Runs `commande` and returns the text of the file error message it showed, if any.
    QString MessageDe(const std::function<void()> &commande) {
        QString message;
        // The callback has to be in place before the command runs, because the box appears while
        // the command is still executing. Title and text are joined by '|', so one comparison
        // covers both. A dialog that is not a message box leaves the result empty.
        SurProchainDialogue([&](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                message = boite->windowTitle() + QLatin1Char('|') + boite->text();
        });
        commande();
        // The waiting callback holds a reference to the local `message`. Left waiting, it could
        // fire on a later dialog and write to a variable that no longer exists.
        ArreteAttentes(); // when no box came
        return message;
    }
    // Sets the path the dialog would have returned and runs the loading step directly. What the
    // dialog itself does, such as adding the extension, is therefore not exercised here: callers
    // give the complete name.
    void Ouvre(const QString &chemin) {
        Form1->DialogueOuvrir->FileName = chemin;
        Form1->ChargeExecute(Form1);
    }
    static const QString kErreur;
};

// Title and text in the same "title|text" form that MessageDe returns. The literal holds UTF-8
// bytes, hence fromUtf8 for the accents.
const QString FichiersTest::kErreur = QString::fromUtf8(
    "Erreur de fichier|Impossible de réaliser l'une des opérations de fichier suivantes : "
    "ouverture, recherche, lecture, fermeture.");

// One language with the names it must lead to. The strings hold Latin-1 bytes, which is why the
// test converts them with fromLatin1 before comparing them with Qt strings.
struct CasDefaut {
    const char *langue;
    const char *fichier;
    const char *reference;
};

class FichierParDefautTest : public FichiersTest,
                             public ::testing::WithParamInterface<CasDefaut> {};

TEST_P(FichierParDefautTest, FirstStartCreatesTheDefaultFileWithTheBalancedReference) {
    const CasDefaut c = GetParam();
    // The windows made by the fixture already started in one language; the restart makes the
    // program choose the file name and the reference name again for this one.
    RedemarreAvecLocale(c.langue, ',');
    const QString chemin = Chemin(QString::fromLatin1(c.fichier));
    EXPECT_EQ(Form1->NomFichier, chemin);
    // The whole file is compared, so it must hold the reference and nothing else. Its three shares
    // add up to 100: 61.4 + 20.4 + 18.2.
    EXPECT_EQ(Lit(chemin), Enregistrement(c.reference, 61.4f, 20.4f, 18.2f, 100, 1));
    EXPECT_EQ(Form1->BoitChoixAlim->itemText(0), QString::fromLatin1(c.reference));
    // The program made this table itself, so closing now must not ask the user about unsaved
    // changes.
    EXPECT_FALSE(Form1->TableModifiee);
}

// The language name is split after \xE7 because a hexadecimal escape takes every hex digit that
// follows it. Joined, the 'a' of "ais" would be read as part of the number.
INSTANTIATE_TEST_SUITE_P(Langues, FichierParDefautTest,
                         ::testing::Values(CasDefaut{"fran\xE7"
                                                     "ais",
                                                     "Defaut.ngon", "Equilibre"},
                                           CasDefaut{"English", "Default.ngon", "Balance"}));

TEST_F(FichiersTest, OpenReplacesTheTableKeepsTheMealAndResetsTheUnits) {
    // A meal entry that exists neither in the current table nor in the file to open, so finding it
    // afterwards shows that opening leaves the meal alone.
    TableauRepas["Reste du repas"] = {1, 2, 3, 10, sucres};
    // Both units are moved away from the values expected at the end. Otherwise the checks would
    // pass even if opening reset nothing.
    TAliment::UniteEnergie() = "kcal";
    TAliment::BasePourcentage() = "masse";
    const QString autre = Chemin(QStringLiteral("autre.ngon"));
    // The reference here is 50/25/25 instead of the built-in 61.4/20.4/18.2, so the test can tell
    // which of the two is displayed after opening.
    Ecrit(autre, Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2) +
                     Enregistrement("Equilibre", 50, 25, 25, 100, 6));
    Ouvre(autre);
    EXPECT_EQ(Form1->NomFichier, autre);
    EXPECT_EQ(TableauDisponibles.size(), 2u);
    EXPECT_FLOAT_EQ(TableauDisponibles["Pain"].glucides, 55);
    // The file's own balanced reference is the one shown.
    EXPECT_FLOAT_EQ(EquilibreAffiche.Glucides(), 50);
    EXPECT_EQ(TableauRepas.count("Reste du repas"), 1u);
    EXPECT_EQ(TAliment::UniteEnergie(), "kJ");
    EXPECT_EQ(TAliment::BasePourcentage(), "\xE9nergie");
    // The label is checked as well as the variables: resetting the units without redrawing would
    // leave the old text on screen.
    EXPECT_EQ(Form1->EnergieEn->text(), QStringLiteral("énergie kJ"));
    EXPECT_EQ(Form1->BoitChoixAlim->count(), 2);
    EXPECT_EQ(AlimentChoisi.Nom(), "Equilibre");
}

TEST_F(FichiersTest, OpenThroughTheDialogAndCtrlO) {
    const QString autre = Chemin(QStringLiteral("dialogue.ngon"));
    Ecrit(autre, Enregistrement("Riz", 77, 7, 0.6f, 100, 2));
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Filled inside the callback and checked after it, since the dialog can only be examined while
    // it is open.
    QString filtres;
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        // Inside a callback, a failed ASSERT returns from the lambda alone. The test continues,
        // and the checks after the key press then fail too.
        ASSERT_NE(dialogue, nullptr);
        filtres = dialogue->nameFilters().join(QLatin1Char(';'));
        Repond(dialogue, autre);
    });
    // A shortcut reaches only the active window.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // The checks below do not wait for anything, so the whole exchange with the dialog has to take
    // place inside this call.
    QTest::keyClick(Form1, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(filtres, QStringLiteral("Fichier d'aliments (*.ngon)"));
    EXPECT_EQ(Form1->NomFichier, autre);
    EXPECT_EQ(TableauDisponibles.count("Riz"), 1u);
}

TEST_F(FichiersTest, SaveSaveAsAndSaveAgain) {
    // Written straight into the table, without the form's own commands. The save must take its
    // data from this table and not from what the form displays.
    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    Form1->Enregistre->trigger(); // straight to the default file, no dialog
    // Equilibre comes first and Pain second, 80 bytes in all. The later checks rely on this order
    // when they keep only the first 40 bytes.
    const QByteArray attendu = Enregistrement("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1) +
                               Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2);
    EXPECT_EQ(Lit(Chemin(QStringLiteral("Defaut.ngon"))), attendu);

    const QString nouveau = Chemin(QStringLiteral("nouveau.ngon"));
    Form1->DialogueEnregistrer->FileName = nouveau;
    Form1->SauveSousExecute(Form1);
    EXPECT_EQ(Form1->NomFichier, nouveau);
    // Makes the next save differ from the previous one, so the file that receives it can be
    // recognised.
    TableauDisponibles.erase("Pain");
    Form1->Enregistre->trigger();
    // With Pain gone, what remains is the first record, Equilibre. The default file must still
    // hold both, which shows that Save followed the new name and left the earlier file alone.
    EXPECT_EQ(Lit(nouveau), attendu.left(40));
    EXPECT_EQ(Lit(Chemin(QStringLiteral("Defaut.ngon"))), attendu);
    // After a switch the save dialog still proposes the current file.
    Form1->Anglais->trigger();
    EXPECT_EQ(Form1->DialogueEnregistrer->FileName, nouveau);
}

TEST_F(FichiersTest, SaveAsThroughTheDialogAddsTheExtension) {
    Form1->show();
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialogue, nullptr);
        // The wording differs from the open dialog's filter, which reads "Fichier d'aliments", so
        // each dialog has its own expected text.
        EXPECT_EQ(dialogue->nameFilters().join(QLatin1Char(';')),
                  QStringLiteral("fichiers d'aliments (*.ngon)"));
        Repond(dialogue, Chemin(QStringLiteral("sans_extension")));
    });
    Form1->FileSaveAs1->trigger();
    EXPECT_EQ(Form1->NomFichier, Chemin(QStringLiteral("sans_extension.ngon")));
    // 40 bytes is one record: the default table with only the balanced reference reached the file
    // under its completed name.
    EXPECT_EQ(Lit(Form1->NomFichier).size(), 40);
}

TEST_F(FichiersTest, AFailedSaveShowsTheMessageAndKeepsTheOldFileAndName) {
    const QString courant = Form1->NomFichier;
    const QByteArray avant = Lit(courant);
    // A plain file used as if it were a folder. A path below it cannot be created whatever the
    // user's rights, so the failure also occurs as root.
    Ecrit(Chemin(QStringLiteral("simple")), "x");
    // Two different causes with the same message: in the first path a parent is a file, in the
    // second the parent does not exist.
    const QString impossibles[] = {Chemin(QStringLiteral("simple/dessous.ngon")),
                                   Chemin(QStringLiteral("absent/f.ngon"))};
    for (const QString &cible : impossibles) {
        Form1->DialogueEnregistrer->FileName = cible;
        EXPECT_EQ(MessageDe([] { Form1->SauveSousExecute(Form1); }), kErreur);
        // The name must change only after a successful save. Otherwise the next plain Save would
        // go to a path that has already failed.
        EXPECT_EQ(Form1->NomFichier, courant);
    }
    // A folder in the way of the current file: refused, left as it is.
    const QString dossier = Chemin(QStringLiteral("dossier.ngon"));
    ASSERT_EQ(::mkdir(QFile::encodeName(dossier).constData(), 0700), 0);
    Form1->DialogueEnregistrer->FileName = dossier;
    EXPECT_EQ(MessageDe([] { Form1->SauveSousExecute(Form1); }), kErreur);
    // Read once all three attempts are over, so it covers them together: none of them may touch
    // the current file.
    EXPECT_EQ(Lit(courant), avant);
}

TEST_F(FichiersTest, AFileThatExistsButCannotBeReadIsLeftAsItWas) {
    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    const QString tube = Chemin(QStringLiteral("tube.ngon"));
    // Opening a FIFO for reading normally waits until a writer comes, and there is none here. The
    // program has to refuse it without waiting, or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString courant = Form1->NomFichier;
    EXPECT_EQ(MessageDe([&] { Ouvre(tube); }), kErreur);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(tube).constData(), &etat), 0);
    // Had the program taken the failure for a missing file and created a default one in its place,
    // this would now be a regular file.
    EXPECT_TRUE(S_ISFIFO(etat.st_mode));
    EXPECT_EQ(Form1->NomFichier, courant);
    EXPECT_EQ(TableauDisponibles.count("Pain"), 1u); // the foods in memory are kept
}

TEST_F(FichiersTest, AMissingFileThatCannotBeCreatedKeepsTheFoodsAndShowsTheResetUnits) {
    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    Form1->EnergieEn->trigger(); // kcal
    // As in the failed save test, a plain file stands where a folder is needed: the target does
    // not exist and cannot be created either.
    Ecrit(Chemin(QStringLiteral("simple")), "x");
    const QString courant = Form1->NomFichier;
    EXPECT_EQ(MessageDe([&] { Ouvre(Chemin(QStringLiteral("simple/absent.ngon"))); }), kErreur);
    EXPECT_EQ(TableauDisponibles.count("Pain"), 1u);
    EXPECT_EQ(Form1->NomFichier, courant);
    // The unit goes back to kJ even though the open failed. The two labels below must follow, or
    // the window would show kcal while the program counts in kJ.
    EXPECT_EQ(TAliment::UniteEnergie(), "kJ");
    EXPECT_EQ(Form1->EnergieEn->text(), QStringLiteral("énergie kJ"));
    EXPECT_EQ(Form1->PoidsRepasUnite->text(), QStringLiteral("20900 kJ"));
}

TEST_F(FichiersTest, OpeningAMissingFileCreatesItAndMakesItCurrent) {
    const QString absent = Chemin(QStringLiteral("absent.ngon"));
    Ouvre(absent);
    // A missing file is not an error for the open command: it is created with the single balanced
    // reference. Pain or any other food must not be written to it.
    EXPECT_EQ(Lit(absent), Enregistrement("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1));
    EXPECT_EQ(Form1->NomFichier, absent);
    EXPECT_EQ(TableauDisponibles.size(), 1u);
}

TEST_F(FichiersTest, ADamagedFileLoadsItsWholeRecordsAndWarnsOnce) {
    const QString abime = Chemin(QStringLiteral("abime.ngon"));
    // One whole record and 17 more bytes make 57. Since a record takes 40, the remainder cannot be
    // a second one and has to be reported.
    Ecrit(abime, Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2) + QByteArray(17, 'z'));
    int boites = 0;
    QString message;
    SurProchainDialogue([&](QWidget *w) {
        ++boites;
        message = qobject_cast<QMessageBox *>(w)->text();
    });
    // Waits behind the first callback and would only be used up by a second box.
    SurProchainDialogue([&](QWidget *) { ++boites; }); // a second box, if one came
    Ouvre(abime);
    // Gives a box that was posted for later the chance to appear before they are counted.
    QCoreApplication::processEvents();
    // True while a callback is still waiting, here the second one. It must be read before
    // ArreteAttentes, which drops the waiting callbacks.
    EXPECT_TRUE(DialoguesAttendus());
    ArreteAttentes();
    EXPECT_EQ(boites, 1);
    EXPECT_TRUE(message.contains(QStringLiteral("abime.ngon"))) << message.toStdString();
    EXPECT_EQ(TableauDisponibles.count("Pain"), 1u);
    // The file holds no balanced reference, so loading adds one to Pain.
    EXPECT_EQ(TableauDisponibles.size(), 2u); // with the balanced reference
    EXPECT_EQ(Form1->NomFichier, abime);
}

// The button pressed, then whether the window closes and whether the file is written. The last two
// are independent: Discard closes without writing.
struct CasFermeture {
    QMessageBox::StandardButton reponse;
    bool ferme;
    bool enregistre;
};

class FermetureTest : public FichiersTest, public ::testing::WithParamInterface<CasFermeture> {};

TEST_P(FermetureTest, UnsavedChangesAskBeforeClosing) {
    const CasFermeture c = GetParam();
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    const QByteArray avant = Lit(Form1->NomFichier);
    // A second food guarantees that a save changes the bytes, from 40 to 80. With an unchanged
    // table, a save and no save would look the same to the last check.
    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    // The direct write to the table does not go through the form, so the flag that brings up the
    // question is set by hand.
    Form1->TableModifiee = true;
    QString question;
    SurProchainDialogue([&](QWidget *w) {
        auto *boite = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(boite, nullptr);
        question = boite->text();
        boite->button(c.reponse)->click();
    });
    Form1->close();
    // Without this check the Discard case could pass even if the window closed without asking.
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(!Form1->isVisible(), c.ferme);
    EXPECT_EQ(Lit(Form1->NomFichier) != avant, c.enregistre);
}

INSTANTIATE_TEST_SUITE_P(Reponses, FermetureTest,
                         ::testing::Values(CasFermeture{QMessageBox::Save, true, true},
                                           CasFermeture{QMessageBox::Discard, true, false},
                                           CasFermeture{QMessageBox::Cancel, false, false}));

TEST_F(FichiersTest, WithoutChangesClosingAsksNothing) {
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Re-entering the balanced reference is not a change of the user's.
    Form1->Anglais->trigger();
    EXPECT_FALSE(Form1->TableModifiee);
    bool demande = false;
    SurProchainDialogue([&](QWidget *) { demande = true; });
    Form1->FileExit1->trigger();
    // A question posted for later would appear here, before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(demande);
    // The callback is still waiting, so no dialog of any kind used it up.
    EXPECT_TRUE(DialoguesAttendus());
    EXPECT_FALSE(Form1->isVisible());
}

// Bad files never cost the foods in memory: each case says what is kept and what the user is
// told; no case leaves a temporary file behind.
struct CasFichierAbime {
    const char *nom;
    bool enregistre;                              // a save (else an open) of `cible`
    std::function<void(const QString &)> prepare; // makes `cible` (in the test's folder)
    bool tableGardee;                             // the foods in memory stay as they were
    const char *message;                          // part of what the user is told ("" for none)
};

class FichierAbimeTest : public FichiersTest,
                         public ::testing::WithParamInterface<CasFichierAbime> {};

// Same names and the same values, bit for bit.
bool Identiques(const TTableau_aliments &a, const TTableau_aliments &b) {
    // The form of std::equal with four iterators also compares lengths: a table that lost or
    // gained a food is different, and neither range is read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        // The floats are copied to arrays so that memcmp sees only values and no padding.
        // Comparing bits rather than using == lets a NaN equal itself and tells -0.0 from 0.0.
        const float vx[] = {x.second.glucides, x.second.protides, x.second.lipides,
                            x.second.quantite};
        const float vy[] = {y.second.glucides, y.second.protides, y.second.lipides,
                            y.second.quantite};
        return x.first == y.first && std::memcmp(vx, vy, sizeof vx) == 0 &&
               x.second.groupe == y.second.groupe;
    });
}

// Hidden lists names that start with a dot, and System lists FIFOs and dangling links, which QDir
// would otherwise leave out. The tests need them all to notice a leftover file.
QStringList Contenu(const QString &dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

TEST_P(FichierAbimeTest, KeepsTheFoodsAndSaysWhy) {
    const CasFichierAbime &c = GetParam();
    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    // A copy, not a reference: the command under test may replace the table itself.
    const TTableau_aliments avant = TableauDisponibles;
    const QString courant = Form1->NomFichier;
    const QByteArray octetsCourants = Lit(courant);
    const QString cible = Chemin(QStringLiteral("cible.ngon"));
    c.prepare(cible);
    // Taken after prepare, so that `cible` and whatever was made with it count as already present.
    // Only what the command adds or removes makes a difference.
    const QStringList presents = Contenu(dossier->path());
    const QString message = MessageDe([&] {
        if (c.enregistre) {
            Form1->DialogueEnregistrer->FileName = cible;
            Form1->SauveSousExecute(Form1);
        } else {
            Ouvre(cible);
        }
    });
    // Any text contains the empty string, so a case whose message is "" checks nothing here.
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
    EXPECT_EQ(Identiques(TableauDisponibles, avant), c.tableGardee);
    // When the foods are replaced, the opened file becomes the current one, so the name is
    // compared only in the cases that keep the table.
    if (c.tableGardee) {
        EXPECT_EQ(Form1->NomFichier, courant);
    }
    EXPECT_EQ(Lit(courant), octetsCourants);
    EXPECT_EQ(Contenu(dossier->path()), presents); // nothing made, nothing left
}

// The title with its separator. It matches whatever text follows under that title, for cases where
// the exact wording is not the point.
const char kErreurCourte[] = "Erreur de fichier|";

INSTANTIATE_TEST_SUITE_P(
    Cas, FichierAbimeTest,
    ::testing::Values(
        CasFichierAbime{"truncated", false,
                        [](const QString &f) {
                            // 40 + 23 = 63 bytes: Riz is complete, and the fragment is too short
                            // to be a record.
                            Ecrit(f,
                                  Enregistrement("Riz", 77, 7, 0.6f, 100, 2) + QByteArray(23, 'x'));
                        },
                        false, "endommag"}, // the whole records load, the fragment is told
        CasFichierAbime{"damaged values", false,
                        [](const QString &f) {
                            const float nan = std::numeric_limits<float>::quiet_NaN();
                            const float inf = std::numeric_limits<float>::infinity();
                            // Two senseless records followed by three plausible ones: the file is
                            // still taken for a food file and loaded. The next case has the same
                            // two records alone and leads to a question instead.
                            Ecrit(f, Enregistrement("\x01\x7f\xff", nan, -inf, 3.4028235e38f, -0.0f,
                                                    200) +
                                         Enregistrement("", inf, nan, -1e-45f, nan, 255) +
                                         Enregistrement("Riz", 77, 7, 0.6f, 100, 2) +
                                         Enregistrement("Pomme", 12, 0.3f, 0.2f, 100, 4) +
                                         Enregistrement("Lait", 4.8f, 3.2f, 1.6f, 100, 1));
                        },
                        false, ""}, // in a table, read as they are, nothing refused or lost
        CasFichierAbime{"only damaged values", false,
                        [](const QString &f) {
                            const float nan = std::numeric_limits<float>::quiet_NaN();
                            const float inf = std::numeric_limits<float>::infinity();
                            Ecrit(f, Enregistrement("\x01\x7f\xff", nan, -inf, 3.4028235e38f, -0.0f,
                                                    200) +
                                         Enregistrement("", inf, nan, -1e-45f, nan, 255));
                        },
                        true, "ne peut pas \xC3\xAAtre un fichier d'aliments"}, // asked, cancelled
        CasFichierAbime{"oversized sparse", false,
                        [](const QString &f) {
                            // truncate needs an existing file, so an empty one is made first.
                            Ecrit(f, QByteArray());
                            // Extends the file to 1 GiB (1 << 30 = 1073741824 bytes) without
                            // writing data, so it takes almost no disk space. off_t{1} makes the
                            // shift in the type that truncate expects.
                            ASSERT_EQ(::truncate(QFile::encodeName(f).constData(), off_t{1} << 30),
                                      0);
                        },
                        true, "trop grand"},
        CasFichierAbime{"FIFO", false,
                        [](const QString &f) {
                            ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0);
                        },
                        true, kErreurCourte},
        CasFichierAbime{
            "folder", false,
            [](const QString &f) { ASSERT_EQ(::mkdir(QFile::encodeName(f).constData(), 0700), 0); },
            true, kErreurCourte},
        CasFichierAbime{"link to a device", false,
                        [](const QString &f) {
                            // /dev/zero gives bytes without end, so reading until the end of the
                            // file would not finish.
                            ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(f).constData()), 0);
                        },
                        true, kErreurCourte},
        CasFichierAbime{"loop of links", false,
                        [](const QString &f) {
                            // A relative target is looked up in the link's own folder, so this
                            // link points to itself and following it fails with ELOOP.
                            ASSERT_EQ(::symlink("cible.ngon", QFile::encodeName(f).constData()), 0);
                        },
                        true, kErreurCourte},
        CasFichierAbime{"save onto a FIFO", true,
                        [](const QString &f) {
                            // Opening it for writing would wait for a reader, and renaming a new
                            // file over it would replace it. The refusal has to come before either
                            // of them.
                            ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0);
                        },
                        true, kErreurCourte},
        CasFichierAbime{
            "save onto a folder", true,
            [](const QString &f) { ASSERT_EQ(::mkdir(QFile::encodeName(f).constData(), 0700), 0); },
            true, kErreurCourte},
        CasFichierAbime{"save through a link to a missing folder", true,
                        [](const QString &f) {
                            // The link itself is there, but the folder it leads to is not, so no
                            // file can be made at its end.
                            ASSERT_EQ(::symlink("absent/f.ngon", QFile::encodeName(f).constData()),
                                      0);
                        },
                        true, kErreurCourte},
        CasFichierAbime{"save through a loop of links", true,
                        [](const QString &f) {
                            ASSERT_EQ(::symlink("cible.ngon", QFile::encodeName(f).constData()), 0);
                        },
                        true, kErreurCourte}),
    [](const ::testing::TestParamInfo<CasFichierAbime> &i) {
        // Test names may hold only letters, digits and underscores, and must differ within the
        // suite. Other characters become '_': "link to a device" gives link_to_a_device.
        std::string nom;
        for (const char *c = i.param.nom; *c; ++c)
            nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return nom;
    });

// Only starting the program never makes a file where a link points: the link stays dangling,
// the user is told, and Save asks for a name.
TEST_F(FichiersTest, ADanglingLinkAsTheDefaultFileIsNotCreatedThrough) {
    const QString defaut = Chemin(QStringLiteral("Defaut.ngon"));
    const QByteArray lien = QFile::encodeName(defaut);
    // The target's folder exists, so creating a file through the link would succeed. Its absence
    // at the end is then the program's decision and not a failure of the system.
    ASSERT_TRUE(QDir(dossier->path()).mkdir(QStringLiteral("donnees")));
    // The fixture has already started the program once. The windows and the module state are torn
    // down so that CreeFenetres below goes through a true first start.
    DetruitFenetres();
    ReinitialiseEtatModule();
    // symlink fails if the name is taken, and the fixture's start left a default file there.
    QFile::remove(defaut);
    const QString cible = Chemin(QStringLiteral("donnees/vrai.ngon"));
    ASSERT_EQ(::symlink(QFile::encodeName(cible).constData(), lien.constData()), 0);
    QString message;
    SurProchainDialogue([&](QWidget *w) {
        if (auto *boite = qobject_cast<QMessageBox *>(w))
            message = boite->text();
    });
    CreeFenetres();
    ArreteAttentes();
    struct stat etat {};
    // lstat describes the link itself. stat would follow it to the missing target and fail.
    ASSERT_EQ(::lstat(lien.constData(), &etat), 0);
    EXPECT_TRUE(S_ISLNK(etat.st_mode));
    EXPECT_TRUE(message.contains(QStringLiteral("lien"))) << message.toStdString();
    EXPECT_TRUE(Contenu(Chemin(QStringLiteral("donnees"))).isEmpty());
    EXPECT_TRUE(Form1->NomFichier.isEmpty());
    // Opening it by choice, later, still creates the file it points to.
    Ouvre(defaut);
    EXPECT_EQ(Lit(cible).size(), 40);
    EXPECT_EQ(Form1->NomFichier, defaut);
}

// A default file that fails to load at start-up is never saved over: there is no current file,
// and Save (Ctrl+S, or the quit question's default button) asks for a new name.
struct CasDemarrageRate {
    const char *nom;
    std::function<void(const QString &)> prepare;
};

// GoogleTest finds this function by its name and the argument's type. Without it, a failure would
// print the structure as raw bytes.
void PrintTo(const CasDemarrageRate &c, std::ostream *os) {
    *os << c.nom;
}

class DemarrageRateTest : public FichiersTest,
                          public ::testing::WithParamInterface<CasDemarrageRate> {};

TEST_P(DemarrageRateTest, AFileThatFailedToLoadIsNeverSavedOver) {
    const QString defaut = Chemin(QStringLiteral("Defaut.ngon"));
    DetruitFenetres();
    ReinitialiseEtatModule();
    QFile::remove(defaut);
    GetParam().prepare(defaut);
    // Recorded once the bad file is in place. lstat opens nothing, so it works even on a file that
    // cannot be read and does not wait on a FIFO.
    struct stat avant {};
    ASSERT_EQ(::lstat(QFile::encodeName(defaut).constData(), &avant), 0);
    SurProchainDialogue([](QWidget *) {}); // the message that says why
    CreeFenetres();
    ArreteAttentes();
    // Ends the simulated read errors as soon as start-up is over. They were meant for the default
    // file only, and the rest of the test must run normally.
    SimuleEchecsLecture(0, 0);
    EXPECT_TRUE(Form1->NomFichier.isEmpty());

    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    Form1->TableModifiee = true;
    // Stays as it is if no file dialog opens, which makes the failure below readable.
    QString propose = QStringLiteral("(no dialog)");
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialogue, nullptr);
        // The field holds a bare file name, so it is joined to the dialog's folder to obtain a
        // full path. Both have to be right: a good name in the wrong folder fails too.
        propose =
            QDir(dialogue->directory())
                .filePath(dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
    });
    Form1->Enregistre->trigger(); // the dialog is cancelled
    ArreteAttentes();
    EXPECT_EQ(propose, Chemin(QStringLiteral("Sans titre.ngon")));
    struct stat apres {};
    ASSERT_EQ(::lstat(QFile::encodeName(defaut).constData(), &apres), 0);
    // The three values catch different accidents: a new file renamed into place changes the inode,
    // rewriting changes the size, and a change of type or permissions shows in the mode.
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(apres.st_size, avant.st_size);
    EXPECT_EQ(apres.st_mode, avant.st_mode);
    EXPECT_TRUE(Form1->TableModifiee); // nothing was saved
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, DemarrageRateTest,
    ::testing::Values(
        CasDemarrageRate{"too large",
                         [](const QString &f) {
                             QFile fichier(f);
                             ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
                             fichier.close();
                             // Same sparse 1 GiB file as in the open cases, this time met at
                             // start-up.
                             ASSERT_EQ(::truncate(QFile::encodeName(f).constData(), off_t{1} << 30),
                                       0);
                         }},
        CasDemarrageRate{"FIFO",
                         [](const QString &f) {
                             ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0);
                         }},
        CasDemarrageRate{"folder",
                         [](const QString &f) {
                             ASSERT_EQ(::mkdir(QFile::encodeName(f).constData(), 0700), 0);
                         }},
        CasDemarrageRate{"permission denied",
                         [](const QString &f) {
                             Ecrit(f, Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2));
                             // The owner may write but not read, so a save over the file could
                             // succeed even though its foods were never loaded.
                             ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0200), 0);
                             // Root reads anything: the refusal it would get is made up.
                             if (::geteuid() == 0)
                                 SimuleEchecsLecture(EACCES, 0);
                         }},
        CasDemarrageRate{"read error",
                         [](const QString &f) {
                             Ecrit(f, Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2));
                             // The file can be opened but reading it fails. The error goes in the
                             // second argument, while the refusal to open in the previous case
                             // uses the first; 0 means no simulated error.
                             SimuleEchecsLecture(0, EIO);
                         }}),
    [](const ::testing::TestParamInfo<CasDemarrageRate> &i) {
        std::string nom;
        for (const char *c = i.param.nom; *c; ++c)
            nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return nom;
    });

TEST_F(FichiersTest, OpeningAFileWhileModifyingKeepsTheMealTotalWithItsFoods) {
    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    // Pain was put straight into the table. The list must be refreshed first, or findText would
    // return -1 and nothing would be selected.
    Form1->RafraichitExecute(Form1);
    Form1->BoitChoixAlim->setCurrentIndex(Form1->BoitChoixAlim->findText(QStringLiteral("Pain")));
    // Qt emits activated only when the user makes the choice. After setCurrentIndex it has to be
    // sent by hand for the form to react.
    emit Form1->BoitChoixAlim->activated(Form1->BoitChoixAlim->currentIndex());
    Form1->ActiveModifieExecute(Form1);
    for (int i = 0; i < 4; ++i)
        Form1->AjouteExecute(Form1);
    const QString f = Chemin(QStringLiteral("autre.ngon"));
    Ecrit(f, Enregistrement("Pain", 55, 8.5f, 1.2f, 100, 2));
    // Done while the form is still modifying Pain, between the fourth and the fifth addition. The
    // file has a food of the same name, so the fifth one still finds it.
    Ouvre(f);
    Form1->AjouteExecute(Form1);
    float quantite = 0;
    for (const auto &[nom, c] : TableauRepas)
        quantite += c.quantite;
    // The running total is compared with a fresh sum over the meal, then with a fixed number,
    // which catches the two drifting together.
    EXPECT_NEAR(TotalRepas.Quantite(), quantite, 0.01f);
    EXPECT_NEAR(TotalRepas.Quantite(), 25, 0.01f);
}

TEST_F(FichiersTest, OpeningAFileRemovesTheTemporaryFilesAKilledSaveLeft) {
    const QString f = Chemin(QStringLiteral("a.ngon"));
    Ecrit(f, Enregistrement("Riz", 77, 7, 0.6f, 100, 2));
    const QString abandonne = Chemin(QStringLiteral("a.ngon.nutrigon-tmp-Xy12ab"));
    // Close to a temporary name but without the program's own marker "nutrigon-tmp-". It may
    // belong to the user, so the cleaning must spare it.
    const QString autre = Chemin(QStringLiteral("a.ngon.tmp"));
    Ecrit(abandonne, QByteArray(4000, 'z'));
    Ecrit(autre, "garde");
    Ouvre(f);
    EXPECT_EQ(TableauDisponibles.count("Riz"), 1u);
    EXPECT_FALSE(QFile::exists(abandonne));
    EXPECT_TRUE(QFile::exists(autre));
}

} // namespace

namespace {

TEST_F(FichiersTest, ADefaultFolderThatCannotBeWrittenGivesWayToTheUsersDataFolder) {
    QTemporaryDir donnees;
    // The environment belongs to the whole process, so the old value is kept for the end;
    // otherwise later tests would look in a temporary folder that has been deleted.
    const QByteArray ancien = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
    // The folder does not exist, so nothing can be written beside the program, even as root.
    TApplication::SimuleDossierExecutable(Chemin(QStringLiteral("absent/bin")));
    RedemarreAvecLocale("fran\xE7"
                        "ais",
                        ',');
    const QString attendu = donnees.path() + QStringLiteral("/Nutrigon/Defaut.ngon");
    EXPECT_EQ(Form1->NomFichier, attendu);
    EXPECT_EQ(Lit(attendu).size(), 40);
    // Puts the program's folder back to the test's own, as the other tests expect.
    TApplication::SimuleDossierExecutable(dossier->path());
    // A null value means the variable was not set, an empty one that it was set to nothing. Only
    // the first is undone by removing it.
    if (ancien.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", ancien);
}

// Installed in /usr/bin, the program keeps the default file in the user's data folder, also as
// root, who could write beside it.
TEST_F(FichiersTest, AnInstalledProgramsFolderGivesWayToTheUsersDataFolder) {
    QTemporaryDir donnees;
    const QByteArray ancien = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
    TApplication::SimuleDossierExecutable(QStringLiteral("/usr/bin"));
    // The result ends with '/', so a file name can be appended directly.
    EXPECT_EQ(DossierFichierParDefaut(), donnees.path() + QStringLiteral("/Nutrigon/"));
    TApplication::SimuleDossierExecutable(dossier->path());
    // The counterpart: with a writable folder that is not a system one, the default file stays
    // beside the program.
    EXPECT_EQ(DossierFichierParDefaut(), dossier->path() + QLatin1Char('/'));
    if (ancien.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", ancien);
}

} // namespace

namespace {

// Written, flushed and renamed: the save succeeded even if the folder cannot be synced then.
// The new name is current and the next save goes there; the user only gets a warning.
TEST_F(FichiersTest, ASaveWhoseFolderCannotBeSyncedIsStillASave) {
    const QString nouveau = Chemin(QStringLiteral("nouveau.ngon"));
    Form1->DialogueEnregistrer->FileName = nouveau;
    Form1->TableModifiee = true;
    // Must be on for this save only. It is switched off before the second save, which is expected
    // to work without any warning.
    SimuleEchecSynchronisationDossier(true);
    QString message;
    SurProchainDialogue([&](QWidget *w) {
        if (auto *boite = qobject_cast<QMessageBox *>(w))
            message = boite->windowTitle() + QLatin1Char('|') + boite->text();
    });
    Form1->SauveSousExecute(Form1);
    ArreteAttentes();
    SimuleEchecSynchronisationDossier(false);
    // A box is expected, but not the one for failures: that one would tell the user the save was
    // lost. The next check wants the file named in the text.
    EXPECT_NE(message, kErreur);
    EXPECT_TRUE(message.contains(QStringLiteral("nouveau.ngon"))) << message.toStdString();
    EXPECT_EQ(Form1->NomFichier, nouveau);
    EXPECT_FALSE(Form1->TableModifiee);
    EXPECT_EQ(Lit(nouveau), Enregistrement("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1));
    // The next save writes to the new name, not to the previous file.
    const QByteArray defaut = Lit(Chemin(QStringLiteral("Defaut.ngon")));
    TableauDisponibles["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    Form1->Enregistre->trigger();
    // 80 bytes is Equilibre and Pain, so the second save reached the new file.
    EXPECT_EQ(Lit(nouveau).size(), 80);
    EXPECT_EQ(Lit(Chemin(QStringLiteral("Defaut.ngon"))), defaut);
}

// The open dialog takes a name that does not exist yet: the file is created with the balanced
// reference and becomes current. A file that exists but cannot be read is still refused.
TEST_F(FichiersTest, TheOpenDialogAcceptsANewNameAndCreatesTheFile) {
    Form1->show();
    const QString nouveau = Chemin(QStringLiteral("neuf"));
    QString refus;
    // The nested callback is registered from inside the first and before Repond, because a refusal
    // would appear while accept() is still running.
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialogue, nullptr);
        // A refusal would come as a message box over the dialog.
        SurProchainDialogue([&](QWidget *boite) {
            if (qobject_cast<QMessageBox *>(boite))
                refus = static_cast<QMessageBox *>(boite)->text();
        });
        Repond(dialogue, nouveau);
    });
    Form1->FileOpen1->trigger();
    // No box is expected over the first dialog, so the nested callback is still waiting. It must
    // be dropped before it catches the next dialog in place of the new one.
    ArreteAttentes();
    EXPECT_TRUE(refus.isEmpty()) << refus.toStdString();
    const QString attendu = nouveau + QStringLiteral(".ngon"); // the default extension
    EXPECT_EQ(Form1->NomFichier, attendu);
    EXPECT_EQ(Lit(attendu), Enregistrement("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1));

    const QString tube = Chemin(QStringLiteral("tube.ngon"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    QString erreur;
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialogue, nullptr);
        SurProchainDialogue([&](QWidget *boite) {
            if (auto *b = qobject_cast<QMessageBox *>(boite))
                erreur = b->windowTitle() + QLatin1Char('|') + b->text();
        });
        Repond(dialogue, tube);
    });
    Form1->FileOpen1->trigger();
    ArreteAttentes();
    EXPECT_EQ(erreur, kErreur);
    // The refusal leaves the file created above as the current one; the FIFO's name is not
    // adopted.
    EXPECT_EQ(Form1->NomFichier, attendu);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(tube).constData(), &etat), 0);
    EXPECT_TRUE(S_ISFIFO(etat.st_mode));
}

} // namespace
