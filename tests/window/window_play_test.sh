#!/usr/bin/env bash
# Starts the real game in a window on a virtual X server with a window manager (without one the window
# never gets the keyboard focus), plays it with real X input events, and checks a screenshot, the log and
# the exit code:
#   click "Start", run right, jump, Escape, "Exit" answered Yes (back to the main menu), "Exit" answered Yes.
# Usage: window_play_test.sh GAME_FOLDER WORK_FOLDER LINE_ENDS COMMAND...
#   LINE_ENDS: lf or crlf, those the log must have; COMMAND starts the game in (a copy of) its folder,
#   e.g. ./kivarro or wine kivarro.exe. Exit 77 when a tool is missing.
set -uo pipefail
source "$(dirname "$0")/window_lib.sh"

game_folder=$1
work=$2
line_ends=$3
shift 3

require_tools Xvfb openbox xdotool xprop xwininfo import convert
case "$1" in */*) ;; *) require_tools "$1" ;; esac  # wine, say; ./kivarro is looked for in the game folder
under_wine=false
[ "$(basename "$1")" = wine ] && under_wine=true
require_core_fonts
begin_test "$work"
copy_game_folder "$game_folder"
start_x_server 1280x1024
start_window_manager
start_game "$@"

game_window_up
# Icon 107, built into the binary, loaded at 32 x 32.
xprop -id "$WINDOW" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the window has no 32 x 32 icon"

# The cursor must sit where the pointer is over the picture wherever the window is and whatever its size and
# shape: move the window and give it another shape before playing; the picture keeps its 4 : 3 shape in it.
move_and_resize 130 90 900 560 || fail "the window could not be resized to 900x560 (${WIDTH}x${HEIGHT})"
# Input counts only while the game has the focus, which a window manager may move while it resizes.
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
sleep 0.5

# A process's share of one core over 10 s: printed for the benchmark figures, never checked, as the machine
# may be busy. Read from the scheduler's nanosecond count of each thread's time on a core
# (/proc/PID/task/*/schedstat), not from /proc/PID/stat's 10 ms ticks, of which a share of 0.3 % is three;
# the time is measured on the wall clock between the readings. Threads that both start and end between the
# readings are not counted; the game's threads live as long as it does.
cpu_ns() {  # PID
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { if (NR) printf "%.0f\n", sum; else exit 1 }'
}
cpu_share() {  # WHAT [PID [SECONDS]]
  local before after start end pid=${2:-$GAME_PID} seconds=${3:-10}
  before=$(cpu_ns "$pid") || return 0
  start=$(date +%s%N)
  sleep "$seconds"
  after=$(cpu_ns "$pid") || return 0
  end=$(date +%s%N)
  awk -v a="$before" -v b="$after" -v s="$start" -v e="$end" -v what="$1" \
    'BEGIN { printf "CPU share %s: %.2f %% of a core over %.1f s\n", what, 100 * (b - a) / (e - s), (e - s) / 1e9 }'
}
cpu_share "on the main menu"

click_at 512 350  # "Start"
sleep 1
hold_key d 1.5
hold_key space 0.2
sleep 1

screenshot_client "$WORK/playing.png"
band=$((40 * PICTURE_HEIGHT / 768))
floor=$(region_brightness "$WORK/playing.png" "$PICTURE_WIDTH" "$band" "$PICTURE_LEFT" "$(client_y 720)")
sky=$(region_brightness "$WORK/playing.png" "$PICTURE_WIDTH" $((300 * PICTURE_HEIGHT / 768)) "$PICTURE_LEFT" \
  "$(client_y 60)")
# 900 x 560 is wider than 4 : 3: black bars left and right, the snowy floor from the picture's left edge on.
[ "$PICTURE_LEFT" -gt 8 ] || fail "no room for bars: the picture is at $PICTURE_LEFT"
bar=$(region_brightness "$WORK/playing.png" 8 "$band" 0 "$(client_y 720)")
edge=$(region_brightness "$WORK/playing.png" 8 "$band" $((PICTURE_LEFT + 1)) "$(client_y 720)")
# Under Wine the bars keep, now and then, what was drawn there before the resize: its Direct3D leaves the
# window outside the presented rectangle as it was, where Windows shows the class's black background.
$under_wine || at_most 0.02 "$bar" ||
  fail "the bar left of the picture is not black (brightness $bar): see $WORK/playing.png"
at_least 0.45 "$edge" ||
  fail "the picture does not start at its 4 : 3 area's left edge (brightness $edge): see $WORK/playing.png"
# The snowy floor is bright under a dark night sky.
echo "screenshot: floor brightness $floor, sky brightness $sky"
awk -v f="$floor" -v s="$sky" 'BEGIN { exit !(f > 0.45 && s < 0.35 && f - s > 0.2) }' ||
  fail "the screenshot does not show the level (floor $floor, sky $sky): see $WORK/playing.png"

cpu_share "in play"

# Running right scrolls the level, so every frame is drawn and shown whole. In a new game, back through the
# main menu, as the snowballs rolling in have ended this one by now or soon will: the fastest reaches a
# runner about 8 s after the start (the level's end is 30 s of running away). From the in-game menu or the
# game-over screen, whose "Exit" buttons sit at the same place.
hold_key Escape 0.2
click_and_answer_yes 500 650 "Are you sure?" "Exit before running"
click_at 512 350  # "Start"
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
sleep 0.5
xdotool keydown d
cpu_share "running" "$GAME_PID" 6
xdotool keyup d
screenshot_client "$WORK/running.png"

leave_by_the_menus
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with exit code $GAME_STATUS"

# Beside the game's figures, the floor: a program that only presents a static frame, in a window of the same
# size on the same server, 33 times a second through the same window surface.
if [ -n "${KIVARRO_PRESENT_ONLY:-}" ]; then
  "$KIVARRO_PRESENT_ONLY" 900 560 >"$WORK/present-only.out" 2>&1 &
  present_only=$!
  track_pid "$present_only"
  find_window "Present only" 30 >/dev/null || true
  sleep 1
  cpu_share "of a program that only presents, 900 x 560" "$present_only"
  kill "$present_only" 2>/dev/null
fi

log="$GAME_DIR/DebugOutput.txt"
[ -s "$log" ] || fail "DebugOutput.txt was not written"
grep -q "SUCCEEDED" "$log" || fail "DebugOutput.txt does not report the device coming up"
if grep -q "FAILED" "$log"; then fail "DebugOutput.txt reports a failure"; fi
line_feeds=$(tr -cd '\n' <"$log" | wc -c)
crlf_ends=$(grep -c $'\r$' "$log")
case "$line_ends" in
  lf) [ "$crlf_ends" -eq 0 ] || fail "DebugOutput.txt has CR LF line ends, not LF" ;;
  crlf) [ "$line_feeds" -gt 0 ] && [ "$crlf_ends" -eq "$line_feeds" ] ||
    fail "only $crlf_ends of the $line_feeds line ends of DebugOutput.txt are CR LF" ;;
  *) fail "unknown line ends '$line_ends'" ;;
esac
# Without a sound device the terminal has one line of ours, and none of the audio library's own. Under Wine
# the ALSA lines are Wine's own sound driver's, which a Windows player never sees.
if ! $under_wine && grep -q "ALSA lib" "$WORK/game.err"; then
  fail "the audio library wrote to the terminal: $(cat "$WORK/game.err")"
fi
if grep -q "Sound is off" "$log"; then
  [ "$(grep -c "sound is off" "$WORK/game.err")" -eq 1 ] ||
    fail "no sound, and the terminal does not say it once: $(cat "$WORK/game.err")"
fi

echo "PASS: played in a window on $DISPLAY; exit code 0"
