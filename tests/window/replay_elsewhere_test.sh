#!/usr/bin/env bash
# The replay tool started from another folder finds the game's files beside itself, and writes the shot and
# the dump its script names in the folder it was started in.
# Usage: replay_elsewhere_test.sh KIVARRO_REPLAY WORK_FOLDER
set -uo pipefail
replay=$1
work=$2
rm -rf "$work"
mkdir -p "$work/out"
cd "$work" || exit 1
printf '1 pointer 500 350\n2 button left down\n3 button left up\n12 focus lost\n12 shot out/paused.bmp\n12 dump out/paused.json\n' >script.txt
"$replay" script.txt
status=$?
fail() { echo "FAIL: $*"; exit 1; }
[ "$status" -eq 0 ] || fail "exit code $status"
[ -s out/paused.bmp ] || fail "the shot is not in the folder the tool was started in"
grep -q '"state":5' out/paused.json || fail "the dump of the pass the focus went does not show the in-game menu"
echo "PASS"
