# Fails when a source of the tests, benchmarks or fuzzers uses a verdict macro of QtTest (QVERIFY,
# QCOMPARE, QTRY_…, QFAIL, QSKIP, QEXPECT_FAIL). Our tests run under GoogleTest, not QTest::qExec:
# there such a check that fails is recorded nowhere and only returns from the test, which then
# passes. Waiting on a condition goes through tests/support/WaitUntil.h.
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckTestVerdicts.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckTestVerdicts.cmake needs -DSOURCE_DIR=<repository>")
endif()

set(verdict "(^|[^A-Za-z0-9_])Q(TRY_[A-Z_]+|VERIFY[A-Z0-9_]*|COMPARE|FAIL|SKIP|EXPECT_FAIL)[ \t]*\\(")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
     "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h")
set(faults)
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "${verdict}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^//")
      list(APPEND faults "${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "QtTest verdicts do not fail a GoogleTest test; use GoogleTest's checks or "
                      "support/WaitUntil.h:\n  ${listed}")
endif()
