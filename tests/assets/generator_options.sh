#!/usr/bin/env bash
# Every asset generator (each assets/<group>/build.sh and every Python
# script under assets/ that runs as a program) refuses an option it does not
# know with its usage and a failing status, and answers --help with its usage
# and status 0; neither writes anything (they once took the option for the
# output folder and wrote into a folder named after it).
#   generator_options.sh SOURCE_DIR
set -uo pipefail
root=$(realpath "${1:?usage: generator_options.sh SOURCE_DIR}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

generators=()
for script in "$root"/assets/*/build.sh; do generators+=("$script"); done
while IFS= read -r script; do generators+=("$script"); done \
  < <(grep -rl --include='*.py' '^if __name__ == "__main__":' "$root/assets" | sort)
[ "${#generators[@]}" -gt 0 ] || { echo "no generators found under $root/assets" >&2; exit 1; }

run() {  # run SCRIPT ARG: runs the generator in an empty folder of its own
  local script=$1 arg=$2
  rm -rf "$work/cwd"
  mkdir "$work/cwd"
  case "$script" in
    *.sh) (cd "$work/cwd" && bash "$script" "$arg") ;;
    *) (cd "$work/cwd" && PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$script" "$arg") ;;
  esac >"$work/stdout" 2>"$work/stderr"
}

failed=0
problem() { echo "${1#"$root"/}: $2" >&2; failed=1; }
for script in "${generators[@]}"; do
  run "$script" --bogus
  status=$?
  [ "$status" -ne 0 ] || problem "$script" "--bogus exits 0"
  grep -qi usage "$work/stderr" || problem "$script" "--bogus prints no usage on stderr"
  [ -z "$(ls -A "$work/cwd")" ] || problem "$script" "--bogus wrote $(ls -A "$work/cwd")"

  run "$script" --help
  status=$?
  [ "$status" -eq 0 ] || problem "$script" "--help exits $status"
  grep -qi usage "$work/stdout" || problem "$script" "--help prints no usage"
  [ -z "$(ls -A "$work/cwd")" ] || problem "$script" "--help wrote $(ls -A "$work/cwd")"
done
[ "$failed" -eq 0 ] && echo "${#generators[@]} generators refuse unknown options"
exit $failed
