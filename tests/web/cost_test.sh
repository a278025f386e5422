#!/usr/bin/env bash
# Usage: cost_test.sh SITE PLAIN_PAGE WORK. The browser build's cost against the plain SDL2 page of bench/web/
# (cost.test.js); prints the figures and keeps them in WORK.figure. Exit 77 (SKIP) when chromium, node or
# playwright-core cannot be had.
set -uo pipefail
site=$1 plain=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/browser_tools.sh"

find_browser_tools
[ -f "$site/kivarro.wasm" ] || { echo "FAIL: $site has no kivarro.wasm"; exit 1; }
[ -f "$plain/plain-page.wasm" ] || { echo "FAIL: $plain has no plain-page.wasm"; exit 1; }

install_playwright "$work"

export KIVARRO_SITE="$site" KIVARRO_PLAIN_PAGE="$plain" KIVARRO_CHROMIUM="$chromium"
export KIVARRO_FIGURES="$work.figure" NODE_PATH="$work/npm/node_modules"
node --test --test-reporter=tap "$here/cost.test.js"
