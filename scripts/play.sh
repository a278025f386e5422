#!/usr/bin/env bash
# Installs what building and running the game needs, builds only the game (no tests, benchmarks or tools)
# and starts it. Arguments go to the game. CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh game
cmake --preset play
cmake --build --preset play
# The game folder: the game, textures/, sounds/, design/ and BlankCursor.cur.
cd build/play/game
exec ./kivarro "$@"
