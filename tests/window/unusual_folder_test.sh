#!/usr/bin/env bash
# The game and the replay tool in folders a player's machine really has: accents in every path they are
# given (game folder, working folder, record, shot and dump files, the log's folder), a folder whose name is
# no UTF-8 text (a clear message, exit 1, never an abort), and no home at all (no log, said once).
# Usage: unusual_folder_test.sh GAME_FOLDER WORK_FOLDER
set -uo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The C locale, as on a machine where none is set: the paths must work without one.
export LC_ALL=C
unset LANG LANGUAGE

# expect CODE TEXT COMMAND...: the exit code, and TEXT somewhere in what it prints.
expect() {
  local code=$1 text=$2
  shift 2
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$@" 2>&1)
  local status=$?
  [ "$status" -eq "$code" ] || fail "$*: exit code $status, expected $code; it printed: $output"
  grep -qF -- "$text" <<<"$output" || fail "$*: \"$text\" not printed; it printed: $output"
}

accented="$work/Café Ünïcode 雪"
cp -r "$game" "$accented"
cd "$accented" || exit 1
rm -f DebugOutput.txt
expect 0 "$accented/DebugOutput.txt" ./kivarro --help
# No display here: the game cannot start, but it says so (exit 1) after reading the record's path.
expect 1 "no display" ./kivarro --record "récit.txt"
printf '2 shot écran.bmp\n2 dump état.json\n3 stop\n' >"scène.txt"
expect 0 "" ./kivarro-replay "scène.txt"
[ -s "écran.bmp" ] && [ -s "état.json" ] || fail "the replay's shot or dump with an accent was not written"

# The log in a state folder with an accent, the game folder unable to take it.
mkdir -p "$work/blocked" && cp -r "$game"/. "$work/blocked/" && rm -f "$work/blocked/DebugOutput.txt" &&
  mkdir "$work/blocked/DebugOutput.txt"
cd "$work/blocked" || exit 1
expect 0 "$work/état/kivarro/DebugOutput.txt" env XDG_STATE_HOME="$work/état" ./kivarro --help
expect 1 "no display" env XDG_STATE_HOME="$work/état" ./kivarro
[ -s "$work/état/kivarro/DebugOutput.txt" ] || fail "no log in the state folder with an accent"
# No home at all: no log, said once, and nothing left in a shared folder.
expect 1 "no log is written" env -u HOME -u XDG_STATE_HOME ./kivarro
[ "$(grep -c "no log is written" <<<"$output")" -eq 1 ] || fail "no log: not said once: $output"
[ "$(grep -c "best scores and settings are not kept" <<<"$output")" -eq 1 ] ||
  fail "no home: the scores and settings lost are not said once: $output"
expect 0 "nowhere" env -u HOME -u XDG_STATE_HOME ./kivarro --help
[ ! -e scores ] && [ ! -e settings.ini ] || fail "no home: the scores or settings went into the game folder"
# Scores and settings in a home with an accent.
expect 1 "no display" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/José" ./kivarro

# A folder whose name is not UTF-8 (Latin-1 bytes).
latin1="$work/caf"$'\xe9'
cp -r "$game" "$latin1"
cd "$latin1" || exit 1
expect 1 "is not UTF-8 text" ./kivarro
expect 1 "is not UTF-8 text" ./kivarro --record "$latin1/record.txt"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
