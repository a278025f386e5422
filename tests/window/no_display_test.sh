#!/usr/bin/env bash
# Without a display the game says so, and how to run it under Xvfb, instead of failing obscurely.
# Usage: no_display_test.sh KIVARRO_BINARY WORK_FOLDER
set -uo pipefail
mkdir -p "$2"
cd "$2" || exit 1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 \
  timeout 60 "$1" 2>&1)
status=$?
echo "$output"
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "FAIL: exit code $status, expected a failure"; exit 1; }
grep -q "no display" <<<"$output" || { echo "FAIL: the output does not say there is no display"; exit 1; }
grep -q "xvfb-run" <<<"$output" || { echo "FAIL: the output does not say how to run under Xvfb"; exit 1; }
echo "PASS"
