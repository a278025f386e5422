# Sourced by the browser tests: Chromium, node and playwright-core, each test skipped (exit 77) where one
# cannot be had.
skip() { echo "SKIP: $*"; exit 77; }

# Sets `chromium` to the browser to drive, and checks node and npm.
find_browser_tools() {
  chromium=${KIVARRO_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
  [ -n "$chromium" ] && [ -x "$chromium" ] || skip "no chromium on PATH (Debian's package chromium)"
  command -v node >/dev/null || skip "no node"
  command -v npm >/dev/null || skip "no npm"
}

# playwright-core from the npm registry into WORK/npm, as the lock file pins it; installed again only when
# the lock file changes.
install_playwright() {  # WORK
  local here npm=$1/npm
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  mkdir -p "$npm"
  if ! cmp -s "$here/package-lock.json" "$npm/package-lock.json" || [ ! -d "$npm/node_modules/playwright-core" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$npm/"
    (cd "$npm" && npm ci --no-audit --no-fund --loglevel=error) >"$1/npm.log" 2>&1 ||
      { rm -f "$npm/package-lock.json"; cat "$1/npm.log"; skip "playwright-core cannot be installed"; }
  fi
}
