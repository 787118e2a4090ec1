#!/usr/bin/env bash
# Measures a cold build (no compiler cache) in its own folder (build-cold/) and prints its wall, user
# and system time, the machine's load before it, and the slowest compile units: the budget later work
# keeps (a cold build plus every test well under 30 minutes on two cores).
#   tools/build-times.sh [jobs] [count]     # jobs: 2 by default; count: slowest units shown, 15
#   tools/build-times.sh --log <build dir> [count]   # only the slowest units of a finished build
# Needs the packages of tools/setup.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the slowest compile units of the build's Ninja log: seconds, then the object file.
slowest_units() {
  local log="$1/.ninja_log" count=$2
  if [ ! -f "$log" ]; then
    echo "No Ninja log in $1: build there first." >&2
    exit 1
  fi
  echo "Slowest compile units (seconds):"
  # A step built again appears again: its last line counts.
  awk -F '\t' '!/^#/ && $4 ~ /\.o$/ { took[$4] = ($2 - $1) / 1000 }
               END { for (unit in took) printf "%8.1f  %s\n", took[unit], unit }' "$log" |
    sort -rn | head -n "$count"
}

if [ "${1:-}" = "--log" ]; then
  slowest_units "${2:?a build folder}" "${3:-15}"
  exit 0
fi

jobs=${1:-2}
count=${2:-15}
build="$root/build-cold"
rm -rf "$build"
echo "Load before the build: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores; $jobs jobs"
export CCACHE_DISABLE=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
times=$(mktemp)
/usr/bin/time -f '%e %U %S' -o "$times" cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1 || {
  tail -n 30 "$build/build.log" >&2
  exit 1
}
read -r wall user system <"$times"
rm -f "$times"
awk -v w="$wall" -v u="$user" -v s="$system" 'BEGIN {
  printf "Cold build: %.1f min wall, %.1f min user, %.1f min system\n", w / 60, u / 60, s / 60 }'
echo "Load after the build: $(cut -d ' ' -f 1-3 /proc/loadavg)"
slowest_units "$build" "$count"
