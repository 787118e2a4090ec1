#pragma once

// The main of a Qt test program: creates the application object (TApplication), then runs every test.
#include <gtest/gtest.h>

#define ORBISANE_QT_TEST_MAIN(TApplication) \
  int main(int argc, char** argv) {         \
    ::testing::InitGoogleTest(&argc, argv); \
    TApplication application(argc, argv);   \
    return RUN_ALL_TESTS();                 \
  }
