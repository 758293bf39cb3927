#!/usr/bin/env bash
# Renders the hidden-object scenes into OUT/HiddenObject/Levels/<Scene>/.
# Each scene is one script here (its back layers, objects and front pieces);
# lib/ holds the drawing helpers they share. A scene is rendered again only
# when its script, lib/ or this file is newer than its stamp.
# The level files and name lists in data/ come from the same scripts:
#   /usr/bin/python3 assets/scenes/<scene>.py --data data
# and the level_files test (tools/check-level-files.sh) fails when they drift.
# Each rendered scene is measured for fairness (tools/check-scene-art.sh): its
# report and contact sheet go to contact-sheets/ beside OUT.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../build-args.sh"
build_args "build.sh OUTPUT_DIR" 1 "$@"
out=$1
# Debian's interpreter: it is the one with the cairo and numpy modules.
py=/usr/bin/python3
stamps="$out/.stamps/scenes"
sheets="$(dirname "$out")/contact-sheets"
mkdir -p "$stamps"

build_scene() {
  local script=$1 stamp=$stamps/$(basename "$1" .py)
  if [ -e "$stamp" ] && [ -z "$(find "$script" "$here/lib" "$here/build.sh" -newer "$stamp" \
       \( -name '*.py' -o -name build.sh \) | head -1)" ]; then
    return 0
  fi
  SCENE_JOBS=2 "$py" "$script" "$out" --check "$sheets" && touch "$stamp"
}

status=0
pids=()
for script in "$here"/*.py; do
  build_scene "$script" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit $status
