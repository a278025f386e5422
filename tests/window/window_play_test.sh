#!/usr/bin/env bash
# Starts the real game in a window on a virtual X server with a window manager (without one the window
# never gets the keyboard focus), plays it with real X input events, and checks a screenshot, the log and
# the exit code:
#   click "Start", run right, jump, Escape, "Exit" answered Yes (back to the main menu), "Exit" answered Yes.
# Usage: window_play_test.sh GAME_FOLDER WORK_FOLDER. Exit 77 when a tool is missing.
set -uo pipefail

game_folder=$1
work=$2

for tool in Xvfb openbox xdotool xprop xwininfo import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: '$tool' is not installed (bash scripts/install-deps.sh installs it)"
    exit 77
  fi
done
# SDL's own X11 message box draws with the X core fonts.
if [ ! -d /usr/share/fonts/X11/misc ]; then
  echo "SKIP: the X core fonts are not installed (xfonts-base; bash scripts/install-deps.sh installs them)"
  exit 77
fi

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.err" ] && { echo "--- game's stderr"; cat "$work/game.err"; }
  [ -f "$work/game/DebugOutput.txt" ] && { echo "--- DebugOutput.txt"; cat "$work/game/DebugOutput.txt"; }
  exit 1
}

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

# A copy of the game folder, so that the log is this run's alone.
rm -rf "$work"
mkdir -p "$work"
cp -r "$game_folder" "$work/game"
rm -f "$work/game/DebugOutput.txt"

# A free display number.
display=""
for n in $(seq 91 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display number"
export DISPLAY=$display

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not come up on $display"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Third-party X and font libraries keep memory to the end; leaks of our own code are the headless tests' job.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
(cd "$work/game" && exec ./kivarro) >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
pids+=($game_pid)

find_window() {  # NAME: the id of a visible window of that exact name, waiting up to 30 s
  local id=""
  for _ in $(seq 1 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Where the client area is now; the window manager may still adjust its place at any time. xwininfo, as
# xdotool counts the frame of a reparented window twice.
locate_window() {
  local info
  info=$(xwininfo -id "$window")
  left=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  top=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $NF }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $NF }' <<<"$info")
}
window=$(find_window "Kivarro") || fail "the game window did not appear"
xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 1
locate_window
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the client area is ${WIDTH}x${HEIGHT}, not 1024x768"
# Icon 107, built into the binary, loaded at 32 x 32.
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the window has no 32 x 32 icon"

# The cursor must sit where the pointer is over the picture wherever the window is and whatever its size and
# shape: move the window and give it another shape before playing; the picture is stretched over it.
xdotool windowmove --sync "$window" 130 90 >/dev/null 2>&1
xdotool windowsize --sync "$window" 900 560 >/dev/null 2>&1
sleep 1
locate_window
[ "$WIDTH" = 900 ] && [ "$HEIGHT" = 560 ] || fail "the window could not be resized to 900x560 (${WIDTH}x${HEIGHT})"
screen_x() { echo $((left + $1 * WIDTH / 1024)); }  # game-screen X to the desktop
screen_y() { echo $((top + $1 * HEIGHT / 768)); }

# Presses long enough for the game, which polls 33 times a second, to see them.
click_at() {  # game-screen X Y
  locate_window
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"
  sleep 0.4
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}
hold_key() {  # KEY SECONDS
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.3
}
# SDL's message box names itself in UTF-8 only, which xdotool's search does not read: the box is found among
# the window manager's client windows, whose names getwindowname reads right.
find_box() {  # CAPTION
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}
answer_yes() {  # CAPTION of the box: Return takes its default button, Yes
  local box=""
  for _ in $(seq 1 150); do
    box=$(find_box "$1") && break
    sleep 0.2
  done
  [ -n "$box" ] || fail "the message box \"$1\" did not appear"
  # Openbox does not always give a new box the focus, as a player's click on it would.
  xdotool windowactivate --sync "$box" >/dev/null 2>&1
  sleep 0.5
  xdotool key Return
  sleep 1
}

click_at 512 350  # "Start"
sleep 1
hold_key d 1.5
hold_key space 0.2
sleep 1

locate_window
import -window root "$work/playing.png" || fail "no screenshot could be taken"
floor=$(convert "$work/playing.png" -crop "${WIDTH}x$((40 * HEIGHT / 768))+$left+$(screen_y 720)" +repage \
  -colorspace Gray -format '%[fx:mean]' info:)
sky=$(convert "$work/playing.png" -crop "${WIDTH}x$((300 * HEIGHT / 768))+$left+$(screen_y 60)" +repage \
  -colorspace Gray -format '%[fx:mean]' info:)
# The picture fills the client area to its left edge: no bars beside a stretched picture.
edge=$(convert "$work/playing.png" -crop "8x$((40 * HEIGHT / 768))+$left+$(screen_y 720)" +repage \
  -colorspace Gray -format '%[fx:mean]' info:)
awk -v e="$edge" 'BEGIN { exit !(e > 0.45) }' ||
  fail "the picture does not reach the left edge of the window (brightness $edge): see $work/playing.png"
# The snowy floor is bright under a dark night sky.
echo "screenshot: floor brightness $floor, sky brightness $sky"
awk -v f="$floor" -v s="$sky" 'BEGIN { exit !(f > 0.45 && s < 0.35 && f - s > 0.2) }' ||
  fail "the screenshot does not show the level (floor $floor, sky $sky): see $work/playing.png"

hold_key Escape 0.2  # the in-game menu
click_at 500 650     # its "Exit"
answer_yes "Are you sure?"
click_at 512 750     # the main menu's "Exit"
answer_yes "Are you sure?"

for _ in $(seq 1 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after Exit was answered Yes"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with exit code $status"

log="$work/game/DebugOutput.txt"
[ -s "$log" ] || fail "DebugOutput.txt was not written"
grep -q "SUCCEEDED" "$log" || fail "DebugOutput.txt does not report the device coming up"
if grep -q "FAILED" "$log"; then fail "DebugOutput.txt reports a failure"; fi
echo "PASS: played in a window on $display; exit code 0"
