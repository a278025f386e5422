#!/usr/bin/env bash
# The game's command line, before any window: -h prints what --help prints, and an option it does not know
# gets one line on stderr naming it and pointing at --help, nothing on stdout, and exit code 2.
# Usage: command_line_test.sh KIVARRO_BINARY WORK_FOLDER
set -uo pipefail
binary=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

long=$(timeout 60 "$binary" --help 2>&1) || fail "--help: exit code $?"
short=$(timeout 60 "$binary" -h 2>&1) || fail "-h: exit code $?"
[ "$short" = "$long" ] || fail "-h does not print what --help prints: $short"
for key in Home End Shift+C Tab Return Gamepad; do
  grep -q "$key" <<<"$long" || fail "--help does not name $key: $long"
done

for option in --bogus -x --full; do
  timeout 60 "$binary" "$option" >out.txt 2>err.txt
  status=$?
  [ "$status" -eq 2 ] || fail "$option: exit code $status, expected 2"
  [ -s out.txt ] && fail "$option: something on stdout: $(cat out.txt)"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$option: not one line on stderr: $(cat err.txt)"
  grep -q -- "$option" err.txt || fail "$option: the line does not name it: $(cat err.txt)"
  grep -q -- "--help" err.txt || fail "$option: the line does not point at --help: $(cat err.txt)"
done
echo "PASS"
