/*
 * Runs all the tests, after pinning the environment they run in.
 */
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  orbisane::testing::pinTestEnvironment();
  return RUN_ALL_TESTS();
}
