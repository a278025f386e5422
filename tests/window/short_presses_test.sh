#!/usr/bin/env bash
# Presses shorter than a frame reach the game: ten instant clicks on Controls (xdotool's click, down and up
# at once), each answered by an instant Escape tap, in a real window. After each, the client area must show
# the screen the press leads to, told apart by its mean difference from kivarro-replay's frames of the main
# menu and the Controls screen.
# Usage: short_presses_test.sh GAME_FOLDER KIVARRO_REPLAY SCRIPT WORK_FOLDER. Exit 77 when a tool is missing.
set -uo pipefail
source "$(dirname "$0")/window_lib.sh"

game_folder=$1 replay=$2 script=$3 work=$4

require_tools Xvfb openbox xdotool xprop xwininfo import convert
require_core_fonts
begin_test "$work"
copy_game_folder "$game_folder"
replay_headless "$game_folder" "$replay" "$script" headless

start_x_server 1280x1024
start_window_manager
start_game ./kivarro
game_window_up
xdotool mousemove "$(screen_x 512)" "$(screen_y 450)"
sleep 0.5

shows() {  # SCREEN (menu or controls) CAPTURE: whether the capture is that screen's frame
  local difference
  difference=$(mean_difference "$2" "$WORK/headless/$1.bmp" 1024 768 0 0) || return 1
  at_most 2 "$difference"
}

for i in $(seq 1 10); do
  xdotool click 1
  sleep 0.6
  screenshot_client "$WORK/controls-$i.png"
  shows controls "$WORK/controls-$i.png" || fail "instant click $i on Controls was lost: see $WORK/controls-$i.png"
  xdotool key Escape
  sleep 0.6
  screenshot_client "$WORK/menu-$i.png"
  shows menu "$WORK/menu-$i.png" || fail "instant Escape tap $i was lost: see $WORK/menu-$i.png"
done

kill "$GAME_PID" 2>/dev/null
echo "PASS: ten instant clicks and ten instant taps, none lost"
