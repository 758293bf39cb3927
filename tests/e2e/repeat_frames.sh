#!/usr/bin/env bash
# Runs under --step repeat: the same driver run twice, each in a fresh player
# folder, gives the same pictures in every screen it visits, the puzzles'
# deals included (tests/e2e/repeat/screens.lua on tests/fixtures/repeat-flow).
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: repeat_frames.sh BINARY OUT_DIR}
out=${2:?usage: repeat_frames.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
driver=$root/tests/e2e/repeat/screens.lua
rm -rf "$out"

for run in first second; do
  mkdir -p "$out/$run/home"
  if ! E2E_OUT=$out/$run SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 600 "$binary" --headless --step 16 \
      --home "$out/$run/home" --data "$root/tests/fixtures/repeat-flow" --data "$(dirname "$binary")/generated-data" \
      --data "$root/data" --driver "$driver" >"$out/$run/stdout" 2>"$out/$run/stderr"; then
    echo "repeat_frames: the $run run failed" >&2
    cat "$out/$run/stderr" >&2
    exit 1
  fi
done

differ=0
count=0
for picture in "$out"/first/*.png; do
  name=$(basename "$picture")
  count=$((count + 1))
  # compare prints the count of pixels that differ by more than the fuzz.
  pixels=$(compare -metric AE -fuzz 2% "$picture" "$out/second/$name" "$out/difference-$name" 2>&1 >/dev/null)
  if ! [[ $pixels =~ ^[0-9.e+]+$ ]]; then
    echo "repeat_frames: cannot compare $name: $pixels" >&2
    exit 1
  fi
  pixels=$(printf '%.0f' "$pixels")
  if [ "$pixels" -gt 0 ]; then
    echo "repeat_frames: $name differs between the runs in $pixels pixels; see $out/difference-$name" >&2
    differ=$((differ + 1))
  fi
done
if [ "$count" -lt 6 ]; then
  echo "repeat_frames: only $count pictures were taken" >&2
  exit 1
fi
if [ "$differ" -gt 0 ]; then
  exit 1
fi
echo "repeat_frames: passed ($count pictures alike)"
