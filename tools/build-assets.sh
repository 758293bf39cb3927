#!/usr/bin/env bash
# Renders the pictures and sounds of assets/ into the generated data folder.
# Every asset group is a folder assets/<group>/ with an executable build.sh
# that takes the output folder and writes its files there, in the data
# folder's layout, skipping what is already up to date.
set -euo pipefail
out=${1:?usage: build-assets.sh OUTPUT_DIR}
cd "$(dirname "$0")/.."
mkdir -p "$out"
status=0
pids=()
for script in assets/*/build.sh; do
  [ -e "$script" ] || continue
  bash "$script" "$out" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit $status
