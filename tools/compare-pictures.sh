#!/usr/bin/env bash
# Compares two pictures with a tolerance: a pixel counts as different when a
# channel is off by more than 10% (renderers round edges and blend a little
# differently), and the pictures agree when at most MAX_PIXELS pixels
# differ. Prints the count of differing pixels and writes a picture of where
# they are to DIFFERENCE.png. Exit status: 0 when they agree, 1 when more
# pixels differ, 2 when they cannot be compared (a file missing or
# unreadable, the sizes differ).
# Arguments: EXPECTED.png ACTUAL.png DIFFERENCE.png MAX_PIXELS
set -uo pipefail
usage="usage: compare-pictures.sh EXPECTED.png ACTUAL.png DIFFERENCE.png MAX_PIXELS"
expected=${1:?$usage}
actual=${2:?$usage}
difference=${3:?$usage}
max_pixels=${4:?$usage}

# compare prints the count of pixels that differ by more than the fuzz.
differing=$(compare -metric AE -fuzz 10% "$expected" "$actual" "$difference" 2>&1 >/dev/null)
if ! [[ $differing =~ ^[0-9.e+]+$ ]]; then
  echo "compare-pictures: cannot compare $expected and $actual: $differing" >&2
  exit 2
fi
differing=$(printf '%.0f' "$differing")
echo "$differing"
[ "$differing" -le "$max_pixels" ]
