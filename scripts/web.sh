#!/usr/bin/env bash
# Builds the browser build (the web preset: build/web/site) and serves it on 127.0.0.1, printing the address
# to open. Arguments go to the server: a port number, or none for any free port.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh web
cmake --preset web
cmake --build --preset web
exec node scripts/serve-web.js build/web/site "$@"
