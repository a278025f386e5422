#!/usr/bin/env bash
# The game's headless frames against the limit: a plain SDL2 program drawing the same recorded frames.
# Paired runs on the same scripts; prints medians and game/limit for play and for the main menu, then the
# time from exec to the first frame and the cost of a new game. Not part of the test suite.
#   bash bench/compare.sh [RUNS]     (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${1:-11}
cmake --preset release >/dev/null
cmake --build --preset release -j4 --target kivarro-replay kivarro-draw-record kivarro-limit kivarro-first-frame \
  kivarro_benchmarks >/dev/null
game=$root/build/release/game
bench=$root/build/release/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Start-up is subtracted: a run that ends with the pass where the game controllers are opened (the second;
# start-up ends after the first frame, and opening them waits for it). That run writes a dump and a shot as
# the scripts' last pass does: the limit's timing leaves out writing its frame, and a 3 MiB shot and a dump
# take about 10 ms, 0.01 ms a frame. A game frame is the rest over the passes left.
startup_passes=2
printf '%s dump start-up.json\n%s shot start-up.bmp\n%s stop\n' $startup_passes $startup_passes $startup_passes \
  >"$work/start-up.txt"
# The memory line is printed once the first frame has been presented; the launcher times its arrival.
printf '1 memory\n1 stop\n' >"$work/first-frame.txt"

now() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Milliseconds of one replay run, started in the game's folder with its outputs in the work folder.
replay_ms() {
  local start end
  start=$(now)
  (cd "$work" && "$game/kivarro-replay" "$1" >/dev/null)
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) / 1e6 }'
}

declare -A frames=([play]=903 [menu]=900)
for name in play menu; do
  # The recorder plays in the game's folder, where the script's outputs then land.
  (cd "$game" && "$bench/kivarro-draw-record" "$root/bench/scripts/$name.txt" "$work/$name" >/dev/null)
  mv "$game/$name-end.bmp" "$work/$name-end.bmp"
  rm -f "$game/$name-end.json"
  "$bench/kivarro-limit" "$game" "$work/$name" "${frames[$name]}" "$work/$name-limit.bmp" >/dev/null
  if ! cmp -s "$work/$name-end.bmp" "$work/$name-limit.bmp"; then
    echo "$name: the game's last frame and the limit's differ" >&2
    exit 1
  fi
  echo "$name: the game's frame ${frames[$name]} and the limit's are identical, pixel for pixel"
done

for ((run = 0; run < runs; run++)); do
  (cd "$work" && "$bench/kivarro-first-frame" "$game/kivarro-replay" "$work/first-frame.txt") >>"$work/first"
  first=$(replay_ms "$work/start-up.txt")
  for name in play menu; do
    whole=$(replay_ms "$root/bench/scripts/$name.txt")
    limit=$("$bench/kivarro-limit" "$game" "$work/$name" "${frames[$name]}" "$work/$name-limit.bmp")
    frame=$(awk -v w="$whole" -v f="$first" -v n="$((frames[$name] - startup_passes))" \
      'BEGIN { printf "%.4f\n", (w - f) / n }')
    echo "$frame" >>"$work/$name-game"
    echo "$limit" >>"$work/$name-limit"
    awk -v g="$frame" -v l="$limit" 'BEGIN { printf "%.3f\n", g / l }' >>"$work/$name-ratio"
  done
done

echo "medians of $runs paired runs (milliseconds):"
for name in play menu; do
  printf '%-5s frame: game %s, limit %s, game/limit %s\n' "$name" "$(median <"$work/$name-game")" \
    "$(median <"$work/$name-limit")" "$(median <"$work/$name-ratio")"
done
echo "exec to first frame: $(median <"$work/first")"
(cd "$game" && "$bench/kivarro_benchmarks" --benchmark_filter='NewGameWithPictures' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median')
