#!/usr/bin/env bash
# Saves go only where they belong.
# - A game left for the main menu, then another player made (or timeless
#   mode chosen) and the game closed on the high scores: the exit save must
#   not put that game into the new player's (or the other mode's) slot, so
#   there Continue stays disabled.
# - A scene cleared, the puzzle after it skipped, the process killed on the
#   next scene's load screen: continuing, that scene's clock starts at 0, not
#   at the time the previous scene took.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: save_slots.sh BINARY OUT_DIR}
out=${2:?usage: save_slots.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"
mkdir -p "$out"
faults=0

# run HOME NAME: runs the driver text on stdin with the game's own data.
run() {
  cat >"$out/$2.lua"
  if ! E2E_OUT=$out timeout 600 "$binary" --headless --step 16 --home "$out/$1" --driver "$out/$2.lua" \
      >"$out/$2.stdout" 2>"$out/$2.stderr"; then
    echo "save_slots: run $2 failed" >&2
    cat "$out/$2.stderr" >&2
    exit 1
  fi
  grep "fault:" "$out/$2.stderr" >&2 && faults=$((faults + 1))
}

common="
local scene = dofile('$root/tests/e2e/lib/scene.lua')
local function shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end
local function check(condition, what)
  if not condition then log('fault: ' .. what) end
end
local function toMenu()
  wait_until(function()
    if top_modal() == 'FlashContainer' then click(400, 300) end
    return top_modal() == 'mainmenu'
  end, 900)
  frames(5)
end
-- From a scene in play, through its pause menu, to the main menu.
local function leaveForMenu()
  click_window('pause')
  wait_until(function() return top_modal() == 'pausemenu' end, 60)
  click_window('mainmenu')
  wait_until(function() return top_modal() == 'mainmenu' end, 120)
  frames(5)
end
local function closeOnHighScores()
  click_window('highscores')
  wait_until(function() return top_modal() == 'hiscores' end, 120)
  frames(5)
  quit()
end

-- A new game through the story to its first scene, in play.
local function newGame()
  click_window('newgame')
  wait_until(function() return top_modal() == 'storyscreen' end, 300)
  frames(40)
  click_window('skip')
  wait_until(function() return top_modal() == 'thegame' end, 300)
  scene.begin()
end
local function continueGame()
  click_window('loadgame')
  wait_until(function() return top_modal() == 'thegame' end, 300)
  scene.begin()
  return scene.state().found
end
local function choosePlayer(slot)
  click_window('changeplayer')
  click_window('button' .. slot)
  click_window('selectplayer')
  frames(5)
end
local function setTimeless(on)
  if game('timeless') ~= on then click_window('timelessmodebutton') end
  frames(2)
end
"

# Wren's game has no find, Ivy's two; Ivy's game is left in memory when Wren
# is chosen again and the game is closed on the high scores.
run slots first <<LUA
$common
scene.startNewGame({ name = 'Wren' })
scene.begin()
leaveForMenu()
click_window('changeplayer')
click_window('newplayer')
type_text('Ivy')
click_window('enterok')
click_window('close')
frames(5)
newGame()
for _ = 1, 2 do
  scene.findOne()
  frames(90)
end
leaveForMenu()
choosePlayer(0)
check(window('welcome').text == 'Wren', 'the menu greets Wren')
closeOnHighScores()
LUA

# Wren's timed game gets a find; a timeless game is started and left; the
# game is closed on the high scores in timed mode.
run slots second <<LUA
$common
toMenu()
check(continueGame() == 0, "Ivy's game went into Wren's slot")
scene.findOne()
frames(90)
leaveForMenu()
setTimeless(true)
newGame()
leaveForMenu()
setTimeless(false)
closeOnHighScores()
LUA

run slots third <<LUA
$common
toMenu()
setTimeless(false)
check(continueGame() == 1, "Wren's timeless game went into the timed slot")
LUA

# The scene cleared, Mastermind skipped, the process killed on the next load
# screen (a kill saves nothing on the way out).
cat >"$out/killed.lua" <<LUA
$common
scene.startNewGame({ name = 'Wren' })
scene.begin()
frames(180)
scene.findAll()
log('first scene took ' .. scene.state().elapsed .. ' ms')
click_window('ok')
wait_until(function()
  if top_modal() == 'help' then click_window('close') end
  return top_modal() == 'MastermindWindow' and shown('skip')
end, 900)
click_window('skip')
wait_until(function() return top_modal() == 'skipWindow' end, 60)
click_window('yes')
wait_until(function()
  return game('flow_index') == 3 and top_modal() == 'thegame' and scene.state().phase == 'waiting'
end, 900)
log('on the load screen')
while true do frames(1) end
LUA
E2E_OUT=$out "$binary" --headless --step 16 --home "$out/killed" --driver "$out/killed.lua" \
  >"$out/killed.stdout" 2>"$out/killed.stderr" &
pid=$!
for _ in $(seq 3000); do
  grep -q "on the load screen" "$out/killed.stderr" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "on the load screen" "$out/killed.stderr"; then
  kill -9 "$pid" 2>/dev/null
  echo "save_slots: the killed run never reached the load screen" >&2
  cat "$out/killed.stderr" >&2
  exit 1
fi
kill -9 "$pid"
wait "$pid" 2>/dev/null
took=$(sed -n 's/.*first scene took \([0-9]*\) ms.*/\1/p' "$out/killed.stderr")

run killed resumed <<LUA
$common
toMenu()
click_window('loadgame')
wait_until(function() return top_modal() == 'thegame' end, 300)
wait_until(function() return scene.state().phase == 'waiting' end, 900)
check(scene.state().level:find('MoonlitGreenhouse') ~= nil, 'the continued game opens the second scene')
local elapsed = scene.state().elapsed
log('continued with ' .. elapsed .. ' ms used')
check(elapsed == 0, 'the second scene starts with ' .. elapsed .. ' ms of the first one used ($took ms)')
LUA

if [ "$faults" -gt 0 ]; then
  echo "save_slots: faults in $faults run(s), see above" >&2
  exit 1
fi
echo "save_slots: passed"
