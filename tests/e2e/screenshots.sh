#!/usr/bin/env bash
# The screens that matter most against their reference pictures: the driver
# tests/screens/screens.lua pictures each screen of its table, and every
# picture must match tests/fixtures/screens/NAME.png within the tolerance of
# tools/compare-pictures.sh, so that a moved button or a broken layout fails
# while tiny differences in anti-aliasing pass. tools/update-screenshots.sh
# writes new references on purpose.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: screenshots.sh BINARY OUT_DIR}
out=${2:?usage: screenshots.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
references=$root/tests/fixtures/screens
# Enough for a few glyph edges rendered differently, far fewer than the
# edges of a button moved by a few pixels.
max_differing_pixels=150
# Screens where play is random around what is compared: only this part of
# their pictures counts (WIDTHxHEIGHT+X+Y). The retry panel stands over a
# board whose code and guesses change from run to run.
declare -A compared_part=([mastermind_retry]=390x250+217+205)
rm -rf "$out"
mkdir -p "$out"

if ! "$root/tools/run-e2e.sh" "$binary" "$root/tests/screens/screens.lua" "$out" >"$out/run.log" 2>&1; then
  cat "$out/run.log" >&2
  echo "screenshots: the driver run failed" >&2
  exit 1
fi
shots=$out/screens

failed=0
for reference in "$references"/*.png; do
  [ -e "$reference" ] || continue
  name=$(basename "$reference" .png)
  if [ ! -e "$shots/$name.png" ]; then
    echo "screenshots: $name: the driver took no picture of it (remove its reference with" \
      "tools/update-screenshots.sh if the screen left the table)" >&2
    failed=1
    continue
  fi
  expected=$reference actual=$shots/$name.png
  if [ -n "${compared_part[$name]:-}" ]; then
    expected=$out/$name.expected-part.png actual=$out/$name.actual-part.png
    convert "$reference" -crop "${compared_part[$name]}" +repage "$expected"
    convert "$shots/$name.png" -crop "${compared_part[$name]}" +repage "$actual"
  fi
  differing=$("$root/tools/compare-pictures.sh" "$expected" "$actual" "$out/$name.difference.png" \
    "$max_differing_pixels")
  case $? in
    0) echo "screenshots: $name: $differing pixels differ" ;;
    1) echo "screenshots: $name: $differing pixels differ from tests/fixtures/screens/$name.png" \
         "(at most $max_differing_pixels may); see $shots/$name.png and $out/$name.difference.png" >&2
       failed=1 ;;
    *) failed=1 ;;
  esac
done
for shot in "$shots"/*.png; do
  name=$(basename "$shot" .png)
  if [ ! -e "$references/$name.png" ]; then
    echo "screenshots: $name has no reference picture; make it with tools/update-screenshots.sh" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "e2e screenshots: passed"
