#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly and without a display: the
# emulator of the Windows builds (CMAKE_CROSSCOMPILING_EMULATOR) and of the
# end-to-end comparison. In Wine's view of this machine drive Z: is the root.
#
# Usage: tools/wine-run.sh PROGRAM.exe [ARGUMENT...]
# WINEPREFIX names the prefix (tools/test.sh windows makes a fresh one in a
# temporary folder and ends its server with "wineserver -k" when done);
# without it, /tmp/k7r-wine-<uid> is used. A prefix that does not exist yet
# is made on first use, once, however many runs start at the same time.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-/tmp/k7r-wine-$(id -u)}"
export WINEDEBUG=-all
# Wine takes the character set of file names and arguments on this side, and
# the Windows locale, from the locale: a UTF-8 locale that every Debian
# system has keeps names outside ASCII intact (a C locale garbles them), and
# its Windows locale, English (United States), gives the ANSI code page 1252,
# which the stand-ins use too.
export LC_ALL=C.UTF-8
# No Mono or Gecko installer, no display.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
mkdir -p "$WINEPREFIX"
ready="$WINEPREFIX/.k7r-ready"
# One run at a time makes the prefix and starts the server. The server
# outlives each program by a minute, which keeps Wine's own services running
# between the many short runs of a test (seconds each without it). It is
# started here, reading and writing nothing and without the lock, so that it
# holds neither a program's output nor the lock open; most times it is
# running already and this does nothing (the call then exits with 2).
(
  flock 9
  if [ ! -f "$ready" ]; then
    "$wine" wineboot -i </dev/null >/dev/null 2>&1 9>&-
    # Its server ends by itself when done (and saves the prefix then).
    "$wineserver" -w 9>&-
    touch "$ready"
  fi
  if "$wineserver" -p60 </dev/null >/dev/null 2>&1 9>&-; then
    # A new server: Wine's own services start with the first program and
    # live as long as the server, so a first program of their own keeps
    # them from holding the output of a real one.
    "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
  fi
) 9>"$WINEPREFIX/.k7r-lock"
exec "$wine" "$@"
