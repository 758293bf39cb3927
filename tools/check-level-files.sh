#!/usr/bin/env bash
# The level files in data/ must be what their generators in assets/ write:
# every scene script writes its Level.xml and objectNameList.xml into a
# temporary folder, and each must equal the committed file byte for byte.
# Names every file that drifted, its generator, and the start of the
# difference. Optional argument: the folder to write into (default: a
# temporary one, removed afterwards).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Debian's interpreter: it is the one with the cairo and numpy modules.
py=/usr/bin/python3
out=${1:-}
if [ -z "$out" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
else
  rm -rf "$out"
  mkdir -p "$out"
fi

status=0 written=0
for script in "$root"/assets/scenes/*.py; do
  name=$(basename "$script" .py)
  generator=${script#"$root"/}
  if ! "$py" "$script" --data "$out/$name" >"$out/$name.log" 2>&1; then
    echo "check-level-files: $generator --data failed:" >&2
    cat "$out/$name.log" >&2
    status=1
    continue
  fi
  while IFS= read -r file; do
    written=$((written + 1))
    committed=$root/data/$file
    if [ ! -e "$committed" ]; then
      echo "check-level-files: data/$file is missing; $generator writes it" >&2
      status=1
    elif ! cmp -s "$out/$name/$file" "$committed"; then
      echo "check-level-files: data/$file differs from what $generator writes:" >&2
      diff -u "$committed" "$out/$name/$file" | head -n 20 >&2
      status=1
    fi
  done < <(cd "$out/$name" && find . -type f | sed 's|^\./||' | sort)
done

if [ "$written" -eq 0 ]; then
  echo "check-level-files: the generators wrote no level files" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "check-level-files: regenerate a scene's files with $py assets/scenes/<scene>.py --data data" >&2
  exit 1
fi
echo "check-level-files: $written level files in data/ match their generators"
