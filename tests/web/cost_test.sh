#!/usr/bin/env bash
# Usage: cost_test.sh SITE PLAIN_PAGE WORK. The browser build's cost against the plain SDL2 page of bench/web/
# (cost.test.js); prints the figures and keeps them in WORK.figure. Exit 77 (SKIP) when chromium, node or
# playwright-core cannot be had.
set -uo pipefail
site=$1 plain=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }

chromium=${KIVARRO_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$chromium" ] && [ -x "$chromium" ] || skip "no chromium on PATH (Debian's package chromium)"
command -v node >/dev/null || skip "no node"
command -v npm >/dev/null || skip "no npm"
[ -f "$site/kivarro.wasm" ] || { echo "FAIL: $site has no kivarro.wasm"; exit 1; }
[ -f "$plain/plain-page.wasm" ] || { echo "FAIL: $plain has no plain-page.wasm"; exit 1; }

mkdir -p "$work/npm"
# playwright-core from the npm registry, as the lock file pins it; installed again only when it changes.
if ! cmp -s "$here/package-lock.json" "$work/npm/package-lock.json" || [ ! -d "$work/npm/node_modules/playwright-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$work/npm/"
  (cd "$work/npm" && npm ci --no-audit --no-fund --loglevel=error) >"$work/npm.log" 2>&1 ||
    { rm -f "$work/npm/package-lock.json"; cat "$work/npm.log"; skip "playwright-core cannot be installed"; }
fi

export KIVARRO_SITE="$site" KIVARRO_PLAIN_PAGE="$plain" KIVARRO_CHROMIUM="$chromium"
export KIVARRO_FIGURES="$work.figure" NODE_PATH="$work/npm/node_modules"
node --test --test-reporter=tap "$here/cost.test.js"
