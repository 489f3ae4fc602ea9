// Creates the program's four windows as start-up does, and removes them after each test.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"
#include "langues/traducteur.h"

class FenetresTest : public ::testing::Test {
protected:
    // Before the windows are made: the executable's folder is a fresh temporary folder, the
    // user's language French and the decimal separator a comma, unless a test says otherwise.
    void SetUp() override;
    void TearDown() override;

    // Runs `action` on the next modal dialog that opens, from that dialog's event loop (then
    // the dialog is closed if still open). Set before the gesture that opens it.
    static void SurProchainDialogue(std::function<void(QWidget *)> action);
    // Forgets the dialogs still awaited (none opened).
    static void ArreteAttentes();
    // Some dialog awaited has not opened yet.
    static bool DialoguesAttendus();
    // The questions `commande` asked, answered in turn: a file dialog gets `fichier`, a
    // message box the button named or given.
    struct Reponse {
        QMessageBox::StandardButton bouton = QMessageBox::NoButton;
        QString nomBouton;
        QString fichier;
    };
    static QStringList Questions(const std::function<void()> &commande,
                                 std::vector<Reponse> reponses);
    // Types `nom` as the file name of an open file dialog, once the dialog has listed its folder
    // (a listing that ends later puts the proposed name back).
    static void TapeNomDeFichier(QWidget *dialogue, const QString &nom);
    // Triggers the main window's action `nomAction` and runs `geste` on the modal dialog it
    // opens, which must be the one named `nomDialogue`.
    static void SurDialogueDe(const char *nomAction, const char *nomDialogue,
                              const std::function<void(QWidget *)> &geste);
    // A child of a dialog, by name (a failure when missing).
    template <class T> static T *Dans(QWidget *dialogue, const char *nom) {
        auto *w = dialogue->findChild<T *>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    // Starts the program again (new windows, start values) under another user locale.
    void RedemarreAvecLocale(const std::string &nomLangue, char separateur);
    // Replaces the food table and refreshes the main window, as a load would.
    static void FixeAliments(const TTableau_aliments &aliments);
    // The user picks a food in the choice box.
    static void Choisit(const std::string &nom);

    std::unique_ptr<QTemporaryDir> dossier;
    QString Chemin(const QString &nom) const { return dossier->filePath(nom); }
};

// Makes `fenetre` the application's active window, as the window manager does when it is
// clicked, and waits until it is and stays so once the activations already queued have gone
// through (the platform calls a window active before the application has made it so).
::testing::AssertionResult RendActive(QWidget *fenetre);

// Global position of a widget's top-left corner in the client area of its window.
QPoint PlaceDansFenetre(const QWidget *w);

// The main window shown, with a few foods of known composition besides the balanced reference.
class AlimentsTest : public FenetresTest {
protected:
    void SetUp() override;
};
