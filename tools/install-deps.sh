#!/usr/bin/env bash
# Installs, with apt, whatever the build and the tests need and this machine
# lacks. Does nothing when everything is there.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libxml2-dev libxml2-utils nettle-dev libmeshoptimizer-dev
          libsodium-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
