#!/usr/bin/env bash
# The long soak outside CI: random play for a million passes (or PASSES) in the release build, resident memory
# read at the start and at the end of the run; flat means within 2 %.
# Usage: bash bench/soak.sh [PASSES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
passes=${1:-1000000} seed=${2:-1}
cmake --preset release >/dev/null
cmake --build --preset release --target kivarro-replay kivarro-random-play kivarro_assets >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generator=$PWD/build/release/tools/replay/kivarro-random-play
cp -r build/release/game "$work/game"
cd "$work/game"
"$generator" "$seed" "$passes" >random-play.txt
start=$(date +%s)
./kivarro-replay random-play.txt >memory.txt
echo "$passes passes of random play (seed $seed) in $(($(date +%s) - start)) s"
# Resident memory is read every thousand passes. What the game holds depends on where play stands (a level
# or the menus, pictures faded or not, a device just made again), so one reading against another says
# little: the highest reading of the first tenth of the run (after its first hundredth) is set against the
# highest of the last tenth.
awk -v passes="$passes" '
  {
    sub(":", "", $2)
    pass = $2 + 0
    if (pass > passes / 100 && pass <= passes / 10 + passes / 100 && $5 > start) start = $5
    if (pass > passes - passes / 10 && $5 > end) end = $5
    peak = $8
  }
  END {
    if (start == 0 || end == 0) { print "too few memory readings"; exit 1 }
    change = 100 * (end - start) / start
    printf "resident memory, highest reading: %d KiB early in the run, %d KiB at its end (%+.2f %%); peak %d KiB\n",
           start, end, change, peak
    exit (change > 2 || change < -2) ? 1 : 0
  }' memory.txt
