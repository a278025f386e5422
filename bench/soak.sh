#!/usr/bin/env bash
# The long soak outside CI: random play for a million passes (or PASSES) in the release build, resident memory
# read at the start and at the end of the run; flat means within 2 %.
# Usage: bash bench/soak.sh [PASSES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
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
cp memory.txt "$root/build/release/soak-memory.txt"
echo "every reading: build/release/soak-memory.txt"
# Resident memory is read every thousand passes. What the game holds depends on where play stands (a level
# or the menus, pictures faded or not, a device just made again), in steps of a full-screen picture, so one
# reading against another says little. The mean of the readings is compared instead: over the second tenth
# of the run (by then play has been everywhere) and over the last tenth. Growth of any kind raises it.
awk -v passes="$passes" '
  {
    sub(":", "", $2)
    pass = $2 + 0
    if (pass > passes / 10 && pass <= passes / 5) { early += $5; earlyCount++ }
    if (pass > passes - passes / 10) { late += $5; lateCount++ }
    if (lowest == 0 || $5 < lowest) lowest = $5
    if ($5 > highest) highest = $5
    peak = $8
  }
  END {
    if (earlyCount == 0 || lateCount == 0) { print "too few memory readings"; exit 1 }
    start = early / earlyCount
    end = late / lateCount
    change = 100 * (end - start) / start
    printf "resident memory, mean reading: %.0f KiB early in the run, %.0f KiB at its end (%+.2f %%)\n", start, end,
           change
    printf "readings from %d to %d KiB, peak %d KiB\n", lowest, highest, peak
    exit (change > 2 || change < -2) ? 1 : 0
  }' memory.txt
