#!/bin/bash
# The shared window library on its own, with stand-ins for the X tools: an X server that comes up on a display
# nothing answers on is failed with that display named and the server's log shown.
# Usage: window_lib_test.sh WORK_FOLDER
set -uo pipefail
work=${1:?usage: window_lib_test.sh WORK_FOLDER}
rm -rf "$work"
mkdir -p "$work/bin"

# Xvfb names display 57 on fd 3, says a line in its log and stays up; xdotool never reaches it.
cat >"$work/bin/Xvfb" <<'SH'
#!/bin/bash
echo 57 >&3
echo "the stand-in server's log line"
exec sleep 30
SH
printf '#!/bin/bash\nexit 1\n' >"$work/bin/xdotool"
chmod +x "$work/bin/Xvfb" "$work/bin/xdotool"

output=$(PATH="$work/bin:$PATH" bash -c '
  set -uo pipefail
  source "$1/window_lib.sh"
  begin_test "$2/run"
  start_x_server 640x480
  echo "start_x_server returned"
' start "$(dirname "$0")" "$work" 2>&1)
status=$?

failed=0
check() {  # WHAT PATTERN
  grep -qF -- "$2" <<<"$output" || { echo "FAIL: $1: no line with '$2'"; failed=1; }
}
[ "$status" -eq 1 ] || { echo "FAIL: exit $status, wanted 1"; failed=1; }
check "the display named" "FAIL: Xvfb did not come up on :57"
check "the server's log shown" "the stand-in server's log line"
[ "$failed" -eq 0 ] || { echo "--- output"; echo "$output"; }
exit "$failed"
