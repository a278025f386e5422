#!/usr/bin/env bash
# A game played by the Windows build under Wine and recorded (kivarro.exe --record), replayed on Linux by
# kivarro-replay: the same game, to the same final state, dump for dump. The play: Start, a run to the right
# with jumps and strikes while the snowballs come, then the window closed in play, so that the final state
# still holds the level, the player and the snowballs, whose places depend on the speeds drawn.
# Usage: recording_replays_on_linux_test.sh GAME_FOLDER KIVARRO_REPLAY WORK_FOLDER. Exit 77 when a tool is
# missing.
set -uo pipefail
source "$(dirname "$0")/../window/window_lib.sh"

game_folder=$1 replay=$2 work=$3

require_tools Xvfb openbox xdotool xwininfo wine
begin_test "$work"
copy_game_folder "$game_folder"

# The best scores and settings the game starts from (other tests' games may have left some in the prefix):
# the Linux replay starts from copies of the same.
saved=$WORK/player-files
mkdir -p "$saved"
player_files=$(find "${WINEPREFIX:?}/drive_c/users" -type d -path '*/AppData/Roaming/Kivarro' 2>/dev/null | head -1)
from_files=()
for kind in scores settings; do
  # The table or settings file itself, not the lock file beside it or a file set aside.
  file=$(find "${player_files:-/nonexistent}" -maxdepth 1 -iname "$kind*" ! -iname '*.lock' \
    ! -iname '*.damaged-*' ! -iname '*.new-*' -type f 2>/dev/null | head -1)
  if [ -n "$file" ]; then
    cp "$file" "$saved/$kind"
    from_files+=("--$kind" "$saved/$kind")
  fi
done

start_x_server 1280x1024
start_window_manager
start_game wine kivarro.exe --record play.txt
WINDOW=$(find_window "Kivarro" 60) || fail "the game window did not appear"
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
sleep 1
click_at 512 350
xdotool keydown d
for _ in $(seq 1 12); do
  sleep 0.6
  hold_key space 0.1
  hold_key j 0.1
done
xdotool keyup d
# Closed as a player closes it, by the window manager's Alt+F4.
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
xdotool key alt+F4
wait_for_game_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "kivarro.exe --record ended with exit code $GAME_STATUS"

recorded=$GAME_DIR/play.txt
[ -s "$recorded" ] || fail "no recording was written"
[ -s "$recorded.json" ] || fail "the recording has no final state beside it"
grep -q ' key 68 down\| key D down' "$recorded" || { DUMP_FILES+=("$recorded"); fail "the run to the right was not recorded"; }

# On Linux, in a folder of its own with the host build's game files.
mkdir -p "$WORK/linux"
cp "$recorded" "$WORK/linux/play.txt"
for entry in textures sounds design BlankCursor.cur; do ln -s "$game_folder/$entry" "$WORK/linux/$entry"; done
(cd "$WORK/linux" && "$replay" "${from_files[@]}" play.txt) >"$WORK/replay.log" 2>&1 ||
  { DUMP_FILES+=("$WORK/replay.log"); fail "kivarro-replay could not play the recording"; }
replayed=$WORK/linux/play.txt.replay.json
[ -s "$replayed" ] || fail "the replay wrote no play.txt.replay.json"
if ! cmp -s "$recorded.json" "$replayed"; then
  diff <(tr ',' '\n' <"$recorded.json") <(tr ',' '\n' <"$replayed") | head -20
  fail "the recording replays on Linux to another final state"
fi
grep -q '"snowballs":\[{' "$replayed" || fail "the final state holds no snowballs: the game was not in play"
echo "final state: $(grep -o '"frame":[0-9]*' "$replayed"), $(grep -o '"score":[0-9]*' "$replayed" | head -1)"
echo "PASS: the Windows build's recording replays on Linux to the same final state"
