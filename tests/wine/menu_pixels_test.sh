#!/usr/bin/env bash
# The Windows build's main menu, pointer on Start, captured from its client area under Wine, against the
# Linux build's frame of the same moment from kivarro-replay. The score text's font differs between the
# builds, so its rows (0 to 63) are left out; elsewhere the mean absolute difference is at most MAX levels
# of 0 to 255 per channel.
# Usage: menu_pixels_test.sh GAME_FOLDER KIVARRO_REPLAY SCRIPT WORK_FOLDER MAX. Exit 77 when a tool is missing.
set -uo pipefail
source "$(dirname "$0")/../window/window_lib.sh"

game_folder=$1 replay=$2 script=$3 work=$4 max=$5

require_tools Xvfb openbox xdotool xwininfo import convert wine
begin_test "$work"
copy_game_folder "$game_folder"

# The Linux frame, in a copy of its own.
replay_headless "$game_folder" "$replay" "$script" linux
[ -s "$WORK/linux/menu.bmp" ] || fail "kivarro-replay wrote no menu.bmp"

start_x_server 1280x1024
start_window_manager
start_game wine kivarro.exe
WINDOW=$(find_window "Kivarro" 60) || fail "the game window did not appear"
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
sleep 1
locate_window
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the client area is ${WIDTH}x${HEIGHT}, not 1024x768"
xdotool mousemove "$(screen_x 512)" "$(screen_y 350)"
sleep 2
screenshot_client "$WORK/windows.png"

difference=$(mean_difference "$WORK/windows.png" "$WORK/linux/menu.bmp" 1024 704 0 64) ||
  fail "the pictures cannot be compared"
# Also kept beside the test's work folder, so the test command can print the figure of a passing run.
echo "mean absolute difference, rows 64-767: $difference levels per channel (at most $max)" |
  tee "$work.figure"
at_most "$max" "$difference" ||
  fail "the Windows main menu differs from the Linux frame: see $WORK/windows.png and $WORK/linux/menu.bmp"
echo "PASS"
