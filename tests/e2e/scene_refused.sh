#!/usr/bin/env bash
# Scenes whose level cannot be played (too few objects to list, no level
# file) are reported and skipped: a new game goes on to the next screen of
# the flow, a real scene, instead of hanging or failing. Runs on the game's
# own data with tests/fixtures/scene-flow/ laid over it.
# Arguments: the program and an output folder.
set -uo pipefail
binary=$(realpath "${1:?usage: scene_refused.sh BINARY OUT_DIR}")
out=$(realpath -m "${2:?usage: scene_refused.sh BINARY OUT_DIR}")
root=$(cd "$(dirname "$0")/../.." && pwd)
generated=$(dirname "$binary")/generated-data

data=$out/data
rm -rf "$out"
mkdir -p "$data" "$out/home"
# The driver written below loads the shared helpers from its own folder.
ln -s "$root/tests/e2e/lib" "$out/lib"
cp -rs --remove-destination "$generated/." "$data/"
cp -rs --remove-destination "$root/data/." "$data/"
cp -rs --remove-destination "$root/tests/fixtures/scene-flow/." "$data/"

cat >"$out/refused.lua" <<LUA
local scene = require "lib.scene"
wait_until(function()
  if top_modal() == "FlashContainer" then click(400, 300) end
  return top_modal() == "nameentry"
end, 600)
click_window("nameedit")
type_text("Wren")
frames(2)
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
wait_until(function() return game("flow_index") == 2 and top_modal() == "thegame" end, 600)
scene.begin()
local s = scene.state()
scene.expect(s.playable and #game("listed") == 10, "the flow went on to the real scene")
LUA

if ! E2E_OUT=$out SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 200 \
    "$binary" --headless --data "$data" --home "$out/home" --step 16 --driver "$out/refused.lua" \
    >"$out/stdout" 2>"$out/stderr"; then
  cat "$out/stderr" >&2
  echo "scene_refused: failed" >&2
  exit 1
fi
for level in Broken Nowhere; do
  if ! grep -q "level file \"HiddenObject/Levels/$level/Level.xml\".*; the scene is skipped" "$out/stderr"; then
    cat "$out/stderr" >&2
    echo "scene_refused: the $level level was not reported" >&2
    exit 1
  fi
done
echo "scene_refused: passed"
