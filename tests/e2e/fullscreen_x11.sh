#!/usr/bin/env bash
# Full screen letterboxes right whatever the window manager does: on an X
# server of its own (Xvfb, 1280x720), once without a window manager (which
# never grants full screen) and once under openbox (which does), a new
# player's full-screen start, the switch to a window and back are captured
# from the X screen and compared with the game's own screenshots. In full
# screen the 800x600 picture must fill the middle 960x720 of the screen, in a
# window the window's picture area. A third run, under openbox on a 1920x1080
# screen, draws full screen at picture scale 2 (the game's screenshot is
# 1600x1200, the @2x pictures fill the middle 1440x1080) and the window
# between at scale 1: the scale follows the output without a restart.
# E2E_EXTRA_ARGS reaches every run (a folder of twins laid over the data).
# Without Xvfb the test is skipped.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: fullscreen_x11.sh BINARY OUT_DIR}
out=${2:?usage: fullscreen_x11.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
driver=$root/tests/e2e/fullscreen/menu.lua
# Of 480000 pixels: a shifted or cropped picture differs in 260000 or more,
# while the menu's flashing layers (which go on between the game's picture
# and the capture) can change up to about 50000.
max_differing_pixels=100000
rm -rf "$out"
mkdir -p "$out"

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null' EXIT

if ! command -v Xvfb >/dev/null; then
  echo "fullscreen_x11: skipped: no Xvfb (install xvfb)"
  exit 0
fi

# differing A B: the count of pixels of two 800x600 pictures that differ by
# more than 10%.
differing() {
  local count
  count=$(compare -metric AE -fuzz 10% "$1" "$2" "${2%.png}-difference.png" 2>&1 >/dev/null)
  printf '%.0f' "$count"
}

# check RUN NAME GEOMETRY SCALE: the X screen's capture of NAME, cut to
# GEOMETRY and scaled to 800x600, against the game's screenshot (halved when
# drawn at scale 2), which the game must have drawn at SCALE.
check() {
  local run=$1 name=$2 geometry=$3 scale=$4
  if ! grep -q "driver: scale $name $scale\$" "$out/$run/stderr"; then
    echo "fullscreen_x11: $run/$name: not drawn at picture scale $scale:" \
      "$(grep "driver: scale $name" "$out/$run/stderr")" >&2
    exit 1
  fi
  convert "$out/$run/$name-screen.png" -crop "$geometry" +repage -resize '800x600!' "$out/$run/$name-seen.png"
  convert "$out/$run/$name.png" -filter box -resize '800x600!' "$out/$run/$name-game.png"
  local count
  count=$(differing "$out/$run/$name-game.png" "$out/$run/$name-seen.png")
  if [ "$count" -gt "$max_differing_pixels" ]; then
    echo "fullscreen_x11: $run/$name: $count pixels of what reached the screen differ from the game's picture" \
      "(at most $max_differing_pixels may); see $out/$run/" >&2
    exit 1
  fi
  echo "fullscreen_x11: $run/$name: $count pixels differ"
}

# windowAt: the game window's picture area on the screen, as a geometry
# (a window manager puts its frame around it).
windowAt() {
  xwininfo -name Umbravale | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# play RUN WM SCREEN FULL_SCALE: one run on a fresh X server of the SCREEN's
# size, under the window manager WM ("" for none), capturing the screen
# whenever the driver has pictured a state; full screen is drawn at
# FULL_SCALE.
play() {
  local run=$1 wm=$2 screen=$3 full_scale=$4
  mkdir -p "$out/$run/home"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" 3>"$out/$run/display" 2>"$out/$run/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$out/$run/display" ] && break; sleep 0.1; done
  if ! [ -s "$out/$run/display" ]; then
    echo "fullscreen_x11: skipped: Xvfb did not start"
    exit 0
  fi
  export DISPLAY=:$(cat "$out/$run/display")
  if [ -n "$wm" ]; then
    "$wm" >"$out/$run/wm.log" 2>&1 &
    pids+=($!)
    sleep 1
  fi
  # LeakSanitizer cannot follow the X11 client libraries' memory; the
  # headless runs check the game's own code for leaks.
  E2E_OUT=$out/$run SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    timeout 240 "$binary" --step 16 --home "$out/$run/home" --driver "$driver" ${E2E_EXTRA_ARGS:-} \
    >"$out/$run/stdout" 2>"$out/$run/stderr" &
  local game=$!
  for name in fullscreen windowed fullscreen_again; do
    for _ in $(seq 1200); do
      grep -q "captured $name\$" "$out/$run/stderr" 2>/dev/null && break
      kill -0 "$game" 2>/dev/null || break
      sleep 0.1
    done
    if ! grep -q "captured $name\$" "$out/$run/stderr"; then
      echo "fullscreen_x11: $run: the game never pictured $name" >&2
      cat "$out/$run/stderr" >&2
      exit 1
    fi
    # A window manager may still be moving the window: capture until the
    # window stood still across the capture.
    for _ in $(seq 20); do
      windowAt >"$out/$run/$name-window"
      sleep 0.3
      import -window root "$out/$run/$name-screen.png"
      [ "$(windowAt)" = "$(cat "$out/$run/$name-window")" ] && break
    done
    touch "$out/$run/$name-seen"
  done
  if ! wait "$game"; then
    echo "fullscreen_x11: $run: the game failed" >&2
    cat "$out/$run/stderr" >&2
    exit 1
  fi
  # The 4:3 picture fills the screen's height, centred.
  local width=${screen%x*} height=${screen#*x}
  local letterbox=$((height * 4 / 3))x$height+$(((width - height * 4 / 3) / 2))+0
  check "$run" fullscreen "$letterbox" "$full_scale"
  check "$run" windowed "$(cat "$out/$run/windowed-window")" 1
  check "$run" fullscreen_again "$letterbox" "$full_scale"
}

play bare "" 1280x720 1
play managed openbox 1280x720 1
play managed_1080 openbox 1920x1080 2
echo "e2e fullscreen_x11: passed"
