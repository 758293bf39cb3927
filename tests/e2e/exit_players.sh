#!/usr/bin/env bash
# At exit the game removes players with invalid names and writes the high
# scores; closing the window during the splash removes no one.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: exit_players.sh BINARY OUT_DIR}
out=${2:?usage: exit_players.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$root/tests/fixtures/shell
home=$out/home
rm -rf "$out"
mkdir -p "$out"

run() {  # run NAME: runs the driver text on stdin
  cat >"$out/$1.lua"
  if ! timeout 60 "$binary" --headless --step 16 --data "$data" --home "$home" --driver "$out/$1.lua" \
      >"$out/$1.stdout" 2>"$out/$1.stderr"; then
    echo "exit_players: run $1 failed" >&2
    cat "$out/$1.stderr" >&2
    exit 1
  fi
}

# Four players, three of them with invalid names; then close during the splash.
run make <<'LUA'
wait_until(function() return top_modal() == "hub" end, 60)
click_window("makeplayers")
wait_until(function() return window("usercount").text == "4" end, 10)
click_window("tosplash")
wait_until(function() return top_modal() == "FlashContainer" end, 10)
close()
LUA
[ -s "$home/common/highscores.txt" ] || { echo "exit_players: no high-score file after closing" >&2; exit 1; }
[ "$(stat -c %s "$home/common/highscores.txt")" -eq 192 ] || { echo "exit_players: high-score file is not 192 bytes" >&2; exit 1; }

# Nobody was removed by closing during the splash; a normal quit removes the
# three invalid names (empty, empty, and one starting with a space).
run keep <<'LUA'
wait_until(function() return top_modal() == "hub" end, 60)
if window("usercount").text ~= "4" then fail("players after closing on the splash: " .. window("usercount").text) end
quit()
LUA
run check <<'LUA'
wait_until(function() return top_modal() == "hub" end, 60)
if window("usercount").text ~= "1" then fail("players after a normal quit: " .. window("usercount").text) end
LUA
echo "exit_players: passed"
