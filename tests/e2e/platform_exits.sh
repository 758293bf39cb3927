#!/usr/bin/env bash
# Exit statuses of the program outside a driver's normal end: a frame limit
# ends the run by itself, a refused command line exits 2 with a message, a
# driver with a Lua error exits 1, and a driver that returns, closes the
# window or quits exits 0.
# Arguments: the program and an output folder.
set -uo pipefail
binary=${1:?usage: platform_exits.sh BINARY OUT_DIR}
out=${2:?usage: platform_exits.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$root/tests/fixtures/platform
mkdir -p "$out"
failures=0

# expect STATUS STDERR_TEXT -- ARGS...: runs the program headless with ARGS.
expect() {
  local status=$1 text=$2
  shift 3
  local home=$out/home
  rm -rf "$home"
  timeout 60 "$binary" --home "$home" "$@" >"$out/stdout" 2>"$out/stderr"
  local actual=$?
  if [ "$actual" -ne "$status" ]; then
    echo "platform_exits: '$*' exited $actual, expected $status" >&2
    cat "$out/stderr" >&2
    failures=$((failures + 1))
  elif [ -n "$text" ] && ! grep -qF -- "$text" "$out/stderr"; then
    echo "platform_exits: '$*' did not say \"$text\" on stderr" >&2
    cat "$out/stderr" >&2
    failures=$((failures + 1))
  fi
}

cat >"$out/lua_error.lua" <<'LUA'
frames(2)
local missing = nil
missing.field = 1
LUA
cat >"$out/returns.lua" <<'LUA'
frames(2)
log("driver done")
LUA
cat >"$out/syntax.lua" <<'LUA'
frames(
LUA
for request in close quit; do
  cat >"$out/$request.lua" <<LUA
frames(2)
$request()
fail("the game went on after $request()")
LUA
done

expect 0 "" -- --headless --data "$data" --frames 10
expect 0 "" -- --headless --data "$data" --frames 10 --step 16
expect 2 'unknown option "--sparkle"' -- --headless --data "$data" --sparkle
expect 2 "--frames needs a positive whole number" -- --headless --data "$data" --frames many
expect 2 "is not a readable folder" -- --headless --data "$out/no-such-folder"
expect 2 "cannot read" -- --headless --data "$data" --driver "$out/no-such-driver.lua"
expect 1 "lua_error.lua:3:" -- --headless --data "$data" --step 16 --driver "$out/lua_error.lua"
expect 1 "syntax.lua" -- --headless --data "$data" --step 16 --driver "$out/syntax.lua"
expect 0 "driver done" -- --headless --data "$data" --step 16 --driver "$out/returns.lua"
expect 0 "" -- --headless --data "$data" --step 16 --driver "$out/close.lua"
expect 0 "" -- --headless --data "$data" --step 16 --driver "$out/quit.lua"
expect 0 "" -- --help

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "e2e platform_exits: passed"
