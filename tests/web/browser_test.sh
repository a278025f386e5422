#!/usr/bin/env bash
# Usage: browser_test.sh SITE HOST_GAME_FOLDER KIVARRO_REPLAY WORK NAME: runs NAME.test.js. Exit 77 (SKIP)
# when chromium, node, ImageMagick or playwright-core cannot be had; the figures measured are kept in
# WORK.figure (NAME play) or WORK-NAME.figure.
set -uo pipefail
site=$1 game=$2 replay=$3 work=$4 name=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/browser_tools.sh"

find_browser_tools
command -v convert >/dev/null || skip "no ImageMagick convert"
[ -f "$site/kivarro.wasm" ] || { echo "FAIL: $site has no kivarro.wasm"; exit 1; }

rm -rf "$work/replay" "$work/shots/$name" && mkdir -p "$work/shots/$name"
install_playwright "$work"

# The headless replay's frames of the same moments, in a copy of the game folder of their own.
cp -r "$game" "$work/replay"
rm -f "$work/replay/DebugOutput.txt"
(cd "$work/replay" && "$replay" "$here/scripts/menus.txt") >"$work/replay.log" 2>&1 ||
  { cat "$work/replay.log"; echo "FAIL: kivarro-replay failed"; exit 1; }

figures="$work-$name.figure"
[ "$name" = play ] && figures="$work.figure"
export KIVARRO_SITE="$site" KIVARRO_CHROMIUM="$chromium" KIVARRO_FRAMES="$work/replay" KIVARRO_SHOTS="$work/shots/$name"
export KIVARRO_FIGURES="$figures" NODE_PATH="$work/npm/node_modules"
node --test --test-reporter=tap "$here/$name.test.js"
