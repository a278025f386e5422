#!/usr/bin/env bash
# Our D3DX's own suite on Wine's Direct3D 9, which needs a display: run on a virtual X server.
# Usage: d3dx_under_wine_test.sh TEST_EXE WORK_FOLDER. Exit 77 when a tool is missing.
set -uo pipefail
source "$(dirname "$0")/../window/window_lib.sh"
suite=$1 work=$2
require_tools Xvfb wine
begin_test "$work"
start_x_server 640x480
(cd "$WORK" && wine "$suite") >"$WORK/suite.log" 2>&1
status=$?
cat "$WORK/suite.log"
[ "$status" = 0 ] || fail "the D3DX suite failed under Wine"
# A suite that found no Direct3D device skipped its cases: that is no pass.
if grep -q "\[  SKIPPED \]" "$WORK/suite.log"; then
  echo "SKIP: Wine gave no Direct3D 9 device on the virtual display"
  exit 77
fi
echo "PASS"
