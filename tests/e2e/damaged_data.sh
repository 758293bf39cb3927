#!/usr/bin/env bash
# The real game on copies of its data with one file damaged at a time: a
# data file that is a folder, an effect script that is a folder, a story
# count past its pictures, a splash movie time out of range, an empty or
# garbled font map, and each essential screen script broken. Each case must
# say what is wrong on stderr, naming the file, and either play on or, for a
# broken essential screen, say so on screen and exit with status 1.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: damaged_data.sh BINARY OUT_DIR}
out=${2:?usage: damaged_data.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"
mkdir -p "$out"
failed=0

# The way a player goes from the start into the first scene; each case says
# where it stops. A notice on the way is pictured and closed.
cat >"$out/drive.lua" <<'LUA'
local target = GOAL
local named = false
wait_until(function()
  local top = top_modal()
  if top == "notice" or top == target then return true end
  if top == "FlashContainer" then key("escape")
  elseif top == "nameentry" and not named then
    click_window("nameedit")
    type_text("Wren")
    click_window("enterok")
    named = true
  elseif top == "mainmenu" then click_window("newgame")
  elseif top == "storyscreen" and window("skip").visible then click_window("skip")
  end
  return false
end, 3000)
frames(2)
if top_modal() == "notice" then
  log("notice: " .. window("noticetext").text)
  screenshot("notice.png")
  click_window("noticeok")
  frames(30)
  fail("the game went on after its notice")
end
if target == "storyscreen" then log(string.format("story pages: %d", game("story").pages)) end
quit()
LUA

# check NAME GOAL STATUS TEXT [COUNT]: runs the game on $out/NAME/data laid
# over the game's data, driving it to GOAL; the exit status must be STATUS
# and stderr must hold TEXT (exactly COUNT times when given).
check() {
  local name=$1 goal=$2 status=$3 text=$4 count=${5:-}
  local dir=$out/$name
  sed "s/GOAL/\"$goal\"/" "$out/drive.lua" >"$dir/drive.lua"
  mkdir -p "$dir/home"
  E2E_OUT=$dir timeout 300 "$binary" --headless --step 16 --home "$dir/home" --driver "$dir/drive.lua" \
    --data "$dir/data" --data "$(dirname "$binary")/generated-data" --data "$root/data" \
    >"$dir/stdout" 2>"$dir/stderr"
  local got=$?
  local seen
  seen=$(grep -cF -- "$text" "$dir/stderr")
  if [ "$got" -ne "$status" ]; then
    echo "damaged_data $name: exit status $got, expected $status" >&2; cat "$dir/stderr" >&2; failed=1
  elif [ "$seen" -eq 0 ] || { [ -n "$count" ] && [ "$seen" -ne "$count" ]; }; then
    echo "damaged_data $name: stderr has \"$text\" $seen times" >&2; cat "$dir/stderr" >&2; failed=1
  else
    echo "damaged_data $name: passed"
  fi
}
data() { mkdir -p "$out/$1/data"; echo "$out/$1/data"; }

d=$(data gameflow-folder); mkdir -p "$d/gameflow.xml"
check gameflow-folder mainmenu 0 "gameflow.xml: is a folder, not a file"

# comet.lua is run with dofile by other effects; objFound.lua directly.
d=$(data effect-folder); mkdir -p "$d/ParticleEffectsLibrary/comet.lua" "$d/ParticleEffectsLibrary/objFound.lua"
check effect-folder thegame 0 "ParticleEffectsLibrary/comet.lua: is a folder, not a file"
grep -qF "ParticleEffectsLibrary/objFound.lua: script is a folder, not a file" "$out/effect-folder/stderr" ||
  { echo "damaged_data effect-folder: objFound.lua not reported" >&2; failed=1; }

d=$(data story-count); mkdir -p "$d/Story/story1"
sed 's|<Count>5</Count>|<Count>1000000000</Count>|' "$root/data/Story/story1/story.xml" >"$d/Story/story1/story.xml"
check story-count storyscreen 0 "<Count> is 1000000000 but picture Story/story1/6 does not exist" 1
grep -q "story pages: 5" "$out/story-count/stderr" || { echo "damaged_data story-count: not 5 pages" >&2; failed=1; }

d=$(data splash-time); mkdir -p "$d/Splash"
sed 's|duration="5000" lengthfrom="Splash/wd.ogg"|duration="1e20"|; s|start="300"|start="-1e30"|' \
  "$root/data/Splash/devlogo.xml" >"$d/Splash/devlogo.xml"
check splash-time nameentry 0 'duration="1e20" is not a time within a day'

d=$(data fonts-empty); : >"$d/fonts.xml"
check fonts-empty nameentry 0 "fonts.xml: no usable <font> element" 1
d=$(data fonts-garbage); printf '\x89garbage <<< not a font map' >"$d/fonts.xml"
check fonts-garbage nameentry 0 "fonts.xml: no usable <font> element" 1

for script in ${ONLY_SCRIPTS:-mainloop mainmenu entername menukit story hiddenobject}; do
  d=$(data "broken-$script"); mkdir -p "$d/HiddenObject/Script"
  printf 'return Window { this is not Lua (\n' >"$d/HiddenObject/Script/$script.lua"
  check "broken-$script" thegame 1 "is broken (see above); the game cannot show its menus" 1
done

exit $failed
