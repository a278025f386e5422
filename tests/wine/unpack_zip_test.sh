#!/usr/bin/env bash
# Builds the Windows zip, unpacks it as a player would and checks that it holds the game: kivarro.exe, the
# folders and files it reads, and README-Windows.txt. The other Wine tests play what was unpacked.
# Usage: unpack_zip_test.sh BUILD_DIR ZIP_NAME UNPACK_FOLDER
set -uo pipefail
build=$(realpath "$1") zip=$2 unpacked=$(realpath -m "$3")
cmake --build "$build" --target package >"$build/package.log" 2>&1 || { cat "$build/package.log"; echo "FAIL: the package target failed"; exit 1; }
[ -s "$build/$zip.zip" ] || { echo "FAIL: $build/$zip.zip was not made"; exit 1; }
rm -rf "$unpacked"
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$build/$zip.zip") || { echo "FAIL: $zip.zip cannot be unpacked"; exit 1; }
game="$unpacked/$zip"
for file in kivarro.exe BlankCursor.cur README-Windows.txt textures/gui textures/world sounds/jump.wav sounds/play_music.wav design; do
  [ -e "$game/$file" ] || { echo "FAIL: $zip.zip has no $file:"; (cd "$unpacked" && find . | sort); exit 1; }
done
pictures=$(find "$game/textures" -name '*.bmp' | wc -l)
designs=$(find "$game/design" -name '*.csv' | wc -l)
[ "$pictures" -ge 50 ] && [ "$designs" -ge 1 ] || { echo "FAIL: $pictures pictures and $designs design files"; exit 1; }
for unwanted in kivarro kivarro-replay DebugOutput.txt; do
  [ -e "$game/$unwanted" ] && { echo "FAIL: $zip.zip holds $unwanted"; exit 1; }
done
grep -q "kivarro.exe" "$game/README-Windows.txt" || { echo "FAIL: README-Windows.txt does not say how to start kivarro.exe"; exit 1; }
echo "PASS: $zip.zip holds kivarro.exe, $pictures pictures, the sounds, $designs design files, the cursor and the readme"
