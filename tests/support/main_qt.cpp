// GoogleTest entry point for tests that need the application object (offscreen platform under
// CTest).
#include <gtest/gtest.h>

#include "plateforme/application.h"

int main(int argc, char **argv) {
    // Also when CTest runs the program only to list its tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
