#!/usr/bin/env bash
# The long soak outside CI: random play for a million passes (or PASSES) in the release build, resident memory
# sampled at the start (1 % into the run, after the first games) and at the end; flat means within 2 %.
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
awk -v passes="$passes" '
  { sub(":", "", $2); resident[$2] = $5; peak = $8 }
  END {
    first = int(passes / 100000) * 1000
    if (first == 0) first = 1
    change = 100 * (resident[passes] - resident[first]) / resident[first]
    printf "resident memory: pass %d %d KiB, pass %d %d KiB (%+.2f %%); peak %d KiB\n",
           first, resident[first], passes, resident[passes], change, peak
    exit (change > 2 || change < -2) ? 1 : 0
  }' memory.txt
