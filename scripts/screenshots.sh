#!/usr/bin/env bash
# Makes the README's screenshots with the replay tool (headless, no display needed) into docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cmake --preset release
cmake --build --preset release -j "$(nproc)"
cd build/release/game
./kivarro-replay "$root/tools/replay/scripts/readme-screenshots.txt"
for name in main-menu level; do
  convert "$name.bmp" "$root/docs/screenshots/$name.png"
  rm -f "$name.bmp"
done
echo "Written: docs/screenshots/main-menu.png docs/screenshots/level.png"
