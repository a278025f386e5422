#!/usr/bin/env bash
# Makes the .deb from the build tree, as a packager would with cpack -G DEB, into OUTPUT_FOLDER.
# Usage: deb_build_test.sh CPACK BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail
cpack=$1 build=$2 out=$3
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian package dpkg-dev)"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" || { echo "FAIL: cpack"; exit 1; }
debs=("$out"/kivarro_*_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no kivarro_VERSION_ARCH.deb in $out"; exit 1; }
dpkg-deb --info "${debs[0]}"
echo "PASS: ${debs[0]}"
