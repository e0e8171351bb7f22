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
# examples/<name>.flags holds the command's flags for that scene (none when
# it is missing); examples/<name>.<variant>.flags exports the scene once more,
# into out/<name>-<variant>.xml.
export_scene() {
  local scene=$1 flagsFile=$2 output=$3 flags=""
  [ -f "$flagsFile" ] && flags=$(tr '\n' ' ' < "$flagsFile")
  echo "== $scene -> $output"
  # shellcheck disable=SC2086
  build/bin/k7rhost --scene "$scene" "K7RExporter $flags -f $output" || status=1
}
for scene in examples/*.json; do
  name=$(basename "$scene" .json)
  export_scene "$scene" "examples/$name.flags" "out/$name.xml"
  for variant in examples/"$name".*.flags; do
    [ -f "$variant" ] || continue
    suffix=$(basename "$variant" .flags)
    export_scene "$scene" "$variant" "out/$name-${suffix#"$name".}.xml"
  done
done
exit $status
