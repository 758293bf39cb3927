#!/usr/bin/env bash
# tools/check-twins.py passes a folder of true twins and fails each kind of bad
# twin: shifted by a 1x pixel, the wrong size, another picture, a twin without
# its picture, a picture without its twin.
#   twins_check.sh SOURCE_DIR
set -uo pipefail
root=${1:?usage: twins_check.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

disc() {  # disc OUT W H CX CY R: a red disc with a dark rim on transparency
  convert -size "$2x$3" xc:none -fill '#c02020' -stroke '#301010' -strokewidth "$(($6 / 8))" \
    -draw "circle $4,$5 $4,$(($5 - $6))" "$1"
}

failed=0
# case NAME EXPECTED_STATUS: checks the folder $work/NAME.
case_() {
  local name=$1 expected=$2
  "$root/tools/check-twins.py" "$work/$name" >"$work/$name.out" 2>&1
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "$name: status $status, expected $expected" >&2
    cat "$work/$name.out" >&2
    failed=1
  fi
}

mkdir -p "$work"/{good,shifted,size,other,orphan,missing}
for d in good shifted size other orphan missing; do disc "$work/$d/p.png" 40 30 20 15 10; done
disc "$work/good/p@2x.png" 80 60 40 30 20
disc "$work/shifted/p@2x.png" 80 60 42 30 20
disc "$work/size/p@2x.png" 80 62 40 31 20
convert -size 80x60 xc:'#2040c0' "$work/other/p@2x.png"
for d in orphan missing; do disc "$work/$d/p@2x.png" 80 60 40 30 20; done
disc "$work/orphan/q@2x.png" 80 60 40 30 20
disc "$work/missing/q.png" 40 30 20 15 10

case_ good 0
case_ shifted 1
case_ size 1
case_ other 1
case_ orphan 1
case_ missing 1
exit $failed
