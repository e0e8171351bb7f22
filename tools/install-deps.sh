#!/usr/bin/env bash
# Installs, with apt, whatever the build and the tests need and this machine
# lacks. Does nothing when everything is there.
# Usage: tools/install-deps.sh [windows]
#   windows: also the Windows cross toolchains (64- and 32-bit, -posix
#   variant), GoogleTest's sources, and Wine, 32-bit Wine included (which
#   needs the i386 architecture).
set -euo pipefail
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
updated=false

# Installs the packages of the list that are missing; extra apt options
# after "--".
install_missing() {
  local options=() missing=() p
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" || missing+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift && options=("$@")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    if [ "$updated" = false ]; then
      "${sudo_cmd[@]}" apt-get update -qq
      updated=true
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${options[@]}" "${missing[@]}"
  fi
}

install_missing g++ cmake ninja-build pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev \
                libbenchmark-dev libxml2-dev libxml2-utils nettle-dev libmeshoptimizer-dev \
                libsodium-dev

if [ "${1:-}" = windows ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "adding the i386 architecture (for 32-bit Wine)"
    "${sudo_cmd[@]}" dpkg --add-architecture i386
    updated=false
  fi
  # Wine without its recommendations (fonts, sound, ...): the tests have no
  # display.
  install_missing g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest \
                  wine64 wine32:i386 -- --no-install-recommends
fi
