#!/usr/bin/env bash
# Debian's package checker accepts the .deb without an error; its warnings are printed for the reader.
# Usage: deb_lintian_test.sh DEB_FOLDER
set -uo pipefail
command -v lintian >/dev/null || { echo "SKIP: lintian is missing (Debian package lintian)"; exit 77; }
debs=("$1"/kivarro_*_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no .deb in $1"; exit 1; }
lintian --fail-on error --display-info "${debs[0]}"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: lintian reports errors (exit code $status)"; exit 1; }
echo "PASS: no lintian errors"
