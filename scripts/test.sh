#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test: the warnings-as-errors build
# and the address/undefined-behaviour sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
for preset in ci ci-sanitize; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
done
# The readers under libFuzzer, the five targets side by side for a minute each.
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz
# The same sources against the real Windows headers: kivarro.exe, with the icons the ci build drew.
cmake --preset cross
cmake --build --preset cross -j "$(nproc)"
