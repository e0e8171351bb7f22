#!/usr/bin/env bash
# Builds the plug-in and k7rhost, then exports every example scene into out/:
# README command 1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target k7rhost K7RExporter
mkdir -p out
status=0
for scene in examples/*.json; do
  name=$(basename "$scene" .json)
  # examples/<name>.flags holds the command's flags for that scene.
  flags=""
  [ -f "examples/$name.flags" ] && flags=$(tr '\n' ' ' < "examples/$name.flags")
  echo "== $scene"
  # shellcheck disable=SC2086
  build/bin/k7rhost --scene "$scene" "K7RExporter $flags -f out/$name.xml" || status=1
done
exit $status
