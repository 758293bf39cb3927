#!/usr/bin/env bash
# Renders the game's music and sound effects into OUT/<data path>.ogg,
# skipping files that are newer than their sources.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../build-args.sh"
build_args "build.sh OUTPUT_DIR" 1 "$@"
out=$1
# the Debian interpreter has python3-numpy even when another python3 is first on PATH
python=
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import numpy' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "sounds: no python3 with numpy (install python3-numpy)" >&2
  exit 1
fi
for tool in oggenc sox fluidsynth; do
  command -v "$tool" >/dev/null || { echo "sounds: $tool is missing (install vorbis-tools, sox and fluidsynth)" >&2; exit 1; }
done
# each worker on a loop holds a few hundred MB, so a big machine still runs at most six
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
PYTHONDONTWRITEBYTECODE=1 exec "$python" "$here/render.py" "$out" --jobs "$jobs"
