// GoogleTest entry point for tests that need the application object (offscreen platform under
// CTest).
#include <gtest/gtest.h>

#include "plateforme/application.h"

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
