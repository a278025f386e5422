#!/usr/bin/env bash
# The Windows installer under Wine, as a player without administrator rights would use it: a silent install
# (/S) into the user's own programs folder with a Start-menu entry and an entry in the user's list of
# programs; the installed game started as its shortcut starts it, its main menu against the Linux frame, left
# by Exit and Yes with exit code 0; then a silent uninstall, which must leave no program file, shortcut or
# registry key, and must keep the player's %APPDATA%\Kivarro.
# Usage: installer_test.sh INSTALLER KIVARRO_REPLAY GAME_FOLDER SCRIPT WORK_FOLDER MAX. Exit 77 when a tool is
# missing.
set -uo pipefail
source "$(dirname "$0")/../window/window_lib.sh"

installer=$1 replay=$2 game_folder=$3 script=$4 work=$5 max=$6
require_tools Xvfb openbox xdotool xwininfo import convert wine wineserver winepath makensis
[ -s "$installer" ] || fail "$installer was not made (is makensis, Debian's nsis, installed?)"
begin_test "$work"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kivarro'
registry_has() { wine reg query "$1" >/dev/null 2>&1; }
# A Windows folder of the user's, as a path on this machine.
user_folder() {  # VARIABLE, e.g. LOCALAPPDATA
  local windows
  windows=$(wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r')
  winepath -u "$windows" 2>/dev/null
}

replay_headless "$game_folder" "$replay" "$script" linux
local_app_data=$(user_folder LOCALAPPDATA) app_data=$(user_folder APPDATA)
[ -n "$local_app_data" ] && [ -n "$app_data" ] || fail "the Wine prefix has no user folders"
program_folder="$local_app_data/Programs/Kivarro"
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Kivarro.lnk"
# The player's own records, which no uninstall may take: one of the game's and a file of the player's.
mkdir -p "$app_data/Kivarro"
echo "kept" >"$app_data/Kivarro/player-note.txt"
rm -rf "$program_folder"

wine "$installer" /S >"$WORK/install.log" 2>&1 || fail "the silent install failed: see $WORK/install.log"
wineserver -w
[ -f "$program_folder/kivarro.exe" ] || fail "no kivarro.exe in $program_folder"
for file in BlankCursor.cur README-Windows.txt textures/gui design sounds/jump.wav Uninstall.exe; do
  [ -e "$program_folder/$file" ] || fail "the install has no $file"
done
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
registry_has "$uninstall_key" || fail "no entry in the user's list of programs ($uninstall_key)"
wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q 'Uninstall.exe' ||
  fail "the list of programs does not name the uninstaller"
registry_has 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kivarro' &&
  fail "the install wrote to the machine's registry, which needs administrator rights"

# The Wine session so far had no display; the game's starts afresh on the X server's.
wineserver -k 2>/dev/null
wineserver -w
start_x_server 1280x1024
start_window_manager
GAME_DIR=$program_folder start_game wine kivarro.exe
WINDOW=$(find_window "Kivarro" 60) || fail "the installed game's window did not appear"
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
# Wine places a new window below the last one it placed in this session: back to the corner, all on screen.
xdotool windowmove --sync "$WINDOW" 0 0 >/dev/null 2>&1
sleep 1
locate_window
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the client area is ${WIDTH}x${HEIGHT}, not 1024x768"
xdotool mousemove "$(screen_x 512)" "$(screen_y 350)"
sleep 2
screenshot_client "$WORK/menu.png"
difference=$(mean_difference "$WORK/menu.png" "$WORK/linux/menu.bmp" 1024 768 0 0) ||
  fail "the pictures cannot be compared"
echo "installed game's main menu: mean absolute difference $difference levels per channel (at most $max)"
at_most "$max" "$difference" || fail "the installed game's main menu differs from the Linux frame"
click_and_answer_yes 512 750 "Are you sure?" "the main menu's"
wait_for_game_exit 30
[ "$GAME_STATUS" = 0 ] || fail "the installed game exited with $GAME_STATUS"
[ -d "$app_data/Kivarro" ] || fail "no %APPDATA%\\Kivarro after playing"
kept=$(cd "$app_data/Kivarro" && find . -type f | sort)

wine "$program_folder/Uninstall.exe" /S >"$WORK/uninstall.log" 2>&1 || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself in the temporary folder; the prefix's end is its end.
wineserver -w
[ -e "$program_folder" ] && fail "the uninstall left program files: $(cd "$program_folder" && find . | sort | tr '\n' ' ')"
[ -e "$shortcut" ] && fail "the uninstall left the Start-menu entry"
registry_has "$uninstall_key" && fail "the uninstall left $uninstall_key"
[ "$(cd "$app_data/Kivarro" 2>/dev/null && find . -type f | sort)" = "$kept" ] ||
  fail "the uninstall touched %APPDATA%\\Kivarro: it held $kept"
echo "PASS: installed, played, uninstalled; %APPDATA%\\Kivarro kept ($(echo $kept | wc -w) files)"
