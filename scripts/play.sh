#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its folder (it reads everything from there).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
cd build/release/game
exec ./kivarro
