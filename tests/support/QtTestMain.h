#pragma once

// The main of a Qt test program: pins the environment, prepares the embedded web view as the host
// program does, creates the application object (TApplication), then runs every test, failing one that
// ends with an action it handed over still to run (support/DueActions.h).
#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

#include <QCoreApplication>

#include "support/DueActions.h"
#include "support/TestEnvironment.h"

namespace orbisane::tests {

// Chromium's sandbox refuses to start for the superuser (test machines run as root), and the web
// view wants shared OpenGL contexts before the application object exists.
inline void prepareWebViewForTests() {
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace orbisane::tests

#define ORBISANE_QT_TEST_MAIN(TApplication)                                                              \
  int main(int argc, char** argv) {                                                                      \
    ::testing::InitGoogleTest(&argc, argv);                                                              \
    ::orbisane::testing::pinTestEnvironment();                                                           \
    ::orbisane::tests::prepareWebViewForTests();                                                         \
    TApplication application(argc, argv);                                                                \
    ::testing::UnitTest::GetInstance()->listeners().Append(new ::orbisane::testing::DueActionsListener); \
    return RUN_ALL_TESTS();                                                                              \
  }
