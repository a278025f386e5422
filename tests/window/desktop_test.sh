#!/usr/bin/env bash
# The game among the other windows of a desktop, in a real window on a virtual X server with a window
# manager, driven by real X input. One scenario a run:
#   focus       another window takes the focus in play: the in-game menu is shown
#   box         a click on the game while "Are you sure?" is open leaves the box on top; Return answers it
#   signal      SIGTERM ends the game within 2 s with exit code 0
#   hangup      SIGHUP (the terminal closed) ends it the same way
#   hover       a plain pointer move (no click) over "Start" highlights it
#   small       on a 1366 x 768 screen the framed window fits, centred, its client area 4 : 3
#   wide        a 16 : 9 window: black bars beside the picture, the cursor under the pointer
#   fullscreen  F11 and Alt+Enter switch to the whole screen and back; --fullscreen starts there
#   elsewhere   started from another folder, and installed as bin/ and share/kivarro/: the menu shows
# Usage: desktop_test.sh SCENARIO GAME_FOLDER WORK_FOLDER. Exit 77 when a tool is missing.
set -uo pipefail
source "$(dirname "$0")/window_lib.sh"

scenario=$1
game_folder=$2
work=$3

require_tools Xvfb openbox xdotool xprop xwininfo import convert xterm
require_core_fonts
begin_test "$work"
copy_game_folder "$game_folder"

screen_size=1280x1024
[ "$scenario" = small ] && screen_size=1366x768
start_x_server "$screen_size"
start_window_manager

# Waits for the game window and gives it the focus, as a player's first click would.
open_game() {  # [COMMAND [ARGS...]], ./kivarro by default; a first argument starting with - is the game's
  if [ $# -eq 0 ] || [ "${1#-}" != "$1" ]; then set -- ./kivarro "$@"; fi
  start_game "$@"
  WINDOW=$(find_window "Kivarro" 60) || fail "the game window did not appear"
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
  sleep 1
  locate_window
}

# Mean difference between two screenshots over a rectangle of the game screen.
game_difference() {  # FILE_A FILE_B X Y W H (game-screen pixels)
  mean_difference "$1" "$2" $(($5 * PICTURE_WIDTH / 1024)) $(($6 * PICTURE_HEIGHT / 768)) \
    "$(client_x "$3")" "$(client_y "$4")"
}
game_brightness() {  # FILE X Y W H (game-screen pixels)
  region_brightness "$1" $(($4 * PICTURE_WIDTH / 1024)) $(($5 * PICTURE_HEIGHT / 768)) \
    "$(client_x "$2")" "$(client_y "$3")"
}

# The "Start" button of the main menu lights up under the cursor.
expect_start_highlighted() {  # LABEL
  xdotool mousemove "$(screen_x 100)" "$(screen_y 100)"
  sleep 0.6
  screenshot_client "$WORK/away.png"
  xdotool mousemove "$(screen_x 512)" "$(screen_y 350)"
  sleep 0.6
  screenshot_client "$WORK/over.png"
  local change
  change=$(game_difference "$WORK/away.png" "$WORK/over.png" 400 290 224 120)
  echo "$1: the Start button changes by $change levels under the cursor"
  at_least 3 "$change" || fail "$1: no highlight on Start under the pointer: see $WORK/over.png"
}

expect_in_game_menu() {  # LABEL: the "Paused" title over the level
  screenshot_client "$WORK/menu.png"
  local title
  title=$(game_brightness "$WORK/menu.png" 400 30 200 55)
  echo "$1: brightness where the in-game menu's title is: $title"
  at_least 0.29 "$title" || fail "$1: the in-game menu is not shown: see $WORK/menu.png"
}

case "$scenario" in
  focus)
    open_game
    click_at 512 350  # "Start"
    sleep 1
    xterm -geometry 60x10+0+0 -T "Another program" &
    track_pid $!
    other=$(find_window "Another program" 30) || fail "the other window did not appear"
    xdotool windowactivate --sync "$other" >/dev/null 2>&1
    sleep 1.5
    expect_in_game_menu "focus lost"
    xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
    sleep 1
    expect_in_game_menu "focus back"
    ;;
  box)
    open_game
    click_at 512 750  # the main menu's "Exit"
    box=$(wait_for_box "Are you sure?") || fail "the message box did not appear"
    sleep 0.5
    # The player clicks the game window beside the box.
    xdotool mousemove "$((LEFT + 20))" "$((TOP + 20))" click 1
    sleep 1
    stacking=$(for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do echo $((id)); done)
    game_at=$(grep -n -x "$((WINDOW))" <<<"$stacking" | cut -d: -f1)
    box_at=$(grep -n -x "$((box))" <<<"$stacking" | cut -d: -f1)
    echo "stacking from the bottom: the game at $game_at, the box at $box_at"
    [ -n "$game_at" ] && [ -n "$box_at" ] || fail "the game or the box is not in the stacking list"
    [ "$box_at" -gt "$game_at" ] || fail "the game window was raised over the open box"
    xdotool key Return  # Yes, without going to the box first
    wait_for_game_exit 10
    [ "$GAME_STATUS" -eq 0 ] || fail "the game ended with exit code $GAME_STATUS"
    ;;
  signal | hangup)
    signal=TERM
    [ "$scenario" = hangup ] && signal=HUP
    open_game
    click_at 512 350  # "Start": in play
    kill -"$signal" "$GAME_PID"
    for _ in $(seq 1 10); do game_running || break; sleep 0.2; done
    game_running && fail "the game still runs 2 s after SIG$signal"
    wait_for_game_exit 1
    [ "$GAME_STATUS" -eq 0 ] || fail "SIG$signal ended the game with exit code $GAME_STATUS"
    grep -q "SUCCEEDED" "$GAME_DIR/DebugOutput.txt" || fail "the log was not written"
    ;;
  hover)
    open_game
    expect_start_highlighted "plain pointer move"
    ;;
  small)
    open_game
    # The frame the window manager draws: left, right, top, bottom.
    read -r left_edge right_edge top_edge bottom_edge < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS |
      grep -o '[0-9]\+' | tr '\n' ' ')
    [ -n "$bottom_edge" ] && [ "$top_edge" -gt 0 ] || fail "the window manager did not frame the window"
    frame_top=$((TOP - top_edge))
    frame_left=$((LEFT - left_edge))
    frame_width=$((WIDTH + left_edge + right_edge))
    frame_height=$((HEIGHT + top_edge + bottom_edge))
    echo "client ${WIDTH}x${HEIGHT} at $LEFT,$TOP; framed ${frame_width}x${frame_height} at $frame_left,$frame_top"
    [ "$frame_top" -ge 0 ] && [ $((frame_top + frame_height)) -le 768 ] ||
      fail "the framed window does not fit the screen's height"
    [ $((3 * WIDTH - 4 * HEIGHT)) -le 4 ] && [ $((4 * HEIGHT - 3 * WIDTH)) -le 4 ] ||
      fail "the client area ${WIDTH}x${HEIGHT} is not 4 : 3"
    centre=$((frame_left + frame_width / 2))
    [ "$centre" -ge 678 ] && [ "$centre" -le 688 ] || fail "the window is not centred (its middle at $centre)"
    # The bottom of the picture, the main menu's "Exit", is on the screen and answers.
    click_at 512 750
    wait_for_box "Are you sure?" >/dev/null || fail "Exit at the bottom of the picture cannot be clicked"
    ;;
  wide)
    open_game
    xdotool windowsize --sync "$WINDOW" 1200 675 >/dev/null 2>&1
    sleep 1
    locate_window
    [ "$WIDTH" = 1200 ] && [ "$HEIGHT" = 675 ] || fail "the window could not be resized to 1200x675"
    screenshot_client "$WORK/wide.png"
    echo "picture ${PICTURE_WIDTH}x$PICTURE_HEIGHT at $PICTURE_LEFT in the client area"
    left_bar=$(region_brightness "$WORK/wide.png" $((PICTURE_LEFT - 2)) "$HEIGHT" 0 0)
    right_bar=$(region_brightness "$WORK/wide.png" $((PICTURE_LEFT - 2)) "$HEIGHT" $((PICTURE_LEFT + PICTURE_WIDTH + 2)) 0)
    at_most 0.02 "$left_bar" && at_most 0.02 "$right_bar" ||
      fail "no black bars beside the picture ($left_bar, $right_bar): see $WORK/wide.png"
    expect_start_highlighted "16 : 9 window"
    ;;
  fullscreen)
    open_game ./kivarro --fullscreen
    [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] || fail "--fullscreen gave a client area of ${WIDTH}x${HEIGHT}"
    screenshot_client "$WORK/full.png"
    # 1280 x 1024 is 5 : 4: the picture 1280 x 960, bars above and below.
    top_bar=$(region_brightness "$WORK/full.png" 1280 30 0 0)
    at_most 0.02 "$top_bar" || fail "no black bar above the picture in full screen: see $WORK/full.png"
    expect_start_highlighted "full screen"
    for key in F11 alt+Return; do
      xdotool key "$key"
      sleep 1.5
      locate_window
      [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "$key did not give the 1024x768 window back (${WIDTH}x${HEIGHT})"
      xdotool key "$key"
      sleep 1.5
      locate_window
      [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] && [ "$LEFT" = 0 ] && [ "$TOP" = 0 ] ||
        fail "$key did not go to full screen (${WIDTH}x${HEIGHT} at $LEFT,$TOP)"
    done
    ;;
  elsewhere)
    # A folder of the player's own, the game started by its path; then an installed layout.
    mkdir -p "$WORK/home" "$WORK/usr/bin" "$WORK/usr/share"
    GAME_DIR="$WORK/home" open_game "$WORK/game/kivarro"
    expect_start_highlighted "started from another folder"
    [ -s "$WORK/game/DebugOutput.txt" ] || fail "the log is not in the game's folder"
    kill -TERM "$GAME_PID"
    wait_for_game_exit 5
    # Until the X server has let the first game go, its window may still be found.
    while xwininfo -id "$WINDOW" >/dev/null 2>&1; do sleep 0.2; done

    mv "$WORK/game/kivarro" "$WORK/usr/bin/kivarro"
    mv "$WORK/game" "$WORK/usr/share/kivarro"
    # A data folder the game cannot write to, even as root: the log's place is taken by a folder.
    rm -f "$WORK/usr/share/kivarro/DebugOutput.txt"
    mkdir "$WORK/usr/share/kivarro/DebugOutput.txt"
    export XDG_STATE_HOME="$WORK/state"
    GAME_DIR="$WORK/home" open_game "$WORK/usr/bin/kivarro"
    expect_start_highlighted "installed"
    [ -s "$WORK/state/kivarro/DebugOutput.txt" ] || fail "the log is not in \$XDG_STATE_HOME/kivarro"
    ;;
  *)
    fail "unknown scenario '$scenario'"
    ;;
esac
echo "PASS: $scenario"
