#!/usr/bin/env bash
# Writes new reference pictures for the screenshot comparison on purpose:
# runs tests/screens/screens.lua headless and puts its pictures into
# tests/fixtures/screens/ in place of the old ones (a screen that left the
# driver's table loses its reference). Look at every picture before
# committing it.
# Argument: the program (default: build/dev/umbravale).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/dev/umbravale}
references=$root/tests/fixtures/screens
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! "$root/tools/run-e2e.sh" "$binary" "$root/tests/screens/screens.lua" "$out" >"$out/run.log" 2>&1; then
  cat "$out/run.log" >&2
  echo "update-screenshots: the driver run failed; the references are unchanged" >&2
  exit 1
fi
mkdir -p "$references"
rm -f "$references"/*.png
cp "$out"/screens/*.png "$references"/
echo "update-screenshots: wrote $(ls "$references"/*.png | wc -l) references into tests/fixtures/screens/"
