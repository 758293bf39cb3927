#!/usr/bin/env bash
# Renders the interface pictures (menus, dialogs, panels, puzzles, story pages) into the
# data folder given as $1. Pictures whose generator files did not change are skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../build-args.sh"
. "$here/../reuse-memory.sh"
build_args "build.sh OUTPUT_DIR [picture names or prefixes*]" any "$@"
out=$1
shift
# Debian's interpreter carries python3-numpy; a python3 earlier on PATH may not.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
PYTHONDONTWRITEBYTECODE=1 exec "$py" "$here/build.py" "$out" "$@"
