#!/usr/bin/env bash
# Measures every built hidden-object room against the fairness rules (enough
# candidates and props, objects toned to the room, partly covered, each with a
# look-alike decoy, none too small) and fails naming the broken rules.
#   check-scene-art.sh GENERATED_DATA_DIR REPORT_DIR
# The reports and contact sheets stay in REPORT_DIR to be looked at.
set -uo pipefail
out=${1:?usage: check-scene-art.sh GENERATED_DATA_DIR REPORT_DIR}
reports=${2:?usage: check-scene-art.sh GENERATED_DATA_DIR REPORT_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
rooms=0
for script in "$root"/assets/scenes/*.py; do
  rooms=$((rooms + 1))
  /usr/bin/python3 "$script" "$out" --check "$reports" --skip-render --strict || status=1
done
[ "$rooms" -gt 0 ] || { echo "check-scene-art: no rooms in assets/scenes" >&2; exit 1; }
exit $status
