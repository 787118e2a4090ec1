#!/usr/bin/env bash
# Checks the web engine plug-in on a real X server (Xvfb), which the offscreen tests cannot:
#  1. the editor window keeps its native window (the same window id) when its first web view arrives;
#  2. an installed layout (the program, its library and the plug-in together in one folder, away from
#     the build tree) finds the plug-in and shows a web view, and the tool starts without the web
#     engine's libraries.
# Run after a build: tools/check-web-view.sh [build folder]. Needs xvfb (xvfb-run).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
on_x() { xvfb-run -a -s "-screen 0 1600x900x24" env QT_QPA_PLATFORM=xcb "$@"; }

echo "== the window keeps its native window when the first web view arrives"
on_x "$build/tests/view_tests" --gtest_filter='EditorWindow.TheWindowIsReadyForWebViewsFromTheStart'

echo "== the application library does not link the web engine"
if readelf -d "$build/libapp.so" | grep -i 'NEEDED.*\(WebEngine\|Quick\)'; then
  echo "FAILED: libapp.so links the web engine" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== the tool starts without the web engine and without an OpenGL context"
HOME="$work/empty-home" on_x bash -c '
  mkdir -p "$HOME"
  exec 3< <(ORBISANE_REPORT_FIRST_FRAME=1 "$1/Quintrell" 2>/dev/null & echo "pid $!"; wait)
  read -r _ tool <&3
  while read -r line <&3; do [ "$line" = "first frame" ] && break; done
  sleep 1  # idle after the first frame
  status=0
  if grep -E "WebEngine|_dri\.so|libgallium" /proc/$tool/maps; then status=1; fi
  kill $tool
  [ $status -eq 0 ] || echo "FAILED: the web engine or an OpenGL driver is loaded at start-up" >&2
  exit $status
' check "$build"

echo "== an installed layout finds the plug-in"
mkdir -p "$work/install" "$work/home/Documents/Orbisane Projects"
cp "$build/Quintrell" "$build/libapp.so" "$build/liborbisane_webengine.so" "$work/install/"
project="$work/home/Documents/Orbisane Projects/web.orbix"
cat >"$project" <<'JSON'
{"schema": "orbisane-configurator-glimmet", "version": 1, "project": {"name": "Web",
 "panels": [{"id": "panel-1", "name": "Hall"}], "pages": [{"id": "page-1", "panelId": "panel-1"}],
 "objects": [{"id": "web-1", "pageId": "page-1", "type": "web-browser", "x": 100, "y": 100,
              "objectWidth": 480, "objectHeight": 320, "browserUrl": "about:blank"}]}}
JSON
HOME="$work/home" on_x bash -c '
  "$1/Quintrell" "$2" >/dev/null 2>&1 &
  tool=$!
  for _ in $(seq 1 600); do
    if grep -q "$1/liborbisane_webengine.so" /proc/$tool/maps 2>/dev/null &&
       grep -q "libQt6WebEngineCore" /proc/$tool/maps; then
      kill $tool; wait $tool 2>/dev/null || true
      echo "plug-in loaded from $1"
      exit 0
    fi
    sleep 0.1
  done
  kill $tool 2>/dev/null || true
  echo "FAILED: the web engine plug-in was not loaded" >&2
  exit 1
' check "$work/install" "$project"
echo "all checks passed"
