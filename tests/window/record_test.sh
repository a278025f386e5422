#!/usr/bin/env bash
# Records a play-through in the real window with --record, driven by X input events (the keyboard on the
# menus, the mouse, the keys in play, a message box), replays the record headless and compares the replay's
# dump of the last pass with the one the game wrote; then a hand-edited line that no longer parses must stop
# the replay with exit 2 and that line's number.
# Usage: record_test.sh GAME_FOLDER WORK_FOLDER. Exit 77 when a tool is missing.
set -uo pipefail
source "$(dirname "$0")/window_lib.sh"

game_folder=$1
work=$2

require_tools Xvfb openbox xdotool xprop xwininfo
require_core_fonts
begin_test "$work"
copy_game_folder "$game_folder"
start_x_server 1280x1024
start_window_manager
record="$WORK/play.txt"
start_game ./kivarro --record "$record"

WINDOW=$(find_window "Kivarro" 60) || fail "the game window did not appear"
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
sleep 1
locate_window

hold_key Down 0.2    # the highlight on "Start", though "Options" is drawn above it
hold_key Return 0.2  # starts the game
sleep 0.5
hold_key d 1.2
hold_key space 0.2
click_at 600 400     # a strike
leave_by_the_menus
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with exit code $GAME_STATUS: $(cat "$WORK/game.err")"
[ -s "$record" ] || fail "no record was written"
[ -s "$record.json" ] || fail "no final dump was written beside the record"
grep -q " answer yes" "$record" || fail "the record holds no message-box answer: see $record"
grep -q " time " "$record" || fail "the record holds no clock readings: see $record"

# The replay runs in the game folder and writes its dump of the last pass there.
(cd "$GAME_DIR" && ./kivarro-replay "$record") >"$WORK/replay.out" 2>&1 ||
  fail "the replay of the record failed: $(cat "$WORK/replay.out")"
replayed="$GAME_DIR/$(basename "$record").replay.json"
[ -s "$replayed" ] || fail "the replay wrote no dump of the last pass"
cmp -s "$record.json" "$replayed" ||
  fail "the replayed dump differs from the recorded one: diff $record.json $replayed"

# A hand-edited line that no longer parses: the replay names it and runs nothing.
broken="$WORK/broken.txt"
awk 'NR == 5 { print "12 key NOSUCHKEY down"; next } { print }' "$record" >"$broken"
(cd "$GAME_DIR" && ./kivarro-replay "$broken") >"$WORK/broken.out" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a broken record gave exit $status, not 2: $(cat "$WORK/broken.out")"
grep -q "broken.txt:5:" "$WORK/broken.out" || fail "the replay did not name line 5: $(cat "$WORK/broken.out")"
echo "PASS: $(grep -c '' "$record") lines recorded; the replayed dump equals the recorded one"
