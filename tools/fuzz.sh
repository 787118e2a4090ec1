#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for the given time, starting from a seed corpus made of the test
# fixtures and fuzz/seeds/. Not part of tools/test.sh. A target that finds a crash leaves the input
# in build-fuzz/artifacts/ and the script ends with a failure.
#   tools/fuzz.sh [seconds per target, default 60] [target...]
# Targets: those fuzz/FuzzTargets.cmake declares (json_input, knx_csv, gateway_reply, ...); default: all.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(sed -n 's/^orbisane_fuzz_target(\([a-z_]*\) .*/\1/p' "$root/fuzz/FuzzTargets.cmake")
fi

# Debian's clang with its libFuzzer runtime, installed when clang cannot build a fuzz target.
can_fuzz() {
  echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null
}
if ! can_fuzz; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y clang libclang-rt-14-dev
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DORBISANE_FUZZ=ON -DORBISANE_BENCHMARKS=OFF
fi
cmake --build "$build" -j "${ORBISANE_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

# The seeds of a target: its own files, and for the JSON readers the project fixtures of the tests.
seed() {
  local target=$1 seeds="$build/seeds/$1"
  rm -rf "$seeds"
  mkdir -p "$seeds"
  cp "$root/fuzz/seeds/$target/"* "$seeds/" 2>/dev/null || true
  for fixture in "$root"/tests/core/fixtures/*.json; do
    local name
    name=$(basename "$fixture" .json)
    case $target in
      json_input) cp "$fixture" "$seeds/$name.json" ;;
      project_file)
        {
          printf '{"schema":"orbisane-configurator-glimmet","version":1,"savedAt":"2024-12-14T13:05:09.000","project":'
          cat "$fixture"
          printf '}'
        } >"$seeds/$name.orbix"
        ;;
    esac
  done
  echo "$seeds"
}

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/artifacts"
  seeds=$(seed "$target")
  dictionary=()
  if [ "$target" != knx_csv ]; then dictionary=(-dict="$root/fuzz/json.dict"); fi
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
    "${dictionary[@]}" -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
    "$corpus" "$seeds" 2>"$build/fuzz-$target.log"; then
    failed+=("$target")
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done|==[0-9]+==ERROR|SUMMARY)" \
    "$build/fuzz-$target.log" || true
done
if ((${#failed[@]})); then
  echo "Crashes found by: ${failed[*]} (inputs in $build/artifacts/, logs in $build/fuzz-*.log)"
  exit 1
fi
echo "No crash in ${#targets[@]} targets."
