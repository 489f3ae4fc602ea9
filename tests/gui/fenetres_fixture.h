// Creates the program's four windows as start-up does, and removes them after each test.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"
#include "langues/traducteur.h"

class FenetresTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `action` on the next modal dialog that opens (then the dialog is closed if still open).
    static void SurProchainDialogue(std::function<void(QWidget *)> action);
};

// Global position of a widget's top-left corner in the client area of its window.
QPoint PlaceDansFenetre(const QWidget *w);
