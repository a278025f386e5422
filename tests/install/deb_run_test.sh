#!/usr/bin/env bash
# The game as the .deb installs it: unpacked with dpkg-deb -x, its data folder read-only, started from
# another folder. `kivarro --version` gives the package's version, `kivarro --help` says the log goes under
# $XDG_STATE_HOME, and kivarro-replay finds the game folder, plays the script and writes its dump where it
# was started; nothing is written into the data folder.
# Usage: deb_run_test.sh DEB_FOLDER SCRIPT
set -uo pipefail
command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb is missing (Debian package dpkg)"; exit 77; }
debs=("$1"/kivarro_*_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "FAIL: no .deb in $1"; exit 1; }
script=$2

fail() { echo "FAIL: $*"; exit 1; }
top=$(mktemp -d)
trap 'chmod -R u+w "$top"; rm -rf "$top"' EXIT
chmod 755 "$top"
root=$top/root work=$top/work state=$top/state
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
data=$root/usr/share/kivarro
[ -d "$data/textures" ] || fail "no usr/share/kivarro/textures in the package"
[ "$(find "$data/sounds" -name '*.wav' | wc -l)" -eq 8 ] || fail "usr/share/kivarro/sounds does not hold the 8 sounds"
chmod -R a-w "$data"
mkdir -p "$work" "$state"
cp "$script" "$work/script.txt"

# root writes through any mode bits: run the game as nobody then, so the data folder is read-only to it.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work" "$state"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# A package for another processor runs through the emulator the build names.
read -r -a runner <<<"${KIVARRO_DEB_RUNNER:-}"
play() {
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_STATE_HOME="$state" \
    ASAN_OPTIONS=detect_leaks=0 "${as_player[@]}" timeout 120 "${runner[@]}" "$@")
}

version=$(dpkg-deb -f "$deb" Version)
printed=$(play "$root/usr/games/kivarro" --version 2>&1) || fail "kivarro --version: exit code $?: $printed"
echo "kivarro --version: $printed"
grep -qF "$version" <<<"$printed" || fail "kivarro --version does not print the package's version $version"

help=$(play "$root/usr/games/kivarro" --help 2>&1) || fail "kivarro --help: exit code $?: $help"
grep -qF "$state/kivarro/DebugOutput.txt" <<<"$help" ||
  { echo "$help"; fail "the log does not go under \$XDG_STATE_HOME"; }

play "$root/usr/games/kivarro-replay" script.txt || fail "kivarro-replay: exit code $?"
dump=$work/installed.json
[ -s "$dump" ] || fail "no installed.json in the folder the replay was started in"
head -c 400 "$dump"
echo
for field in '"levelLoaded":true' '"inGame":true' '"world":{"width":' '"player":{"x":'; do
  grep -qF "$field" "$dump" || fail "the dump lacks $field: the level was not loaded"
done
grep -q '"layers":[1-9]' "$dump" || fail "the dump shows a level without layers"

# root writes through the data folder's mode bits: it must choose not to. Its log and dump go to its own
# folders as anyone's do.
if [ "$(id -u)" -eq 0 ]; then
  rootHome=$top/root-home
  mkdir -p "$rootHome"
  asRoot() { (cd "$rootHome" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_STATE_HOME -u XDG_DATA_HOME \
    -u XDG_CONFIG_HOME HOME="$rootHome" ASAN_OPTIONS=detect_leaks=0 timeout 120 "${runner[@]}" "$@"); }
  help=$(asRoot "$root/usr/games/kivarro" --help 2>&1) || fail "kivarro --help as root: exit code $?: $help"
  grep -qF "$rootHome/.local/state/kivarro/DebugOutput.txt" <<<"$help" ||
    { echo "$help"; fail "as root the log does not go under ~/.local/state"; }
  cp "$script" "$rootHome/script.txt"
  asRoot "$root/usr/games/kivarro-replay" script.txt || fail "kivarro-replay as root: exit code $?"
fi

written=$(find "$data" -newer "$work/script.txt")
[ -z "$written" ] || fail "written into the read-only data folder: $written"
echo "PASS"
