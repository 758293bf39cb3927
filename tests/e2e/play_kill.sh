#!/usr/bin/env bash
# Kills the real game with SIGKILL at random moments of a scripted game that
# saves often (tests/e2e/lib/kill_play.lua: finds, an option, player
# changes), KILL_ROUNDS times (300 by default), in KILL_LANES games side by
# side (3 by default), each with its own player folder. After each kill the store
# must pass SQLite's check and hold only values the game writes; the next
# start must open it without complaint (nothing repaired or moved aside),
# and a continued game must be at least as far as the last find the killed
# run reported as saved.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: play_kill.sh BINARY OUT_DIR}
out=${2:?usage: play_kill.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${KILL_ROUNDS:-300}
lanes=${KILL_LANES:-3}
seed=${KILL_SEED:-$RANDOM}
rm -rf "$out"
echo "play_kill: $rounds rounds in $lanes lanes, seed $seed"

die() { echo "play_kill lane $lane round $round: $*" >&2; [ -f "$run/run.stderr" ] && tail -20 "$run/run.stderr" >&2; exit 1; }
store() { sqlite3 "$home/prefs.sqlite3" "$@"; }
int32() {  # int32 HEX OFFSET: the little-endian signed int at that byte
  local h=${1:$(($2 * 2)):8}
  local v=$((16#${h:6:2}${h:4:2}${h:2:2}${h:0:2}))
  [ "$v" -ge 2147483648 ] && v=$((v - 4294967296))
  echo "$v"
}

# Every value must be one the game writes.
check_store() {
  [ -f "$home/prefs.sqlite3" ] || return 0
  [ "$(store "PRAGMA integrity_check")" = ok ] || die "the store fails its check"
  # Killed while the first start was making the store: nothing in it yet.
  [ "$(store "SELECT count(*) FROM sqlite_master WHERE name IN ('prefs', 'store')")" = 2 ] || return 0
  local bad
  bad=$(store "SELECT user, key, quote(value) FROM prefs WHERE NOT (
      (key = 'name' AND value IN ('Wren', 'Ash')) OR
      (key IN ('soundlevel', 'musiclevel') AND typeof(value) = 'integer' AND value BETWEEN 0 AND 1000) OR
      (key = 'curuser' AND typeof(value) = 'integer' AND value BETWEEN -1 AND 1) OR
      (key LIKE 'SavableGameData%' AND typeof(value) = 'blob' AND length(value) = 88) OR
      -- the flow screen whose hint award was paid (-1: none) and the hints it paid
      (key LIKE 'awardScreen%' AND typeof(value) = 'integer' AND value >= -1) OR
      (key LIKE 'awardHints%' AND typeof(value) = 'integer' AND value >= 0) OR
      (key NOT IN ('name', 'soundlevel', 'musiclevel', 'curuser') AND key NOT LIKE 'SavableGameData%'
       AND typeof(value) = 'integer' AND value IN (0, 1)))")
  [ -z "$bad" ] || die "values the game never writes: $bad"
  local count stored
  count=$(store "SELECT value FROM store WHERE name = 'players'")
  stored=$(store "SELECT coalesce(max(user), -1) + 1 FROM prefs WHERE user >= 0")
  [ "${count:-0}" = "$stored" ] || die "player count $count, players stored $stored"
  local record
  for record in $(store "SELECT hex(value) FROM prefs WHERE key LIKE 'SavableGameData%'"); do
    local i
    for i in $(seq 40 49); do
      case ${record:$((i * 2)):2} in 00|01) ;; *) die "found flag $i of $record" ;; esac
    done
    [ "${record:100:4}" = 0000 ] || die "padding of $record"
    local flow hints score
    flow=$(int32 "$record" 80) hints=$(int32 "$record" 76) score=$(int32 "$record" 56)
    [ "$flow" -ge -1 ] && [ "$flow" -lt 100 ] || die "flow index $flow"
    [ "$hints" -ge 0 ] && [ "$hints" -le 999 ] || die "hint count $hints"
    [ "$score" -ge 0 ] || die "score $score"
  done
}

# Waits (up to 60 s) for the running game to log a line holding the text.
wait_for() {
  local tries=0
  until grep -qF "$1" "$run/run.stderr"; do
    tries=$((tries + 1))
    [ "$tries" -lt 3000 ] && kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.02
  done
}

# "flow=F score=S found=N" as three numbers.
numbers() { sed 's/.*flow=\(-*[0-9]*\) score=\([0-9]*\) found=\([0-9]*\).*/\1 \2 \3/'; }

# lane N: its share of the rounds, on its own player folder.
lane() {
lane=$1
run=$out/lane$lane
home=$run/home
mkdir -p "$home"
RANDOM=$((seed + lane))
last_saved=""
resumed_rounds=0
for round in $(seq "$lane" "$lanes" "$rounds"); do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$binary" --headless --home "$home" \
    --step 50 --driver "$root/tests/e2e/lib/kill_play.lua" >"$run/run.stdout" 2>"$run/run.stderr" &
  pid=$!
  # A kill anywhere from the start on, in the menus (an option saved,
  # players made and chosen), as a scene opens, or after a find has been
  # saved (so that the next start has a find to continue from).
  case $((RANDOM % 4)) in
    0) delay_ms=$((RANDOM % 1500)) ;;
    1) wait_for "phase menu" || die "the menu never came"; delay_ms=$((RANDOM % 600)) ;;
    2) wait_for "resumed flow=" || die "no scene came"; delay_ms=$((RANDOM % 1200)) ;;
    3) wait_for "saved flow=" || die "no find was saved"; delay_ms=$((RANDOM % 1200)) ;;
  esac
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  [ "$status" -eq 137 ] || die "the game ended by itself (status $status)"

  grep -q "^prefs: \|corrupt\|runtime error" "$run/run.stderr" && die "the store did not open cleanly"
  resumed=$(grep -o "resumed flow=.*" "$run/run.stderr" | head -n 1)
  if [ -n "$resumed" ] && [ -n "$last_saved" ]; then
    read -r f0 s0 n0 <<<"$(echo "$last_saved" | numbers)"
    read -r f1 s1 n1 <<<"$(echo "$resumed" | numbers)"
    if [ "$f1" -lt "$f0" ] || { [ "$f1" -eq "$f0" ] && { [ "$s1" -lt "$s0" ] || [ "$n1" -lt "$n0" ]; }; }; then
      die "continued at $resumed, but $last_saved was saved"
    fi
    resumed_rounds=$((resumed_rounds + 1))
  fi
  # A new game replaces the saved one: only its own finds count from then on.
  since=$(sed -n '/phase newgame/h; /phase newgame/!H; ${x;p}' "$run/run.stderr")
  grep -q "phase newgame" <<<"$since" && last_saved=""
  saved=$(grep -o "saved flow=.*" <<<"$since" | tail -n 1)
  [ -n "$saved" ] && last_saved=$saved
  check_store
done
[ "$resumed_rounds" -gt 0 ] || { echo "play_kill lane $lane: no kill fell after a find that a later start continued" >&2; exit 1; }
echo "play_kill lane $lane: passed ($resumed_rounds continued games checked, last $last_saved)"
}

pids=()
for n in $(seq 1 "$lanes"); do
  lane "$n" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] && echo "play_kill: passed"
exit $failed
