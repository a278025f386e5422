#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS WORK: runs one fuzz target from its kept inputs for KIVARRO_FUZZ_SECONDS
# (default 60). Any finding fails, with the input that caused it printed, to be kept as a regression case.
set -u
fuzzer=$1 seeds=$2 work=$3
seconds=${KIVARRO_FUZZ_SECONDS:-60}
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cd "$work" || exit 1
# Three targets write each input to a file first: memory-backed files keep them fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=2 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" 2>&1 | tee "$work/fuzz.log" | grep -v '^#'
status=${PIPESTATUS[0]}
grep -E '^Done [0-9]+ runs' "$work/fuzz.log"
findings=$(find "$work/findings" -type f)
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
    for finding in $findings; do
        echo "reproducer $finding ($(stat -c %s "$finding") bytes):"
        od -A d -t x1z -v "$finding" | head -n 64
    done
    echo "FAIL: $(basename "$fuzzer") found a fault; keep its reproducer in $seeds"
    exit 1
fi
