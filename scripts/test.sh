#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test: the Windows build under Wine, the
# ARM64 build under qemu-aarch64, the browser build in Chromium, the warnings-as-errors build, the
# address/undefined-behaviour sanitizer build and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
# The Windows build first, so that it shows it needs no other build: kivarro.exe and its zip, with the
# pictures of a host build of its own, tested under Wine.
cmake --preset cross
cmake --build --preset cross -j "$(nproc)"
ctest --preset cross
if [ -f build/cross/tests/wine/frames.figure ]; then
  echo "The Windows frames against the Linux ones:"
  cat build/cross/tests/wine/frames.figure
fi
# The ARM64 build, cross-compiled against Debian's arm64 packages unpacked into its build folder: its unit and
# in-process suites under qemu-aarch64, every replay script against the host build's bytes, and its .deb.
cmake --preset arm64
cmake --build --preset arm64 -j "$(nproc)"
ctest --preset arm64
# The browser build, played in Chromium against the headless replay's frames. Its SDL2, SDL2_ttf and freetype
# are built once and then kept in the user's cache folder.
cmake --preset web
cmake --build --preset web -j "$(nproc)"
ctest --preset web
if compgen -G "build/web/tests/web/work*.figure" >/dev/null; then
  echo "The browser build's figures:"
  cat build/web/tests/web/work*.figure
fi
for preset in ci ci-sanitize; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
done
# The readers under libFuzzer, the six targets side by side for a minute each.
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz
