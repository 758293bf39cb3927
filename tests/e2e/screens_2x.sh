#!/usr/bin/env bash
# Drawing at picture scale 2 puts everything where scale 1 does: the driver
# tests/screens/screens.lua pictures its screens (main menu, a scene, a
# puzzle board, a results card, a story page ...) once at 1x and once
# headless at --scale 2 (1600x1200, with the @2x pictures), and each 2x
# picture, halved, must match the 1x one of the same moment within the
# tolerance of tools/compare-scaled.py. E2E_EXTRA_ARGS reaches both runs (a
# folder of twins laid over the game's data, say).
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: screens_2x.sh BINARY OUT_DIR}
out=${2:?usage: screens_2x.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
# After a 5x5 blur, genuine runs differ in a few dozen pixels (the edges of
# large bold text); a picture or a text line moved by 3 pixels, hundreds.
max_differing_pixels=100
rm -rf "$out"
mkdir -p "$out"

run() {  # SCALE
  if ! E2E_EXTRA_ARGS="--scale $1 ${E2E_EXTRA_ARGS:-}" "$root/tools/run-e2e.sh" "$binary" \
      "$root/tests/screens/screens.lua" "$out/$1x" >"$out/run-$1x.log" 2>&1; then
    cat "$out/run-$1x.log" >&2
    echo "screens_2x: the driver run at scale $1 failed" >&2
    exit 1
  fi
}
run 1
run 2

failed=0 compared=0
for single in "$out"/1x/screens/*.png; do
  name=$(basename "$single" .png)
  double=$out/2x/screens/$name.png
  if [ ! -e "$double" ]; then
    echo "screens_2x: $name: no picture at scale 2" >&2
    failed=1
    continue
  fi
  differing=$("$root/tools/compare-scaled.py" "$single" "$double" "$out/$name.difference.png" \
    "$max_differing_pixels")
  case $? in
    0) echo "screens_2x: $name: $differing pixels differ" ;;
    1) echo "screens_2x: $name: $differing pixels of $double (halved) differ from $single" \
         "(at most $max_differing_pixels may); see $out/$name.difference.png" >&2
       failed=1 ;;
    *) failed=1 ;;
  esac
  compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || { echo "screens_2x: no pictures taken" >&2; exit 1; }
[ "$failed" -eq 0 ] || exit 1
echo "e2e screens_2x: passed"
