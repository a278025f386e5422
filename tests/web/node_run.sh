#!/usr/bin/env bash
# Runs the browser build's kivarro-replay.js under node. Exit 77 (SKIP) when node is missing.
command -v node >/dev/null 2>&1 || { echo "SKIP: 'node' is not installed (Debian package nodejs)"; exit 77; }
exec node "$@"
