#!/usr/bin/env bash
# Renders the hidden-object scenes into OUT/HiddenObject/Levels/<Scene>/, each
# picture at 1x and as its @2x twin (<name>@2x.png or .jpg: twice as wide and
# high, the same drawing at twice the pixels; objects cropped to exactly twice
# their 1x crop about the same point; see lib/art.py).
# Each scene is one script here (its back layers, objects and front pieces);
# lib/ holds the drawing helpers they share. A scene is rendered again only
# when the hash of its script, lib/, ../lib/ and this file differs from its stamp's.
# The scenes render side by side, as many at once as this process may use
# cores.
# The level files and name lists in data/ come from the same scripts:
#   /usr/bin/python3 assets/scenes/<scene>.py --data data
# and the level_files test (tools/check-level-files.sh) fails when they drift.
# Each rendered scene is measured for fairness at 1x (tools/check-scene-art.sh):
# its report and contact sheet go to contact-sheets/ beside OUT. The twins are
# checked against their 1x pictures by tools/check-twins.py (the picture_twins test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../build-args.sh"
. "$here/../reuse-memory.sh"
build_args "build.sh OUTPUT_DIR" 1 "$@"
out=$1
# Debian's interpreter: it is the one with the cairo and numpy modules.
py=/usr/bin/python3
stamps="$out/.stamps/scenes"
sheets="$(dirname "$out")/contact-sheets"
failed="$stamps/.failed"
mkdir -p "$stamps"
rm -f "$failed"
sources=$(cat "$here"/lib/*.py "$here"/../lib/*.py "$here/build.sh" | sha256sum | cut -d' ' -f1)

build_scene() {
  local script=$1 stamp=$stamps/$(basename "$1" .py) hash
  hash=$( (echo "$sources"; cat "$script") | sha256sum | cut -d' ' -f1)
  if [ -e "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then
    return 0
  fi
  rm -f "$stamp"
  SCENE_JOBS=2 "$py" "$script" "$out" --scales 1,2 --check "$sheets" && echo "$hash" > "$stamp"
}

cores=$(nproc)
for script in "$here"/*.py; do
  while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do
    wait -n || true
  done
  { build_scene "$script" || touch "$failed"; } &
done
wait
if [ -e "$failed" ]; then
  rm -f "$failed"
  exit 1
fi
