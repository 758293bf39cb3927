#!/usr/bin/env bash
# The real game on damaged preference stores: a player count that is huge,
# missing or not a number; names stored as a number or as bytes; a store
# whose header forbids writing; no store that can be written at all; a saved
# game whose score and clock are at the largest int. Players and saved games
# must survive, the count must be repaired from the players stored, and a
# new player must never take a stored player's place.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: damaged_store.sh BINARY OUT_DIR}
out=${2:?usage: damaged_store.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"
mkdir -p "$out"
failed=0
fail() { echo "damaged_store $case: $*" >&2; failed=1; }

# run NAME: the driver text on stdin, with the game's own data and the home
# of the current case; the exit status must be 0.
run() {
  cat >"$out/$case/$1.lua"
  if ! E2E_OUT=$out/$case timeout 120 "$binary" --headless --step 16 --home "$out/$case/home" \
      --driver "$out/$case/$1.lua" >"$out/$case/$1.stdout" 2>"$out/$case/$1.stderr"; then
    fail "run $1 failed"
    cat "$out/$case/$1.stderr" >&2
  fi
}
store() { sqlite3 "$out/$case/home/prefs.sqlite3" "$@"; }
# A store as the game lays it out, with two players; Wren holds a saved game.
make_store() {
  mkdir -p "$out/$case/home"
  store "CREATE TABLE prefs(user INTEGER NOT NULL, key TEXT NOT NULL, value, PRIMARY KEY (user, key)) WITHOUT ROWID;
         CREATE TABLE store(name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);
         INSERT INTO prefs VALUES(-1, 'curuser', 0), (0, 'name', 'Wren'), (1, 'name', 'Ash'),
                                 (0, 'SavableGameData', zeroblob(88)), (1, 'soundlevel', 500);
         INSERT INTO store VALUES('players', 2);"
}
start_case() { case=$1; mkdir -p "$out/$case"; }
pass() { [ "$failed" -eq 0 ] && echo "damaged_store $case: passed"; }

leave_splash='
function toMenu(target)
  wait_until(function()
    if top_modal() == "FlashContainer" then key("escape") end
    return top_modal() == target
  end, 600)
  frames(2)
end
function names()
  local list = {}
  for _, name in ipairs(game("players")) do list[#list + 1] = name end
  return table.concat(list, ",")
end
'

# A damaged count: the game starts at once, lists the two players, and a
# new player goes after them.
for count in 1000000 missing "'many'"; do
  start_case "count-$(echo "$count" | tr -dc 'a-z0-9')"
  make_store
  if [ "$count" = missing ]; then store "DELETE FROM store"; else store "UPDATE store SET value = $count"; fi
  run play <<LUA
$leave_splash
toMenu("mainmenu")
if names() ~= "Wren,Ash" then fail("players at the start: " .. names()) end
click_window("changeplayer")
click_window("newplayer")
type_text("Fern")
click_window("enterok")
if names() ~= "Wren,Ash,Fern" then fail("players after a new one: " .. names()) end
click_window("selectplayer")
quit()
LUA
  grep -qF "the player count" "$out/$case/play.stderr" || fail "the repair is not reported"
  [ "$(store "SELECT value FROM store WHERE name = 'players'")" = 3 ] || fail "count after the run: $(store "SELECT value FROM store")"
  [ "$(store "SELECT group_concat(value) FROM (SELECT value FROM prefs WHERE key = 'name' ORDER BY user)")" = "Wren,Ash,Fern" ] ||
    fail "names after the run"
  [ "$(store "SELECT count(*) FROM prefs WHERE user = 0 AND key = 'SavableGameData'")" = 1 ] || fail "Wren's saved game is gone"
  pass
done

# Names that are not text are read as text; nobody who holds a saved game is
# deleted at exit, while an empty name without one still goes.
start_case names-not-text
make_store
store "UPDATE prefs SET value = 42 WHERE user = 0 AND key = 'name';
       UPDATE prefs SET value = X'416C' WHERE user = 1 AND key = 'name';
       INSERT INTO prefs VALUES(1, 'SavableGameData_timeless', zeroblob(88)), (2, 'name', ''), (3, 'name', 'Bo');
       UPDATE store SET value = 4"
run play <<LUA
$leave_splash
toMenu("mainmenu")
if names() ~= "42,Al,,Bo" then fail("players: " .. names()) end
quit()
LUA
[ "$(store "SELECT group_concat(value) FROM (SELECT CAST(value AS TEXT) AS value FROM prefs WHERE key = 'name' ORDER BY user)")" = "42,Al,Bo" ] ||
  fail "names after exit: $(store "SELECT user, quote(value) FROM prefs WHERE key = 'name'")"
[ "$(store "SELECT count(*) FROM prefs WHERE key LIKE 'SavableGameData%'")" = 2 ] || fail "a saved game was deleted"
pass

# A header that forbids writing: the store is moved aside and a fresh one
# takes the new player.
start_case write-version
make_store
printf '\x06' | dd of="$out/$case/home/prefs.sqlite3" bs=1 seek=18 conv=notrunc status=none
run play <<LUA
$leave_splash
toMenu("nameentry")
type_text("Fern")
click_window("enterok")
toMenu("mainmenu")
quit()
LUA
grep -qF "cannot be written" "$out/$case/play.stderr" || fail "the refused write is not reported"
ls "$out/$case/home/" | grep -q "prefs.sqlite3.corrupt-" || fail "the old store was not kept aside"
[ "$(store "SELECT value FROM prefs WHERE user = 0 AND key = 'name'")" = Fern ] || fail "the fresh store did not keep the player"
pass

# No store can be written: the player is told once, and plays on.
start_case no-store
mkdir -p "$out/$case/home/prefs.sqlite3"
run play <<LUA
$leave_splash
if top_modal() ~= "notice" then fail("no notice, but " .. tostring(top_modal())) end
frames(2)
screenshot("notice.png")
log("notice: " .. window("noticetext").text)
click_window("noticeok")
toMenu("nameentry")
type_text("Fern")
click_window("enterok")
toMenu("mainmenu")
quit()
LUA
grep -qF "notice: Your progress cannot be saved" "$out/$case/play.stderr" || fail "the notice does not say progress is lost"
grep -qF "kept in memory" "$out/$case/play.stderr" || fail "stderr does not say the store is in memory"
pass

# A saved game with its score and level clock at the largest int: the game
# continues it and finds an object without overflowing.
start_case record-at-int-max
run save <<LUA
local scene = dofile("$root/tests/e2e/lib/scene.lua")
scene.startNewGame()
scene.begin()
scene.findOne()
frames(90)
quit()
LUA
record=$(store "SELECT hex(value) FROM prefs WHERE user = 0 AND key = 'SavableGameData'")
[ "${#record}" -eq 176 ] || fail "no saved game to damage: $record"
# damage HEX8 HEX8: the level clock (byte 52) and the score (byte 56).
damage() { store "UPDATE prefs SET value = X'${record:0:104}$1$2${record:120}' WHERE user = 0 AND key = 'SavableGameData'"; }
continue_game="
local scene = dofile('$root/tests/e2e/lib/scene.lua')
$leave_splash
toMenu('mainmenu')
click_window('loadgame')
wait_until(function() return top_modal() == 'thegame' end, 300)
"
damage "${record:104:8}" FFFFFF7F
run score <<LUA
$continue_game
scene.begin()
scene.findOne()
frames(90)
log(string.format('resumed score=%d', game('score')))
if game('score') < 0 or game('score') > 1000000000 then fail('score out of range: ' .. game('score')) end
quit()
LUA
grep -q "resumed score=" "$out/$case/score.stderr" || fail "the saved game did not continue"
# A clock past the level's time: the time is up at once, and the game goes on.
damage FFFFFF7F "${record:112:8}"
run clock <<LUA
$continue_game
frames(300)
log('after the clock: ' .. tostring(top_modal()))
quit()
LUA
grep -q "after the clock: " "$out/$case/clock.stderr" || fail "the game did not run on"
[ "$(store "SELECT length(value) FROM prefs WHERE key = 'SavableGameData'")" = 88 ] || fail "the record is not 88 bytes"
pass

exit $failed
