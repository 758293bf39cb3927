#!/usr/bin/env bash
# A player starts a new game, finds objects in the first scene and quits; the
# next start continues from the main menu and lands on the same scene with
# the same score and hint count; there, losing the focus pauses the scene and
# Escape resumes it.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: resume.sh BINARY OUT_DIR}
out=${2:?usage: resume.sh BINARY OUT_DIR}
home=$out/home
rm -rf "$out"
mkdir -p "$out"

run() {  # run NAME: runs the driver text on stdin with the game's own data
  cat >"$out/$1.lua"
  if ! timeout 120 "$binary" --headless --step 16 --home "$home" --driver "$out/$1.lua" \
      >"$out/$1.stdout" 2>"$out/$1.stderr"; then
    echo "resume: run $1 failed" >&2
    cat "$out/$1.stderr" >&2
    exit 1
  fi
}

# Shared steps: leave the splash, wait for the scene to load and play (closing
# its help dialogs), report its state.
common='
function leaveSplash(target)
  wait_until(function()
    if top_modal() == "FlashContainer" then click(400, 300) end
    return top_modal() == target
  end, 900)
end
function waitForLoad()
  wait_until(function() local s = game("scene_state"); return s and s.phase == "waiting" end, 900)
  click(400, 300)
  waitForPlay()
end
function waitForPlay()
  wait_until(function()
    for _, dialog in ipairs({"help", "bonusForcedHelp", "penaltyForcedHelp"}) do
      if top_modal() == dialog then click(400, 388) click(400, 448) end
    end
    local s = game("scene_state")
    return top_modal() == "thegame" and s.phase == "playing" and not s.overlay
  end, 900)
end
function report(label)
  log(string.format("%s: screen=%s flow=%d score=%d hints=%d found=%d", label, top_modal(),
      game("flow_index"), game("score"), game("hints"), #game("scene_state").found_names))
end
'

run first <<LUA
$common
leaveSplash("nameentry")
click_window("nameedit")
type_text("Wren")
frames(2)
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 300)
click_window("newgame")
wait_until(function() return top_modal() == "storyscreen" end, 300)
frames(40)
click_window("skip")
wait_until(function() return top_modal() == "thegame" end, 300)
waitForLoad()
for _ = 1, 2 do
  local listed = game("listed")
  click(listed[1].x, listed[1].y)
  frames(90)
  waitForPlay()
end
report("saved")
quit()
LUA

run second <<LUA
$common
leaveSplash("mainmenu")
frames(5)
click_window("loadgame")
wait_until(function() return top_modal() == "thegame" end, 300)
waitForLoad()
report("resumed")
-- Losing the focus during play pauses the scene; Escape resumes it.
focus(false)
wait_until(function() return top_modal() == "pausemenu" end, 120)
focus(true)
frames(30)
key("escape")
wait_until(function() return top_modal() == "thegame" end, 120)
frames(60)
if top_modal() ~= "thegame" then fail("Escape reopened " .. tostring(top_modal())) end
LUA

saved=$(sed -n 's/.*saved: //p' "$out/first.stderr")
resumed=$(sed -n 's/.*resumed: //p' "$out/second.stderr")
echo "saved:   $saved"
echo "resumed: $resumed"
if [ -z "$saved" ] || [ "$saved" != "$resumed" ]; then
  echo "resume: the continued game differs from the saved one" >&2
  exit 1
fi
echo "resume: passed"
