#!/usr/bin/env bash
# Runs one driver script against the real program, headless, with a fresh
# player folder. The script's leading comment lines set the run:
#   -- data: tests/fixtures/NAME     game data folder (default: the game's own);
#                                    "tests/fixtures/NAME +game" lays the fixture
#                                    over the game's own data
#   -- args: --step 10               extra options (default: --step 16)
#   -- env: LC_ALL=fr_FR.UTF-8       environment settings of the run
#   -- expect: 1                     exit status (default 0)
#   -- expect-stderr: some text      text that stderr must contain (may
#                                    repeat: each must appear)
#   -- expect-stdout: some text      a line stdout must contain (may repeat:
#                                    each must appear, in this order)
# Screenshots go to $E2E_OUT (the third argument), one folder per script.
# E2E_EXTRA_ARGS, when set, adds options after the script's own (a whole
# driver run at --scale 2, say).
set -uo pipefail
binary=${1:?usage: run-e2e.sh BINARY DRIVER.lua [OUT_DIR]}
driver=${2:?usage: run-e2e.sh BINARY DRIVER.lua [OUT_DIR]}
root=$(cd "$(dirname "$0")/.." && pwd)
name=$(basename "$driver" .lua)
out=${3:-/tmp/umbravale-e2e}/$name
mkdir -p "$out"

header() { sed -n "s/^-- $1: *//p" "$driver" | head -n 1; }
data=$(header data)
args=$(header args)
runenv=$(header env)
expect=$(header expect)
: "${expect:=0}"
: "${args:=--step 16}"

home=$out/home
rm -rf "$home"
mkdir -p "$home"

cmd=("$binary" --headless --home "$home" --driver "$driver")
case "$data" in
  "") ;;
  *" +game")
    # The fixture first, then the game's data as a build from this tree finds it.
    cmd+=(--data "$root/${data% +game}" --data "$(dirname "$binary")/generated-data" --data "$root/data") ;;
  *) cmd+=(--data "$root/$data") ;;
esac
# shellcheck disable=SC2206
cmd+=($args ${E2E_EXTRA_ARGS:-})

# The language comes from the script (its env line) or settings.xml, never from the machine.
unset LC_ALL LC_MESSAGES LANG
export E2E_OUT=$out SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# shellcheck disable=SC2086
env $runenv "${cmd[@]}" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stderr" >&2
if [ "$status" -ne "$expect" ]; then
  echo "e2e $name: exit status $status, expected $expect" >&2
  exit 1
fi
while IFS= read -r wanted; do
  [ -n "$wanted" ] || continue
  if ! grep -qF -- "$wanted" "$out/stderr"; then
    echo "e2e $name: stderr lacks \"$wanted\"" >&2
    exit 1
  fi
done < <(sed -n 's/^-- expect-stderr: *//p' "$driver")
# Each expected stdout text must come after the previous one.
remaining=$(cat "$out/stdout")
while IFS= read -r wanted; do
  [ -n "$wanted" ] || continue
  case "$remaining" in
    *"$wanted"*) remaining=${remaining#*"$wanted"} ;;
    *) echo "e2e $name: stdout lacks \"$wanted\" (in order)" >&2; cat "$out/stdout" >&2; exit 1 ;;
  esac
done < <(sed -n 's/^-- expect-stdout: *//p' "$driver")
echo "e2e $name: passed"
