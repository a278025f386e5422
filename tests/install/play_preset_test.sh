#!/usr/bin/env bash
# The play command's configuration builds the game alone: no test, benchmark or fuzzing target exists in it.
# Usage: play_preset_test.sh SOURCE_FOLDER WORK_FOLDER
set -uo pipefail
source=$1 work=$2
rm -rf "$work"
(cd "$source" && cmake --preset play -B "$work" >/dev/null) || { echo "FAIL: cmake --preset play"; exit 1; }
targets=$(ninja -C "$work" -t targets all) || { echo "FAIL: ninja -t targets"; exit 1; }
unwanted=$(grep -E "^(tests|bench|tools/assetgen/tests)/|gtest|benchmark|fuzz" <<<"$targets" | cut -d: -f1)
rm -rf "$work"
[ -z "$unwanted" ] || { echo "FAIL: the play configuration holds test targets:"; echo "$unwanted" | head -20; exit 1; }
grep -q "^game/kivarro:" <<<"$targets" || { echo "FAIL: no game/kivarro target"; exit 1; }
echo "PASS"
