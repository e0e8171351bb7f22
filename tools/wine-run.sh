#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly and without a display: the
# emulator of the Windows builds (CMAKE_CROSSCOMPILING_EMULATOR) and of the
# end-to-end comparison. In Wine's view of this machine drive Z: is the root.
#
# Usage: tools/wine-run.sh PROGRAM.exe [ARGUMENT...]
# WINEPREFIX names the prefix (tools/test.sh windows makes a fresh one in a
# temporary folder); without it, /tmp/k7r-wine-<uid> is used. A prefix that
# does not exist yet is made on first use, once, however many runs start at
# the same time.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-/tmp/k7r-wine-$(id -u)}"
export WINEDEBUG=-all
# No Mono or Gecko installer, no display.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
mkdir -p "$WINEPREFIX"
ready="$WINEPREFIX/.k7r-ready"
if [ ! -f "$ready" ]; then
  (
    flock 9
    if [ ! -f "$ready" ]; then
      "$wine" wineboot -i >/dev/null 2>&1
      touch "$ready"
    fi
  ) 9>"$WINEPREFIX/.k7r-lock"
fi
exec "$wine" "$@"
