#!/usr/bin/env bash
# The drawing driver in a real window gives the same logical picture as
# headless: it runs once headless and once windowed on an X server of its own
# (Xvfb), both runs must pass the driver's pixel checks, and their
# screenshots may differ in at most a few hundred pixels by more than 10%
# (renderers round edges and blend differently). Without Xvfb, or when it
# cannot start, the windowed half is skipped.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: drawing_windowed.sh BINARY OUT_DIR}
out=${2:?usage: drawing_windowed.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
driver=$root/tests/e2e/drawing.lua
data=$root/tests/fixtures/drawing
max_differing_pixels=500
rm -rf "$out"
mkdir -p "$out"

xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb"' EXIT

# run NAME OPTIONS...: the drawing driver, with the environment already set.
run() {
  local name=$1
  shift
  mkdir -p "$out/$name/home"
  if ! E2E_OUT=$out/$name timeout 120 "$binary" "$@" --step 16 --home "$out/$name/home" --data "$data" \
      --driver "$driver" >"$out/$name/stdout" 2>"$out/$name/stderr"; then
    echo "drawing_windowed: the $name run failed" >&2
    cat "$out/$name/stderr" >&2
    exit 1
  fi
}

# Starts Xvfb on a free display and sets DISPLAY; false when it cannot.
start_x() {
  command -v Xvfb >/dev/null || return 1
  Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$out/display" 2>"$out/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    if [ -s "$out/display" ]; then
      export DISPLAY=:$(cat "$out/display")
      return 0
    fi
    kill -0 "$xvfb" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy run headless --headless

if ! start_x; then
  echo "drawing_windowed: skipped the windowed run: no X server could be started (install xvfb)"
  exit 0
fi
# The X11 client libraries SDL loads keep a little memory to the end, which
# LeakSanitizer reports from a module it no longer knows; the headless run of
# the same driver checks the game's own code for leaks.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  run windowed --windowed

differing=$("$root/tools/compare-pictures.sh" "$out/headless/drawing.png" "$out/windowed/drawing.png" \
  "$out/difference.png" "$max_differing_pixels")
case $? in
  0) ;;
  1) echo "drawing_windowed: $differing pixels differ between the headless and windowed screenshots" \
       "(at most $max_differing_pixels may); see $out/difference.png" >&2
     exit 1 ;;
  *) exit 1 ;;
esac
echo "e2e drawing_windowed: passed ($differing pixels differ by more than 10%)"
