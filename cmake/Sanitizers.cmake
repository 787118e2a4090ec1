# Memory and undefined-behaviour checks, and the fuzz targets. Both are off in a normal build.
#   ORBISANE_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over the whole project
#                      (tools/sanitize.sh builds it in its own folder and runs every test).
#   ORBISANE_FUZZ:     the programs of fuzz/ as libFuzzer programs for each reader of outside input;
#                      needs Debian's clang and libclang-rt-14-dev (tools/fuzz.sh installs them) and
#                      turns the sanitizers on. Without it they replay their seeds as tests.
option(ORBISANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORBISANE_FUZZ "Build the libFuzzer targets of the readers of outside input (clang only)" OFF)

if(ORBISANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORBISANE_FUZZ needs clang with libFuzzer: install Debian's clang and "
                        "libclang-rt-14-dev and configure with -DCMAKE_CXX_COMPILER=clang++ (tools/fuzz.sh does both)")
  endif()
  set(ORBISANE_SANITIZE ON)
  # Coverage for the fuzzer in every library; the fuzz programs add the fuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The time limit of each test stops one that hangs. A sanitized test runs several times slower, and
# its run on a busy machine is no hang: there the limit is five times as long.
#   ORBISANE_TEST_PROCESS_PER_TEST: each test in a process of its own (a sanitizer's report then names
#                                   one test); otherwise each suite has one (cmake/TestSuites.cmake),
#                                   with the limit of a suite of slow tests.
set(ORBISANE_TEST_TIMEOUT 120)
set(ORBISANE_SUITE_TIMEOUT 600)
option(ORBISANE_TEST_PROCESS_PER_TEST "Run each test in a process of its own" ${ORBISANE_SANITIZE})
if(ORBISANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(ORBISANE_TEST_TIMEOUT 600)
endif()

# After the libraries and the test support are defined.
cmake_language(DEFER CALL include ${CMAKE_SOURCE_DIR}/fuzz/FuzzTargets.cmake)
