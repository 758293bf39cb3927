#!/usr/bin/env bash
# Renders the splash movies' pictures into OUT/Splash/: full-screen backdrops
# as JPEG (opaque), everything else as PNG with alpha. A picture is rendered
# again only when its SVG (or this script) is newer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../build-args.sh"
build_args "build.sh OUTPUT_DIR" 1 "$@"
out=$1
dest="$out/Splash"
mkdir -p "$dest"

render() {
  local svg=$1 name target
  name=$(basename "$svg" .svg)
  case "$name" in
    *_back) target="$dest/$name.jpg" ;;
    *) target="$dest/$name.png" ;;
  esac
  if [ -e "$target" ] && [ "$target" -nt "$svg" ] && [ "$target" -nt "$here/build.sh" ]; then
    return 0
  fi
  if [ "${target##*.}" = jpg ]; then
    local tmp="$target.tmp.png"
    rsvg-convert "$svg" -o "$tmp"
    convert "$tmp" -quality 92 "$target"
    rm -f "$tmp"
  else
    rsvg-convert "$svg" -o "$target"
  fi
}

for svg in "$here"/*.svg; do
  render "$svg"
done
