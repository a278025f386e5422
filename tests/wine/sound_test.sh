#!/usr/bin/env bash
# The Windows build's sound under Wine. Wine has no null audio driver, so ALSA's default device is a file
# (ALSA_CONFIG_PATH names a configuration of our own): on the menus and then in play with a jump, the menu
# music and the jump must be in that file, found by their tone and length (Wine's capture runs faster than
# real time and keeps one stream per process, so not by their timing). Then with no ALSA device at all the
# game must run silent and exit 0.
# Usage: sound_test.sh GAME_FOLDER WORK_FOLDER. Exit 77 when a tool is missing.
set -uo pipefail
here=$(dirname "$0")
source "$here/../window/window_lib.sh"

game_folder=$1 work=$2
require_tools Xvfb openbox xdotool xwininfo wine python3
begin_test "$work"
copy_game_folder "$game_folder"
start_x_server 1280x1024
start_window_manager

cat >"$WORK/file-device.conf" <<CONF
pcm.null { type null }
pcm.!default { type file slave.pcm "null" file "$WORK/capture.wav" format "wav" }
CONF
: >"$WORK/no-device.conf"

play_with_sound() {  # ALSA_CONFIG: the menus, Start, a run and two jumps, then out by the menus
  export ALSA_CONFIG_PATH=$1
  start_game wine kivarro.exe
  WINDOW=$(find_window "Kivarro" 60) || fail "the game window did not appear"
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
  sleep 3
  locate_window
  click_at 512 350  # "Start"
  sleep 2  # the player character lands first: no jump from the air
  for _ in 1 2 3; do
    hold_key space 0.2
    sleep 1
  done
  leave_by_the_menus
  unset ALSA_CONFIG_PATH
  [ "$GAME_STATUS" -eq 0 ] || fail "the game ended with exit code $GAME_STATUS"
}

play_with_sound "$WORK/file-device.conf"
[ -s "$WORK/capture.wav" ] || fail "nothing was written to ALSA's file device"
python3 "$here/sound_capture.py" "$WORK/capture.wav" "$GAME_DIR/sounds/menu_music.wav" \
  "$GAME_DIR/sounds/jump.wav" || fail "the sound written through ALSA is not the game's"

rm -f "$GAME_DIR/DebugOutput.txt"
play_with_sound "$WORK/no-device.conf"
echo "without an ALSA device: $(grep -a "Sound" "$GAME_DIR/DebugOutput.txt" || echo "no line about sound")"
echo "PASS"
