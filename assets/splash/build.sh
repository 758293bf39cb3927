#!/usr/bin/env bash
# Renders the splash movies' pictures into OUT/Splash/: full-screen backdrops
# as JPEG (opaque), everything else as PNG with alpha, each at 1x and as its
# twin at twice the width and height (<name>@2x.<ext>). A picture is rendered
# again only when the hash of its SVG and this script differs from its stamp
# (OUT/.stamps/splash/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../build-args.sh"
. "$here/../reuse-memory.sh"
build_args "build.sh OUTPUT_DIR" 1 "$@"
out=$1
dest="$out/Splash"
stamps="$out/.stamps/splash"
mkdir -p "$dest" "$stamps"
script_hash=$(sha256sum <"$here/build.sh")

# render SVG ZOOM SUFFIX: one picture at one scale, unless its stamp is current.
render() {
  local svg=$1 zoom=$2 suffix=$3 name target stamp digest
  name=$(basename "$svg" .svg)
  case "$name" in
    *_back) target="$dest/$name$suffix.jpg" ;;
    *) target="$dest/$name$suffix.png" ;;
  esac
  stamp="$stamps/$name$suffix.sha"
  digest=$( { echo "$script_hash"; cat "$svg"; } | sha256sum)
  if [ -e "$target" ] && [ -e "$stamp" ] && [ "$(cat "$stamp")" = "$digest" ]; then
    return 0
  fi
  if [ "${target##*.}" = jpg ]; then
    local tmp="$target.tmp.png"
    rsvg-convert -z "$zoom" "$svg" -o "$tmp"
    convert "$tmp" -quality 92 "$target"
    rm -f "$tmp"
  else
    rsvg-convert -z "$zoom" "$svg" -o "$target"
  fi
  echo "$digest" >"$stamp"
}

status=0
pids=()
for svg in "$here"/*.svg; do
  render "$svg" 2 @2x &
  pids+=($!)
  render "$svg" 1 "" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit $status
