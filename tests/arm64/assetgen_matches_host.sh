#!/usr/bin/env bash
# The ARM64 picture generator, run under qemu-aarch64, draws every picture, sound, cursor and icon byte for
# byte as the host build's: no fused multiply-add (which aarch64 has) or other arithmetic of the processor's
# own changes a level anywhere.
# Usage: assetgen_matches_host.sh ARM64_ASSETGEN SYSROOT DESIGN_DIR HOST_GAME HOST_ICONS WORK
set -uo pipefail
assetgen=$1 sysroot=$2 design=$3 host_game=$4 host_icons=$5 work=$6
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work/game" "$work/generated"
bash "$here/../../cmake/qemu-run.sh" "$sysroot" "$assetgen" "$work/game" "$work/generated" "$design" \
  >"$work/assetgen.out" 2>&1
status=$?
[ "$status" -eq 77 ] && { cat "$work/assetgen.out"; exit 77; }
[ "$status" -eq 0 ] || { cat "$work/assetgen.out"; fail "kivarro-assetgen under qemu: exit code $status"; }

compared=0 differ=0
compare() {  # OURS THEIRS
  compared=$((compared + 1))
  cmp -s "$1" "$2" || { echo "DIFFERENT: ${1#"$work"/}"; differ=$((differ + 1)); }
}
while read -r file; do
  [ -f "$host_game/$file" ] || fail "the host build has no $file"
  compare "$work/game/$file" "$host_game/$file"
done < <(cd "$work/game" && find textures sounds BlankCursor.cur -type f | sort)
while read -r file; do
  compare "$work/generated/icons/$file" "$host_icons/$file"
done < <(cd "$work/generated/icons" && find . -type f | sort)
[ "$compared" -gt 90 ] || fail "only $compared files were drawn"
[ "$differ" -eq 0 ] || fail "$differ of $compared files differ from the host build's"
echo "PASS: all $compared pictures, sounds, the cursor and the icons are the host build's, byte for byte"
