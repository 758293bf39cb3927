#!/usr/bin/env bash
# Renders the interface pictures (menus, dialogs, panels, puzzles, story pages) into the
# data folder given as $1. Pictures whose generator files did not change are skipped.
set -euo pipefail
out=${1:?usage: build.sh OUTPUT_DIR [picture names or prefixes*]}
here=$(cd "$(dirname "$0")" && pwd)
shift
# Debian's interpreter carries python3-numpy; a python3 earlier on PATH may not.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
PYTHONDONTWRITEBYTECODE=1 exec "$py" "$here/build.py" "$out" "$@"
