// Creates the program's four windows as start-up does, and removes them after each test.
#pragma once

#include <QApplication>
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

    // Runs `action` on the next modal dialog that opens (then the dialog is closed if still open).
    static void SurProchainDialogue(std::function<void(QWidget *)> action);
    // Forgets the dialogs still awaited (none opened).
    static void ArreteAttentes();
    // Starts the program again (new windows, start values) under another user locale.
    void RedemarreAvecLocale(const std::string &nomLangue, char separateur);
    // Replaces the food table and refreshes the main window, as a load would.
    static void FixeAliments(const TTableau_aliments &aliments);
    // The user picks a food in the choice box.
    static void Choisit(const std::string &nom);

    std::unique_ptr<QTemporaryDir> dossier;
    QString Chemin(const QString &nom) const { return dossier->filePath(nom); }
};

// Global position of a widget's top-left corner in the client area of its window.
QPoint PlaceDansFenetre(const QWidget *w);

// The main window shown, with a few foods of known composition besides the balanced reference.
class AlimentsTest : public FenetresTest {
protected:
    void SetUp() override;
};
