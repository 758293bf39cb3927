#!/usr/bin/env bash
# A player quits in the middle of a scene with three objects found; the next
# start continues with the same ten objects listed and the three found ones
# gone. Then the saved record is damaged (an object index past the level's
# end): the scene chooses its objects afresh instead of failing.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: scene_resume.sh BINARY OUT_DIR}
out=${2:?usage: scene_resume.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
home=$out/home
rm -rf "$out"
mkdir -p "$out"
# The drivers written below load the shared helpers from their own folder.
ln -s "$root/tests/e2e/lib" "$out/lib"

run() {  # run NAME: runs the driver text on stdin with the game's own data
  cat >"$out/$1.lua"
  if ! E2E_OUT=$out timeout 200 "$binary" --headless --step 16 --home "$home" --driver "$out/$1.lua" \
      >"$out/$1.stdout" 2>"$out/$1.stderr"; then
    echo "scene_resume: run $1 failed" >&2
    cat "$out/$1.stderr" >&2
    exit 1
  fi
}

lib='local scene = require "lib.scene"'
continue='
wait_until(function()
  if top_modal() == "FlashContainer" then click(400, 300) end
  return top_modal() == "mainmenu"
end, 900)
frames(5)
click_window("loadgame")
wait_until(function() return top_modal() == "thegame" end, 300)
scene.begin()
'

run first <<LUA
$lib
scene.startNewGame()
scene.begin()
local found = {}
for _ = 1, 3 do
  found[#found + 1] = scene.findOne()
  frames(90)
end
log("chosen: " .. table.concat(scene.state().chosen, ","))
log("found: " .. table.concat(found, ","))
quit()
LUA

run second <<LUA
$lib
$continue
local s = scene.state()
scene.expect(s.resumed, "the saved choice is taken over")
log("chosen: " .. table.concat(s.chosen, ","))
local listed = {}
for _, object in ipairs(game("listed")) do listed[#listed + 1] = object.name end
log("listed: " .. table.concat(listed, ","))
scene.expect(#listed == 7 and s.found == 3, "seven objects left to find, three found")
screenshot("scene_resumed.png")
LUA

saved=$(sed -n 's/.*driver: chosen: //p' "$out/first.stderr")
resumed=$(sed -n 's/.*driver: chosen: //p' "$out/second.stderr")
found=$(sed -n 's/.*driver: found: //p' "$out/first.stderr")
listed=$(sed -n 's/.*driver: listed: //p' "$out/second.stderr")
echo "saved:   $saved (found $found)"
echo "resumed: $resumed (left $listed)"
if [ -z "$saved" ] || [ "$saved" != "$resumed" ]; then
  echo "scene_resume: the continued scene lists other objects" >&2
  exit 1
fi
IFS=, read -ra names <<<"$found"
for name in "${names[@]}"; do
  if [[ ",$listed," == *",$name,"* ]]; then
    echo "scene_resume: \"$name\" was found before the quit but is listed again" >&2
    exit 1
  fi
done

# Damage the record: its first object index now lies past the level's end.
python3 - "$home/prefs.sqlite3" <<'PY'
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
key, record = db.execute("SELECT key, value FROM prefs WHERE key LIKE 'SavableGameData%'").fetchone()
record = struct.pack('<i', 999) + record[4:]
db.execute("UPDATE prefs SET value = ? WHERE key = ?", (record, key))
db.commit()
PY

run third <<LUA
$lib
$continue
local s = scene.state()
scene.expect(not s.resumed and s.found == 0 and #game("listed") == 10, "a damaged choice is drawn afresh")
LUA
if ! grep -q "do not belong" "$out/third.stderr"; then
  echo "scene_resume: the damaged record was not reported" >&2
  exit 1
fi
echo "scene_resume: passed"
