#!/usr/bin/env bash
# A fresh Wine prefix for this test run, made once and shared by the Wine tests (wineboot takes a while).
# Usage: wine_prefix_test.sh PREFIX. Exit 77 when Wine is missing.
set -uo pipefail
for tool in wine wineboot wineserver; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: '$tool' is not installed (bash scripts/install-deps.sh test installs it)"; exit 77; }
done
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# A server left from an earlier run of this prefix goes first.
wineserver -k 2>/dev/null
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
# No display: the prefix needs none, and Wine shows nothing while making it.
env -u DISPLAY wineboot -i >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; echo "FAIL: wineboot -i failed"; exit 1; }
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || { cat "$WINEPREFIX.log"; echo "FAIL: no prefix in $WINEPREFIX"; exit 1; }
echo "PASS: Wine prefix in $WINEPREFIX ($(wine --version))"
