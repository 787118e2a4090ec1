#pragma once

// Waiting on a condition in a GoogleTest test. QtTest's QTRY_* macros must not be used here: outside
// QTest::qExec a failed QtTest check is recorded nowhere and only returns from the test, which then
// passes. These wait on the condition (the bound only ends a test that would otherwise hang, it is no
// expected duration) and fail the test, returning from it, when the condition never comes true.
#include <gtest/gtest.h>

#include <QTest>

namespace orbisane::testing {
inline constexpr int kWaitBoundMs = 60'000;
}  // namespace orbisane::testing

#define ORBISANE_WAIT_UNTIL(condition)                                                                    \
  ASSERT_TRUE(                                                                                            \
      ::QTest::qWaitFor([&] { return static_cast<bool>(condition); }, ::orbisane::testing::kWaitBoundMs)) \
      << "never came true: " #condition

#define ORBISANE_WAIT_UNTIL_EQ(actual, expected)                                                       \
  do {                                                                                                 \
    static_cast<void>(                                                                                 \
        ::QTest::qWaitFor([&] { return (actual) == (expected); }, ::orbisane::testing::kWaitBoundMs)); \
    ASSERT_EQ(actual, expected);                                                                       \
  } while (false)
