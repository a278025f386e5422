#!/usr/bin/env bash
# One replay script played by this machine's kivarro-replay and by another build's, each in a fresh folder
# of its own: every file either writes (frames, state dumps, the log, and the sound of the whole run, which is
# asked for at the script's last pass) must be byte for byte the same.
# Usage: replay_matches_host.sh SCRIPT WORK HOST_REPLAY HOST_GAME NAME GAME COMMAND...
#   NAME names the other build, GAME is its game folder and COMMAND runs its kivarro-replay (through an
#   emulator or node); a COMMAND that exits 77 (its tool missing) makes the test SKIP.
#   KIVARRO_DUMPS_MATCH, where set, is a command HOST.json OTHER.json that accepts two state dumps that differ
#   only as that build is meant to differ (the browser's Options screen); every other file stays byte for
#   byte.
set -uo pipefail
script=$1 work=$2 host_replay=$3 host_game=$4 name=$5 game=$6
shift 6
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
# The script as written, and the sound of the whole run at its last pass: the stop's, or its last event's.
last=$(awk '$1 ~ /^[0-9]+$/ { if ($2 == "stop") stop = $1; if ($1 > last) last = $1 }
            END {print (stop ? stop : last) + 0}' "$script")
[ "$last" -gt 0 ] || fail "no pass in $script"
{ cat "$script"; echo; echo "$last audio whole-run.wav"; } >"$work/script.txt"

play() {  # play FOLDER GAME_FOLDER COMMAND...
  local folder=$1 from=$2
  shift 2
  mkdir -p "$work/$folder"
  for entry in textures sounds design BlankCursor.cur; do ln -s "$from/$entry" "$work/$folder/$entry"; done
  (cd "$work/$folder" && "$@" ../script.txt >../"$folder".out 2>&1)
  local status=$?
  for entry in textures sounds design BlankCursor.cur; do rm "$work/$folder/$entry"; done
  if [ "$status" -eq 77 ]; then
    cat "$work/$folder.out"
    exit 77
  fi
  [ "$status" -eq 0 ] || { cat "$work/$folder.out"; fail "$folder: kivarro-replay exit code $status"; }
}
play host "$host_game" "$host_replay"
play "$name" "$game" "$@"

host_files=$(cd "$work/host" && find . -type f | sort)
other_files=$(cd "$work/$name" && find . -type f | sort)
[ "$host_files" = "$other_files" ] || fail "the two runs wrote different files: host: $host_files; $name: $other_files"
echo "$host_files" | grep -q '\.wav$' || fail "no sound was written"
differ=0
for file in $host_files; do
  if cmp -s "$work/host/$file" "$work/$name/$file"; then
    echo "same: $file ($(stat -c %s "$work/host/$file") bytes)"
  elif [[ $file == *.json && -n ${KIVARRO_DUMPS_MATCH:-} ]] &&
    $KIVARRO_DUMPS_MATCH "$work/host/$file" "$work/$name/$file"; then
    echo "same but as the $name build is meant to differ: $file"
  else
    echo "DIFFERENT: $file"
    differ=1
  fi
done
[ "$differ" -eq 0 ] || fail "the $name build played $(basename "$script") differently"
echo "PASS"
