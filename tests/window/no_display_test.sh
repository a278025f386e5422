#!/usr/bin/env bash
# Without a display the game says so once, and how to run it under Xvfb, with nothing of SDL's around it,
# and ends with exit code 1; a display named where no server answers is named. Started alone, far from its files, it names the folders it searched.
# Usage: no_display_test.sh KIVARRO_BINARY WORK_FOLDER
set -uo pipefail
binary=$1
work=$2
rm -rf "$work"
mkdir -p "$work/alone"
cd "$work" || exit 1

run_without_display() {  # BINARY: its output in OUTPUT, its exit code in STATUS
  OUTPUT=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ASAN_OPTIONS=detect_leaks=0 \
    timeout 60 "$1" 2>&1)
  STATUS=$?
  echo "$OUTPUT"
}
fail() { echo "FAIL: $*"; exit 1; }

run_without_display "$binary"
[ "$STATUS" -eq 1 ] || fail "exit code $STATUS, expected 1"
[ "$(grep -c "no display" <<<"$OUTPUT")" -eq 1 ] || fail "the output does not say once that there is no display"
grep -q "xvfb-run" <<<"$OUTPUT" || fail "the output does not say how to run under Xvfb"
grep -qi "XDG_RUNTIME_DIR" <<<"$OUTPUT" && fail "SDL's own noise is in the output"
[ "$(grep -c "cannot be opened" <<<"$OUTPUT")" -le 1 ] || fail "the failure is told twice"

# A display named but dead (no X server there): that display is named, once, and no other.
free_display=""
for n in $(seq 89 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then free_display=":$n"; break; fi
done
OUTPUT=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY="$free_display" \
  ASAN_OPTIONS=detect_leaks=0 timeout 60 "$binary" 2>&1)
STATUS=$?
echo "$OUTPUT"
[ "$STATUS" -eq 1 ] || fail "a dead display: exit code $STATUS, expected 1"
[ "$(grep -c "no display" <<<"$OUTPUT")" -eq 1 ] || fail "a dead display: not said once"
grep -qF "DISPLAY=$free_display" <<<"$OUTPUT" || fail "a dead display: $free_display is not named"
grep -q "neither DISPLAY" <<<"$OUTPUT" && fail "a dead display is called a missing one"
grep -qi "XDG_RUNTIME_DIR" <<<"$OUTPUT" && fail "a dead display: SDL's own noise is in the output"

# The binary alone in a folder with no game files, started from another one.
cp "$binary" "$work/alone/kivarro"
run_without_display "$work/alone/kivarro"
[ "$STATUS" -eq 1 ] || fail "without its files: exit code $STATUS, expected 1"
grep -q "textures/" <<<"$OUTPUT" || fail "without its files: the missing textures/ is not named"
grep -q "$work/alone" <<<"$OUTPUT" || fail "without its files: the folder searched is not named"
echo "PASS"
