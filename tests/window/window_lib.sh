# Shared by the window tests: a virtual X server with a window manager, the game started in it, its window
# found and measured, real X input, screenshots of the client area and pixel checks on them.
# Source it from a bash script, then:
#   require_tools Xvfb openbox xdotool ...   # exits 77 (SKIP) when one is missing
#   begin_test WORK_FOLDER                   # a fresh work folder and the cleanup trap
#   start_x_server 1280x1024                 # Xvfb on a free display, DISPLAY exported
#   start_window_manager                     # openbox: without one the window never gets the focus
#   copy_game_folder FOLDER                  # a private copy in WORK/game, so the log is this run's alone
#   start_game ./kivarro [ARGS...]           # in WORK/game; GAME_PID
#   WINDOW=$(find_window Kivarro) || fail "..."
#   locate_window "$WINDOW"                  # LEFT TOP WIDTH HEIGHT of the client area
#   click_at 512 350; hold_key d 1.5; answer_yes "Are you sure?"
#   screenshot_client "$WORK/menu.png"; region_brightness "$WORK/menu.png" W H X Y
#   wait_for_game_exit; echo "$GAME_STATUS"
# Game-screen coordinates (1024 x 768) are mapped onto the client area as it is now.

WORK=""
GAME_DIR=""
GAME_PID=""
GAME_STATUS=""
WINDOW=""
LEFT=0
TOP=0
WIDTH=0
HEIGHT=0
# The picture's 4 : 3 area in the client area (the rest is black bars), relative to its top-left corner.
PICTURE_LEFT=0
PICTURE_TOP=0
PICTURE_WIDTH=0
PICTURE_HEIGHT=0
DUMP_FILES=()  # shown by fail() beside the game's stderr and log
_window_lib_pids=()

require_tools() {  # TOOL...
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: '$tool' is not installed (bash scripts/install-deps.sh test installs it)"
      exit 77
    fi
  done
}

# SDL's own X11 message box draws with the X core fonts.
require_core_fonts() {
  if [ ! -d /usr/share/fonts/X11/misc ]; then
    echo "SKIP: the X core fonts are not installed (xfonts-base; bash scripts/install-deps.sh installs them)"
    exit 77
  fi
}

fail() {  # MESSAGE...
  local file
  echo "FAIL: $*"
  for file in "$WORK/game.err" "$GAME_DIR/DebugOutput.txt" "${DUMP_FILES[@]}"; do
    [ -n "$file" ] && [ -s "$file" ] && { echo "--- $file"; cat "$file"; }
  done
  exit 1
}

# Stops what was started, newest first.
_window_lib_cleanup() {
  local i
  for ((i = ${#_window_lib_pids[@]} - 1; i >= 0; i--)); do kill "${_window_lib_pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
}

# Keeps PID to be stopped when the test ends.
track_pid() { _window_lib_pids+=("$1"); }

begin_test() {  # WORK_FOLDER
  WORK=$1
  rm -rf "$WORK"
  mkdir -p "$WORK"
  trap _window_lib_cleanup EXIT
}

free_display() {  # prints a display number no X server holds
  local n
  for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo ":$n"
      return 0
    fi
  done
  return 1
}

start_x_server() {  # WIDTHxHEIGHT: a virtual screen of that size, 24 bits deep
  # The server picks a free display number itself and writes it to fd 3: tests started at the same
  # moment cannot take the same number.
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  track_pid $!
  for _ in $(seq 1 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || { DUMP_FILES+=("$WORK/xvfb.log"); fail "Xvfb did not come up"; }
  export DISPLAY=":$(tr -d '[:space:]' <"$WORK/display")"
  for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.2; done
  DUMP_FILES+=("$WORK/xvfb.log")
  fail "Xvfb did not come up on $DISPLAY"
}

start_window_manager() {
  openbox >"$WORK/openbox.log" 2>&1 &
  track_pid $!
  sleep 1
}

copy_game_folder() {  # FOLDER
  GAME_DIR="$WORK/game"
  cp -r "$1" "$GAME_DIR"
  rm -f "$GAME_DIR/DebugOutput.txt"
}

# Plays SCRIPT with the headless kivarro-replay in a copy of FOLDER at WORK/NAME, where its frames land.
replay_headless() {  # FOLDER REPLAY SCRIPT NAME
  cp -r "$1" "$WORK/$4"
  (cd "$WORK/$4" && "$2" "$3") >"$WORK/replay.log" 2>&1 ||
    { DUMP_FILES+=("$WORK/replay.log"); fail "kivarro-replay failed"; }
}

# Starts COMMAND in the game folder (GAME_DIR, or the working folder when none was copied), its output in
# WORK/game.out and WORK/game.err.
start_game() {  # COMMAND [ARGS...]
  # Third-party X and font libraries keep memory to the end; leaks of our own code are the headless tests' job.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  (cd "${GAME_DIR:-.}" && exec "$@") >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
  track_pid "$GAME_PID"
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

find_window() {  # NAME [SECONDS]: the id of a visible window of that exact name, waiting up to 30 s
  local id="" tries=$((${2:-30} * 5))
  for _ in $(seq 1 "$tries"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    game_running || return 1
    sleep 0.2
  done
  return 1
}

# Where the client area of WINDOW (default: WINDOW) is now; the window manager may still move it at any time.
# xwininfo, as xdotool counts the frame of a reparented window twice.
locate_window() {  # [WINDOW]
  local info
  info=$(xwininfo -id "${1:-$WINDOW}") || fail "window ${1:-$WINDOW} is gone"
  LEFT=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  TOP=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $NF }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $NF }' <<<"$info")
  picture_area "$WIDTH" "$HEIGHT"
}

# The game's window found as it opened, brought to the front and located: its client area must be 1024 x 768.
# Sets WINDOW.
game_window_up() {
  WINDOW=$(find_window "Kivarro" 60) || fail "the game window did not appear"
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
  sleep 1
  locate_window
  [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the client area is ${WIDTH}x${HEIGHT}, not 1024x768"
}

# The largest centred 4 : 3 rectangle of a client area, rounded as the game rounds it.
picture_area() {  # WIDTH HEIGHT: sets PICTURE_LEFT PICTURE_TOP PICTURE_WIDTH PICTURE_HEIGHT
  PICTURE_WIDTH=$1
  PICTURE_HEIGHT=$(((2 * 3 * $1 + 4) / 8))
  if [ "$PICTURE_HEIGHT" -gt "$2" ]; then
    PICTURE_HEIGHT=$2
    PICTURE_WIDTH=$(((2 * 4 * $2 + 3) / 6))
  fi
  PICTURE_LEFT=$((($1 - PICTURE_WIDTH) / 2))
  PICTURE_TOP=$((($2 - PICTURE_HEIGHT) / 2))
}

# Game-screen pixels to the desktop, over the picture's area of the client area as it is now.
screen_x() { echo $((LEFT + PICTURE_LEFT + $1 * PICTURE_WIDTH / 1024)); }
screen_y() { echo $((TOP + PICTURE_TOP + $1 * PICTURE_HEIGHT / 768)); }
# The same relative to the client area, for the pictures screenshot_client takes.
client_x() { echo $((PICTURE_LEFT + $1 * PICTURE_WIDTH / 1024)); }
client_y() { echo $((PICTURE_TOP + $1 * PICTURE_HEIGHT / 768)); }

# Moves WINDOW and resizes its client area, as a player dragging its frame would, and waits until it stays
# so: Wine puts a window that has just appeared back where it was, and takes a new size a while after the
# window manager has given it.
move_and_resize() {  # X Y WIDTH HEIGHT
  for _ in 1 2 3 4 5; do
    xdotool windowmove "$WINDOW" "$1" "$2" >/dev/null 2>&1
    xdotool windowsize "$WINDOW" "$3" "$4" >/dev/null 2>&1
    sleep 1.5
    locate_window
    if [ "$WIDTH" = "$3" ] && [ "$HEIGHT" = "$4" ]; then
      sleep 0.5
      locate_window
      [ "$WIDTH" = "$3" ] && [ "$HEIGHT" = "$4" ] && return 0
    fi
  done
  return 1
}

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

wait_for_box() {  # CAPTION: the box's id, waiting up to 30 s
  local box
  for _ in $(seq 1 150); do
    box=$(find_box "$1") && { echo "$box"; return 0; }
    sleep 0.2
  done
  return 1
}

# Clicks a button that opens a Yes/No box and answers Yes. A menu that has only just been asked for (Escape)
# may not be up yet on a slow machine, Windows builds under Wine most of all, and a click before it is a
# strike in play: the click is made again while no box has come, up to three times.
click_and_answer_yes() {  # X Y CAPTION [WHICH]
  local try
  for try in 1 2 3; do
    click_at "$1" "$2"
    for _ in $(seq 1 25); do find_box "$3" >/dev/null && break 2; sleep 0.2; done
  done
  answer_yes "$3" "${4:-}"
}

answer_yes() {  # CAPTION [WHICH] of the box: Return takes its default button, Yes
  local box
  box=$(wait_for_box "$1") || {
    screenshot "$WORK/no-box.png"
    fail "the message box \"$1\" did not appear${2:+ ($2)}: see $WORK/no-box.png"
  }
  # Openbox does not always give a new box the focus, as a player's click on it would.
  xdotool windowactivate --sync "$box" >/dev/null 2>&1
  sleep 0.5
  xdotool key Return
  sleep 1
}

# The game's exit code in GAME_STATUS; fails when it is still running after SECONDS (default 30).
wait_for_game_exit() {  # [SECONDS]
  for _ in $(seq 1 $((${1:-30} * 5))); do game_running || break; sleep 0.2; done
  game_running && fail "the game did not end"
  wait "$GAME_PID"
  GAME_STATUS=$?
}

screenshot() {  # FILE: the whole screen
  import -window root "$1" || fail "no screenshot could be taken"
}

# The client area as it is now, WIDTH x HEIGHT, cut from the screen: what the player sees, whoever draws it.
screenshot_client() {  # FILE
  locate_window
  import -window root -crop "${WIDTH}x${HEIGHT}+${LEFT}+${TOP}" +repage "$1" ||
    fail "no screenshot could be taken"
}

# Mean grey level, 0 to 1, of a rectangle of a picture.
region_brightness() {  # FILE W H X Y
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# Mean absolute difference of two pictures of one size, in levels of 0 to 255 per channel, over a rectangle.
mean_difference() {  # FILE_A FILE_B W H X Y
  convert \( "$1" -crop "${3}x${4}+${5}+${6}" +repage \) \( "$2" -crop "${3}x${4}+${5}+${6}" +repage \) \
    -alpha off -compose difference -composite -format '%[fx:255*mean]' info:
}

# Whether a number compares as asked, with awk's arithmetic: at_least 0.45 "$b".
at_least() { awk -v a="$2" -v b="$1" 'BEGIN { exit !(a >= b) }'; }  # MINIMUM VALUE
at_most() { awk -v a="$2" -v b="$1" 'BEGIN { exit !(a <= b) }'; }   # MAXIMUM VALUE

leave_by_the_menus() {  # from play: the in-game menu's "Exit", Yes, the main menu's "Exit", Yes; waits for the end
  hold_key Escape 0.2
  click_and_answer_yes 500 650 "Are you sure?" "the in-game menu's"
  click_and_answer_yes 512 750 "Are you sure?" "the main menu's"
  wait_for_game_exit 30
}
