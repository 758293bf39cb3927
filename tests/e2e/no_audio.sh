#!/usr/bin/env bash
# Without an audio device the game plays silently: with SDL_AUDIODRIVER set
# to a driver that does not exist, the game goes through its splash (whose
# studio cards play their jingles) to the main menu (which starts the menu
# music), says once that it has no sound, and exits with status 0.
#
# --headless always takes SDL's dummy audio driver, so the run is not
# headless; SDL's dummy video driver gives it a window without needing an
# X server.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: no_audio.sh BINARY OUT_DIR}
out=${2:?usage: no_audio.sh BINARY OUT_DIR}
rm -rf "$out"
mkdir -p "$out/home"

cat >"$out/to_menu.lua" <<'LUA'
wait_until(function() return top_modal() == "FlashContainer" end, 10)
frames(30)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 10)
type_text("Wren")
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 10)
frames(30)
screenshot("menu.png")
log("reached the main menu")
LUA

E2E_OUT=$out SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuchdriver timeout 120 "$binary" --windowed --step 16 \
  --home "$out/home" --driver "$out/to_menu.lua" >"$out/stdout" 2>"$out/stderr"
status=$?
fail() {
  echo "no_audio: $1" >&2
  cat "$out/stderr" >&2
  exit 1
}
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
grep -q "reached the main menu" "$out/stderr" || fail "the driver did not reach the main menu"
[ "$(grep -c '^audio:' "$out/stderr")" -eq 1 ] || fail "expected exactly one audio message"
grep -q '^audio: no audio device' "$out/stderr" || fail "the audio message does not say there is no device"
echo "e2e no_audio: passed"
