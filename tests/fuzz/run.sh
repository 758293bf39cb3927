#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build/fuzz) and runs each
# for the given time, at most JOBS (default 4) at a time:
#
#   tests/fuzz/run.sh SECONDS [TARGET...]      (all targets when none is named)
#
# With KEEP=1, the inputs of the runs that reach code the seeds, the kept
# corpus and the regression inputs do not are then added to
# tests/fuzz/corpus/TARGET/ (SECONDS 0: only that, from the last runs).
#
# A run starts from the target's seeds (the game's data and the test
# fixtures, as listed by CMake), its kept corpus and its regression inputs;
# it goes on past a finding. Findings (crash-*, timeout-*, oom-*, leak-*) land
# in build/fuzz/findings/TARGET/, logs in build/fuzz/logs/. A finding that is
# fixed is kept as tests/fuzz/regressions/TARGET/NAME, which ./test.sh replays.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?usage: tests/fuzz/run.sh SECONDS [TARGET...]}
shift
jobs=${JOBS:-4}
out=build/fuzz

CC=clang CXX=clang++ cmake -S . -B $out -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMBRAVALE_FUZZ=ON \
  -DUMBRAVALE_BENCH=OFF >/dev/null
if [ $# -eq 0 ]; then
  set -- $(basename -s .txt $out/tests/fuzz/seeds/*.txt)
fi
cmake --build $out -j6 --target "${@/#/fuzz_}"

# The targets write their scratch data folders for every input: in memory
# when possible, and in a folder of the run's own, as libFuzzer's processes
# end without cleaning up.
scratch_root=/tmp
if [ -w /dev/shm ]; then scratch_root=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_target() {
  local target=$1 seeds=$out/seeds/$1 corpus=$out/corpus/$1 findings=$out/findings/$1
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$findings" $out/logs
  while IFS= read -r file; do
    [ -n "$file" ] && cp "$file" "$seeds/$(sha1sum <"$file" | cut -c1-16)"
  done <$out/tests/fuzz/seeds/"$target".txt
  [ "$seconds" -gt 0 ] || return 0
  TMPDIR=$(mktemp -d "$scratch_root/umbravale-fuzz-$target.XXXXXX")
  export TMPDIR
  $out/tests/fuzz/fuzz_"$target" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -close_fd_mask=3 -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 -artifact_prefix="$findings/" >$out/logs/"$target".log 2>&1 || true
  rm -rf "$TMPDIR"
  local runs
  runs=$(grep -o '^#[0-9]*' $out/logs/"$target".log | tail -1 | tr -d '#')
  printf '%-14s %12s executions  %s findings\n' "$target" "${runs:-?}" "$(ls "$findings" | wc -l)"
}
keep_corpus() {
  local target=$1 kept=tests/fuzz/corpus/$1 scratch=$out/merge/$1 regressions=tests/fuzz/regressions/$1
  rm -rf "$scratch"
  mkdir -p "$scratch" "$kept"
  cp "$out/seeds/$target"/* "$scratch"/
  for file in "$kept"/* "$regressions"/*; do
    if [ -f "$file" ]; then cp "$file" "$scratch/$(sha1sum <"$file" | cut -c1-40)"; fi
  done
  local before
  before=$(ls "$scratch")
  TMPDIR=$(mktemp -d "$scratch_root/umbravale-fuzz-$target.XXXXXX")
  export TMPDIR
  $out/tests/fuzz/fuzz_"$target" -merge=1 -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 "$scratch" \
    "$out/corpus/$target" >$out/logs/"$target".merge.log 2>&1
  rm -rf "$TMPDIR"
  local added=0
  for file in $(ls "$scratch"); do
    if ! grep -qx "$file" <<<"$before"; then cp "$scratch/$file" "$kept/$file"; added=$((added + 1)); fi
  done
  printf '%-14s %5d inputs kept\n' "$target" "$added"
}
export -f run_target keep_corpus
export out seconds scratch_root
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'run_target {}'
if [ "${KEEP:-0}" = 1 ]; then
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'keep_corpus {}'
fi
