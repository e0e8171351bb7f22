#!/usr/bin/env bash
# The Windows builds and their tests under Wine (bash tools/test.sh windows):
#   1. the Linux builds whose end-to-end programs the comparison runs
#      (presets default and api2015);
#   2. presets windows-x64 (K7RExporter2009-x64.mll), windows-x64-2015
#      (K7RExporter2015-x64.mll) and windows-x86 (K7RExporter2009.mll):
#      build, then run their tests under Wine, in a fresh prefix in a
#      temporary folder;
#   3. the modules of the other deliverables: K7RExporter2011-x64 to
#      K7RExporter2014-x64 and K7RExporter2011 to K7RExporter2013.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh windows
jobs="$(nproc)"

for preset in default api2015; do
  echo "=== Linux build for the comparison: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

WINEPREFIX="$(mktemp -d /tmp/k7r-wine.XXXXXX)"
export WINEPREFIX
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
# Ends the prefix's Wine server (and the services it runs) and removes the
# prefix, however the script ends.
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# Their test presets run a failed test once more: Wine itself, not the
# program, now and then ends a run in a fresh prefix at once, with a failure
# status and no output (seen once in some thousands of runs). A fault of the
# program fails both runs; the Linux stages run every test once, no retry.
for preset in windows-x64 windows-x64-2015 windows-x86; do
  echo "=== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done

echo "=== the other deliverables (the module alone)"
for build in x64:2011 x64:2012 x64:2013 x64:2014 x86:2011 x86:2012 x86:2013; do
  arch="${build%%:*}" api="${build##*:}"
  dir="build-windows-$arch-$api"
  cmake --preset "windows-$arch" -B "$dir" -DK7R_MAYA_API_VERSION="$api" -DK7R_BUILD_TESTS=OFF >/dev/null
  cmake --build "$dir" --target K7RExporter -j "$jobs"
done
ls -l build-windows-*/lib/*.mll
