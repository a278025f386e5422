#!/usr/bin/env bash
# Runs a Windows program under Wine for the cross build's tests: quiet, no dialogs, in the WINEPREFIX the
# test gives. Exit 77 (SKIP) when Wine is missing.
if ! command -v wine >/dev/null 2>&1; then
  echo "SKIP: 'wine' is not installed (bash scripts/install-deps.sh test installs it)"
  exit 77
fi
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
