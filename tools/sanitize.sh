#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder
# (build-sanitize/) and runs every test under them; any report fails the run. Reports that come from
# inside libraries we do not build are suppressed only as named, each with its reason, in
# tools/sanitizers/. Run it before closing any work that touches memory ownership.
#   tools/sanitize.sh [ctest arguments...]
# Needs the packages of tools/setup.sh (GCC brings the sanitizer runtimes).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
jobs=${ORBISANE_JOBS:-$(nproc)}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBISANE_SANITIZE=ON \
    -DORBISANE_BENCHMARKS=OFF
fi
cmake --build "$build" -j "$jobs"

suppressions="$root/tools/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
