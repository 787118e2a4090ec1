#!/usr/bin/env bash
# Builds the configurator when needed and starts it; every argument is passed on (a project file).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh" --target Quintrell
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec "$root/build/Quintrell" "$@"
