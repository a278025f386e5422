#!/usr/bin/env bash
# The drawing path of a player with a GPU: SDL's renderer chosen with SDL_RENDER_DRIVER (opengl, which is
# llvmpipe under Xvfb, or software), which draws through the device's renderer target instead of the window
# surface; or, as DRIVER "surface", no driver chosen: the window surface a software rasteriser leaves the
# game, into which only what changed from frame to frame is drawn and copied, scaled by nearest neighbour.
# The main menu with the pointer on Start and the level just after Start are captured from the client area
# and compared with kivarro-replay's headless frames of the same moments: first at 1024 x 768, then in a
# wider window whose picture is letterboxed, with the pointer placed and Start clicked through the window's
# mapping. Each comparison is a mean absolute difference of at most MAX levels per channel; the
# letterbox bars are black.
# Usage: renderer_test.sh DRIVER GAME_FOLDER KIVARRO_REPLAY SCRIPT WORK_FOLDER MAX. Exit 77 when a tool is
# missing.
set -uo pipefail
source "$(dirname "$0")/window_lib.sh"

driver=$1 game_folder=$2 replay=$3 script=$4 work=$5 max=$6

require_tools Xvfb openbox xdotool xwininfo xprop import convert
require_core_fonts
begin_test "$work"
copy_game_folder "$game_folder"

replay_headless "$game_folder" "$replay" "$script" headless
for frame in menu level; do
  [ -s "$WORK/headless/$frame.bmp" ] || fail "kivarro-replay wrote no $frame.bmp"
done

start_x_server 1280x1024
start_window_manager
if [ "$driver" = surface ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$driver; fi
start_game ./kivarro
game_window_up

# The picture area of a capture against a headless frame scaled to it; prints the figure and checks it.
compare_frame() {  # CAPTURE HEADLESS_FRAME WHAT
  local scaled="$WORK/$(basename "$1" .png)-expected.png" difference
  # Scaled as the frame is presented: by a renderer bilinear, two by two source pixels; into the window
  # surface by nearest neighbour.
  local filter=(-interpolate bilinear -filter point -distort resize)
  [ "$driver" = surface ] && filter=(-filter point -resize)
  convert "$2" "${filter[@]}" "${PICTURE_WIDTH}x${PICTURE_HEIGHT}!" "$scaled" ||
    fail "$2 cannot be scaled"
  convert "$1" -crop "${PICTURE_WIDTH}x${PICTURE_HEIGHT}+${PICTURE_LEFT}+${PICTURE_TOP}" +repage \
    "$WORK/$(basename "$1" .png)-picture.png" || fail "$1 cannot be cut"
  difference=$(mean_difference "$WORK/$(basename "$1" .png)-picture.png" "$scaled" \
    "$PICTURE_WIDTH" "$PICTURE_HEIGHT" 0 0) || fail "the pictures cannot be compared"
  echo "$driver, $3: mean absolute difference $difference levels per channel (at most $max)"
  at_most "$max" "$difference" || fail "$3 differs from the headless frame: see $1 and $2"
  # Around the pointer, on Start: a cursor or highlight out of place shows here, where the whole frame
  # would hide it.
  local x=$((300 * PICTURE_WIDTH / 1024)) y=$((290 * PICTURE_HEIGHT / 768))
  local w=$((424 * PICTURE_WIDTH / 1024)) h=$((120 * PICTURE_HEIGHT / 768))
  difference=$(mean_difference "$WORK/$(basename "$1" .png)-picture.png" "$scaled" "$w" "$h" "$x" "$y") ||
    fail "the pictures cannot be compared"
  echo "$driver, $3, around the pointer: mean absolute difference $difference (at most $max)"
  at_most "$max" "$difference" || fail "$3 differs from the headless frame around the pointer: see $1 and $2"
}

bars_black() {  # CAPTURE WHAT: the bars left and right of the picture
  local left right
  left=$(region_brightness "$1" "$PICTURE_LEFT" "$HEIGHT" 0 0)
  right=$(region_brightness "$1" "$PICTURE_LEFT" "$HEIGHT" $((PICTURE_LEFT + PICTURE_WIDTH)) 0)
  at_most 0.01 "$left" && at_most 0.01 "$right" ||
    fail "$2: the letterbox bars are not black ($left, $right): see $1"
}

# The window as it opened, pixel for pixel.
xdotool mousemove "$(screen_x 512)" "$(screen_y 350)"
sleep 2
screenshot_client "$WORK/menu.png"
compare_frame "$WORK/menu.png" "$WORK/headless/menu.bmp" "the main menu at 1024 x 768"

# Wider than 4 : 3: the picture letterboxed, the pointer mapped onto it.
move_and_resize 100 80 1100 700 || fail "the window could not be resized to 1100x700 (${WIDTH}x${HEIGHT})"
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
[ "$PICTURE_LEFT" -gt 8 ] || fail "no room for bars: the picture is at $PICTURE_LEFT"
locate_window
xdotool mousemove "$(screen_x 512)" "$(screen_y 350)"
sleep 2
screenshot_client "$WORK/menu-letterboxed.png"
bars_black "$WORK/menu-letterboxed.png" "the main menu"
compare_frame "$WORK/menu-letterboxed.png" "$WORK/headless/menu.bmp" "the main menu letterboxed"

click_at 512 350  # "Start", through the mapping; the pointer stays on the picture's 512, 350
sleep 1
screenshot_client "$WORK/level-letterboxed.png"
bars_black "$WORK/level-letterboxed.png" "the level"
compare_frame "$WORK/level-letterboxed.png" "$WORK/headless/level.bmp" "the level letterboxed"

leave_by_the_menus
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with exit code $GAME_STATUS"
echo "PASS"
