#!/usr/bin/env bash
# Two runs of kivarro-replay on one script, each in its own copy of the game folder, write byte-identical
# frames and dumps.
# Usage: replay_repeatable_test.sh KIVARRO_REPLAY GAME_FOLDER SCRIPT WORK_FOLDER
set -uo pipefail
replay=$1 game=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
for run in first second; do
  cp -r "$game" "$work/$run"
  rm -f "$work/$run/DebugOutput.txt"
  (cd "$work/$run" && "$replay" "$script") || { echo "FAIL: the $run run ended with exit code $?"; exit 1; }
done
for file in start.json jump.bmp menu.bmp end.bmp end.json; do
  [ -s "$work/first/$file" ] || { echo "FAIL: $file was not written"; exit 1; }
  cmp "$work/first/$file" "$work/second/$file" || { echo "FAIL: $file differs between the runs"; exit 1; }
done
cmp -s "$work/first/jump.bmp" "$work/first/end.bmp" && { echo "FAIL: the frames do not change"; exit 1; }
echo "PASS"
