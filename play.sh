#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DUMBRAVALE_TESTS=OFF -DUMBRAVALE_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/umbravale "$@"
