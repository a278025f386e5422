#!/usr/bin/env bash
# The Windows build's main menu, a level frame with the score line and the in-game menu, each captured from its
# client area under Wine, against the Linux build's frames of the same moments from kivarro-replay: over the
# whole picture, score text included, the mean absolute difference is at most MAX levels of 0 to 255 per
# channel. The figures are printed.
# Usage: frames_match_linux_test.sh GAME_FOLDER KIVARRO_REPLAY SCRIPT WORK_FOLDER MAX. Exit 77 when a tool is
# missing.
set -uo pipefail
source "$(dirname "$0")/../window/window_lib.sh"

game_folder=$1 replay=$2 script=$3 work=$4 max=$5

require_tools Xvfb openbox xdotool xwininfo import convert wine
begin_test "$work"
copy_game_folder "$game_folder"

# The Linux frames, in a copy of their own.
replay_headless "$game_folder" "$replay" "$script" linux
for frame in menu level ingame-menu; do
  [ -s "$WORK/linux/$frame.bmp" ] || fail "kivarro-replay wrote no $frame.bmp"
done

start_x_server 1280x1024
start_window_manager
start_game wine kivarro.exe
game_window_up

# The same moments as the script's: the pointer on Start; a second after Start, before any snowball has rolled
# into the picture; Escape, and the pointer on the in-game menu's Exit.
xdotool mousemove "$(screen_x 512)" "$(screen_y 350)"
sleep 2
screenshot_client "$WORK/menu.png"
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 1
screenshot_client "$WORK/level.png"
hold_key Escape 0.1
xdotool mousemove "$(screen_x 500)" "$(screen_y 650)"
sleep 1.5
screenshot_client "$WORK/ingame-menu.png"

failed=""
: >"$work.figure"
for frame in menu level ingame-menu; do
  difference=$(mean_difference "$WORK/$frame.png" "$WORK/linux/$frame.bmp" 1024 768 0 0) ||
    fail "the $frame pictures cannot be compared"
  # Also kept beside the test's work folder, so the test command can print the figures of a passing run.
  echo "$frame: mean absolute difference $difference levels per channel (at most $max)" | tee -a "$work.figure"
  at_most "$max" "$difference" || failed="$failed $frame"
done
[ -z "$failed" ] ||
  fail "the Windows frames differ from the Linux ones:$failed; see $WORK/*.png and $WORK/linux/*.bmp"
echo "PASS"
