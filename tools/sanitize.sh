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

checks="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
checks+=":check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cd "$build"

# The tests that start the web engine (the web views' own and the window's readiness for them) run
# apart: Chromium inside QtWebEngineCore frees some of its own objects with a delete of another size
# than their new (new-delete-type-mismatch, all frames in that library), a check ASan can only turn
# off for a whole process. Every other check stays on for them.
web_engine_tests='^WebBrowser|^EditorWindow\.TheWindowIsReadyForWebViewsFromTheStart$'
status=0
ASAN_OPTIONS="$checks" ctest --output-on-failure -j "$jobs" -E "$web_engine_tests" "$@" || status=1
ASAN_OPTIONS="$checks:new_delete_type_mismatch=0" ctest --output-on-failure -j "$jobs" \
  -R "$web_engine_tests" "$@" || status=1
exit $status
