#!/usr/bin/env bash
# Builds everything and runs every test: README command 2.
# Usage: tools/test.sh [preset]   (default, api2015 or asan; default: default)
#        tools/test.sh windows    (the Windows builds, tested under Wine:
#                                  tools/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
if [ "$preset" = windows ]; then
  exec bash tools/test-windows.sh
fi
bash tools/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
