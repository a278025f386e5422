#!/usr/bin/env bash
# Runs an ARM64 program of the arm64 build under qemu-user, the loader and libraries taken from SYSROOT.
# Exit 77 (SKIP) when qemu-aarch64 is missing.
#   usage: qemu-run.sh SYSROOT PROGRAM [ARGUMENT...]
if ! command -v qemu-aarch64 >/dev/null 2>&1; then
  echo "SKIP: 'qemu-aarch64' is not installed (bash scripts/install-deps.sh test installs qemu-user)"
  exit 77
fi
sysroot=$1
shift
exec qemu-aarch64 -L "$sysroot" "$@"
