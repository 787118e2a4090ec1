#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), configures and builds.
#   tools/setup.sh [cmake --build arguments...]
# CMAKE_BUILD_PARALLEL_LEVEL limits the number of parallel compile jobs (all cores by default).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-image-formats-plugins libgl-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev
  libcurl4-openssl-dev  # the HTTP client of the gateway calls (libcurl4, loaded when a call first needs it)
  libssl3  # libcrypto.so.3, which the tool loads when it first hashes a secret (utils/CryptoLibrary.h)
  libpcre2-dev  # the network inputs' regular expressions, run with a step limit
  libfontconfig-dev  # the system's font configuration, which the host reads while the toolkit starts
  libgtest-dev libgmock-dev libbenchmark-dev
  locales  # the German number format the tests switch to (a decimal comma), built from its source
  # the check of the Windows host's platform files and resources
  g++-mingw-w64-x86-64-posix
)
# The fonts (one package a line, # starts a comment).
while read -r package; do
  package=${package%%#*}
  package=${package//[[:space:]]/}
  if [ -n "$package" ]; then packages+=("$package"); fi
done <"$root/tools/font-packages.txt"

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Installing packages needs root: run this as root once, or install sudo." >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" "$@"
