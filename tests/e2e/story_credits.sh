#!/usr/bin/env bash
# Runs the drivers of tests/e2e/story-credits/ on the game's own data (its
# scripts, stories, pictures and sounds) with the fixture
# tests/fixtures/story-credits/ laid over it: a short flow of stories and a
# bare menu in place of the splash and the main menu, and a one-page story
# whose caption the string table lacks.
#   story_credits.sh BINARY OUT_DIR
set -euo pipefail
binary=$(realpath "${1:?usage: story_credits.sh BINARY OUT_DIR}")
out=$(realpath -m "${2:?usage: story_credits.sh BINARY OUT_DIR}")
root=$(cd "$(dirname "$0")/../.." && pwd)
generated=$(dirname "$binary")/generated-data

data=$out/data
rm -rf "$out"
mkdir -p "$data"
# A tree of links: the generated pictures and sounds, the data folder, then
# the fixture's files in place of the game's.
cp -rs --remove-destination "$generated/." "$data/"
cp -rs --remove-destination "$root/data/." "$data/"
cp -rs --remove-destination "$root/tests/fixtures/story-credits/." "$data/"

status=0
for driver in "$root"/tests/e2e/story-credits/*.lua; do
  name=$(basename "$driver" .lua)
  mkdir -p "$out/$name/home"
  if E2E_OUT=$out/$name SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      "$binary" --headless --data "$data" --home "$out/$name/home" --step 16 --driver "$driver" \
      >"$out/$name/stdout" 2>"$out/$name/stderr"; then
    echo "e2e story_credits/$name: passed"
  else
    cat "$out/$name/stderr" >&2
    echo "e2e story_credits/$name: failed" >&2
    status=1
  fi
done
# The page without a caption string is said once, by its id.
said=$(grep -c '"uncaptionedpage1"' "$out/paging/stderr" || true)
if [ "$said" != 1 ]; then
  echo "e2e story_credits/paging: the missing caption \"uncaptionedpage1\" was reported $said times, not once" >&2
  status=1
fi
exit $status
