// GoogleTest entry point for tests that need the application object (offscreen platform under
// CTest).
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "plateforme/application.h"

int main(int argc, char **argv) {
    // Also when CTest runs the program only to list its tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the user's own journal of days.
    QTemporaryDir donnees;
    qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
