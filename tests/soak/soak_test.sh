#!/usr/bin/env bash
# A long run of random play through kivarro-replay: every pass must run, and the memory it held is printed.
# Usage: soak_test.sh KIVARRO_RANDOM_PLAY KIVARRO_REPLAY GAME_FOLDER WORK_FOLDER PASSES SEED
set -uo pipefail
generator=$1 replay=$2 game=$3 work=$4 passes=$5 seed=$6
rm -rf "$work" && mkdir -p "$work" && cp -r "$game" "$work/game" && cd "$work/game" || exit 1
"$generator" "$seed" "$passes" >random-play.txt || { echo "FAIL: no script was made"; exit 1; }
echo "random play, seed $seed: $passes passes"

start=$(date +%s)
"$replay" random-play.txt >memory.txt 2>problems.txt
status=$?
echo "ran in $(($(date +%s) - start)) s, exit code $status"
cat problems.txt
[ "$status" -eq 0 ] || { echo "FAIL: kivarro-replay ended with exit code $status"; tail -5 DebugOutput.txt; exit 1; }

# Resident memory every thousand passes; the peak, and how the end compares with the middle of the run.
awk -v passes="$passes" '
  { sub(":", "", $2); resident[$2] = $5; peak = $8 }
  END {
    middle = int(passes / 2000) * 1000
    printf "resident memory: pass 1 %d KiB, pass %d %d KiB, pass %d %d KiB; peak %d KiB\n",
           resident[1], middle, resident[middle], passes, resident[passes], peak
    if (resident[middle] > 0)
      printf "end against middle: %+.1f %%\n", 100 * (resident[passes] - resident[middle]) / resident[middle]
  }' memory.txt
grep -q "^pass $passes: " memory.txt || { echo "FAIL: the run did not reach pass $passes"; exit 1; }
echo "PASS"
