#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test: the warnings-as-errors build
# and the address/undefined-behaviour sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
for preset in ci ci-sanitize; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
done
