#!/usr/bin/env bash
# One replay script played by this machine's kivarro-replay and by the ARM64 one under qemu-aarch64, each in a
# fresh folder of its own: every file either writes (frames, state dumps, the log, and the sound of the whole
# run, which is asked for at the script's last pass) must be byte for byte the same.
# Usage: replay_matches_host.sh SCRIPT WORK HOST_REPLAY HOST_GAME ARM64_REPLAY ARM64_GAME SYSROOT
set -uo pipefail
script=$1 work=$2 host_replay=$3 host_game=$4 arm_replay=$5 arm_game=$6 sysroot=$7
here=$(cd "$(dirname "$0")" && pwd)
command -v qemu-aarch64 >/dev/null || { echo "SKIP: qemu-aarch64 is missing (Debian package qemu-user)"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
# The script as written, and the sound of the whole run at its last pass: the stop's, or its last event's.
last=$(awk '$1 ~ /^[0-9]+$/ { if ($2 == "stop") stop = $1; if ($1 > last) last = $1 }
            END {print (stop ? stop : last) + 0}' "$script")
[ "$last" -gt 0 ] || fail "no pass in $script"
{ cat "$script"; echo; echo "$last audio whole-run.wav"; } >"$work/script.txt"

play() {  # play NAME GAME_FOLDER COMMAND...
  local name=$1 game=$2
  shift 2
  mkdir -p "$work/$name"
  for entry in textures sounds design BlankCursor.cur; do ln -s "$game/$entry" "$work/$name/$entry"; done
  (cd "$work/$name" && "$@" ../script.txt >../"$name".out 2>&1)
  local status=$?
  for entry in textures sounds design BlankCursor.cur; do rm "$work/$name/$entry"; done
  [ "$status" -eq 0 ] || { cat "$work/$name.out"; fail "$name: kivarro-replay exit code $status"; }
}
play host "$host_game" "$host_replay"
play arm64 "$arm_game" bash "$here/../../cmake/qemu-run.sh" "$sysroot" "$arm_replay"

host_files=$(cd "$work/host" && find . -type f | sort)
arm_files=$(cd "$work/arm64" && find . -type f | sort)
[ "$host_files" = "$arm_files" ] || fail "the two runs wrote different files: host: $host_files; arm64: $arm_files"
echo "$host_files" | grep -q '\.wav$' || fail "no sound was written"
differ=0
for file in $host_files; do
  if cmp -s "$work/host/$file" "$work/arm64/$file"; then
    echo "same: $file ($(stat -c %s "$work/host/$file") bytes)"
  else
    echo "DIFFERENT: $file"
    differ=1
  fi
done
[ "$differ" -eq 0 ] || fail "the ARM64 build played $(basename "$script") differently"
echo "PASS"
