#!/usr/bin/env bash
# The headless frame of the main menu and of the in-game menu (the paused game under its faded picture):
# each a run of 2,100 passes less a run of 100, over the 2,000 passes between, the runs in turns; prints the
# medians, their ranges and the ratio of the medians. Not part of the test suite.
#   bash bench/menu_frames.sh [RUNS] [BUILD]     (default 11 runs, build/release, which it builds)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${1:-11}
build=${2:-build/release}
if [[ $build == build/release ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j4 --target kivarro-replay >/dev/null
fi
replay=$root/$build/game/kivarro-replay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The benchmark scripts, their menus held 2,100 passes and 100.
sed 's/^900 /2100 /' bench/scripts/menu.txt >"$work/menu.txt"
sed 's/^900 /100 /' bench/scripts/menu.txt >"$work/menu-short.txt"
sed 's/^933 /2133 /' bench/scripts/ingame-menu.txt >"$work/ingame-menu.txt"
sed 's/^933 /133 /' bench/scripts/ingame-menu.txt >"$work/ingame-menu-short.txt"

now() { date +%s%N; }
run_ns() {
  local start
  start=$(now)
  (cd "$work" && "$replay" "$1" >/dev/null)
  echo $(($(now) - start))
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s to %s", lo, hi }'; }

for ((run = 0; run < runs; run++)); do
  for name in menu ingame-menu; do
    long=$(run_ns "$name.txt")
    short=$(run_ns "$name-short.txt")
    awk -v a="$long" -v b="$short" 'BEGIN { printf "%.4f\n", (a - b) / 2000 / 1e6 }' >>"$work/$name.ms"
  done
done
for name in menu ingame-menu; do
  echo "$name frame: $(median <"$work/$name.ms") ms ($(range <"$work/$name.ms"))"
done
awk -v a="$(median <"$work/ingame-menu.ms")" -v b="$(median <"$work/menu.ms")" \
  'BEGIN { printf "in-game menu / main menu: %.2f\n", a / b }'
