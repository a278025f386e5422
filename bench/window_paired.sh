#!/usr/bin/env bash
# The running share of a core of two builds of the game in a window, side by side: each round starts both at
# once, each on its own Xvfb with openbox, its game and its X server pinned to cores of their own (swapped
# every round), and measures each as the window test does (900 x 560, a new game, the right key held, the
# scheduler's nanosecond count of every thread over the wall clock). Other work on the machine then slows
# both alike. Prints every round, then the medians, their ranges and second/first. Not part of the test
# suite.
#   bash bench/window_paired.sh FIRST_GAME_FOLDER SECOND_GAME_FOLDER [ROUNDS]     (default 20)
# Keep a copy of a build's game folder (build/ci/game) to compare a change against it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# One side: SIDE GAME_FOLDER GAME_CORE X_CORE WORK; prints "menu SHARE running SHARE".
if [ "${1:-}" = --side ]; then
  source "$here/../tests/window/window_lib.sh"
  game_folder=$2 game_core=$3 x_core=$4
  require_tools Xvfb openbox xdotool xwininfo
  begin_test "$5"
  copy_game_folder "$game_folder"
  pin() { if [ "$1" = - ]; then shift; "$@"; else taskset -c "$@"; fi; }
  pin "$x_core" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  track_pid $!
  for _ in $(seq 1 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(tr -d '[:space:]' <"$WORK/display")"
  for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
  start_window_manager
  if [ "$game_core" = - ]; then start_game ./kivarro; else start_game taskset -c "$game_core" ./kivarro; fi
  WINDOW=$(find_window "Kivarro" 60) || fail "the game window did not appear"
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
  sleep 1
  move_and_resize 130 90 900 560 || fail "the window could not be resized"
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
  sleep 0.5
  cpu_ns() { cat /proc/"$GAME_PID"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }
  share() {  # SECONDS
    local before after start end
    before=$(cpu_ns) start=$(date +%s%N)
    sleep "$1"
    after=$(cpu_ns) end=$(date +%s%N)
    awk -v a="$before" -v b="$after" -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", 100 * (b - a) / (e - s) }'
  }
  menu=$(share 3)
  click_at 512 350  # "Start"
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
  sleep 0.5
  xdotool keydown d
  sleep 0.3
  # Within the 8 s before the first snowball can reach the runner.
  running=$(share 5.5)
  xdotool keyup d
  echo "menu $menu running $running"
  exit 0
fi

first=$(cd "$1" && pwd) second=$(cd "$2" && pwd) rounds=${3:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)
# The last four cores for the games and their servers, when there are enough to leave others to the rest.
if [ "$cores" -ge 8 ]; then
  a="$((cores - 1)) $((cores - 2))" b="$((cores - 3)) $((cores - 4))"
else
  a="- -" b="- -"
fi
for round in $(seq 1 "$rounds"); do
  if [ $((round % 2)) = 1 ]; then one=$a two=$b; else one=$b two=$a; fi
  # shellcheck disable=SC2086
  bash "$0" --side "$first" $one "$work/first" >"$work/first.out" 2>&1 &
  pid=$!
  # shellcheck disable=SC2086
  bash "$0" --side "$second" $two "$work/second" >"$work/second.out" 2>&1
  wait "$pid"
  line1=$(tail -n 1 "$work/first.out") line2=$(tail -n 1 "$work/second.out")
  case "$line1 $line2" in
    menu*running*menu*running*) ;;
    *) echo "round $round failed: $line1 / $line2"; continue ;;
  esac
  echo "round $round: first $line1, second $line2" | tee -a "$work/rounds"
done
[ -s "$work/rounds" ] || exit 1
# Fields 7 and 12: the running shares of first and second; medians, ranges and the median of second/first.
awk '{ gsub(",", ""); print $7, $12, $12 / $7 }' "$work/rounds" >"$work/shares"
for column in 1 2 3; do
  sort -n -k"$column" "$work/shares" | awk -v c="$column" '
    { v[NR] = $c }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      name = c == 1 ? "first, running" : c == 2 ? "second, running" : "second / first"
      printf "%s: median %.3f (%.3f to %.3f) over %d rounds\n", name, m, v[1], v[NR], NR
    }'
done
