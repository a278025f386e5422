#!/usr/bin/env bash
# kivarro-replay on a script with an unknown line: exit code 2, the line named, nothing run or written.
# Usage: replay_rejects_test.sh KIVARRO_REPLAY SCRIPT WORK_FOLDER
set -uo pipefail
rm -rf "$3" && mkdir -p "$3" && cd "$3" || exit 1
output=$("$1" "$2" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 2 ] || { echo "FAIL: exit code $status, expected 2"; exit 1; }
grep -q "unknown-line.txt:4: unknown event \"jump\"" <<<"$output" || { echo "FAIL: line 4 is not named"; exit 1; }
[ ! -e must-not-exist.bmp ] && [ ! -e DebugOutput.txt ] || { echo "FAIL: the game ran"; exit 1; }
echo "PASS"
