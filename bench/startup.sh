#!/usr/bin/env bash
# Measures, under Xvfb, how long each program takes to show its first painted window and how
# much resident memory it holds then, against a bare Qt window with one label. Each figure is
# the median of several runs; the budget is 1.25 times the time and 1.3 times the memory.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
source scripts/lib/xvfb.sh
tobrel_start_xvfb 1024x768x24

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure() {
  local what=$1 i times=() mems=()
  for i in $(seq 1 "$runs"); do
    read -r t _ m _ < <("$build/bench/bench_startup" "$what" 2>/dev/null)
    times+=("$t")
    mems+=("$m")
  done
  printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${mems[@]}" | median)"
}

read -r base_t base_m < <(measure label)
printf '%-10s %9s ms %8s KiB\n' label "$base_t" "$base_m"
status=0
for what in Tobrel5; do
  read -r t m < <(measure "$what")
  verdict=$(awk -v t="$t" -v m="$m" -v bt="$base_t" -v bm="$base_m" \
    'BEGIN { printf "%.2fx time, %.2fx memory %s", t / bt, m / bm, (t <= 1.25 * bt && m <= 1.3 * bm) ? "within budget" : "OVER BUDGET" }')
  printf '%-10s %9s ms %8s KiB   %s\n' "$what" "$t" "$m" "$verdict"
  case "$verdict" in *OVER*) status=1 ;; esac
done
exit $status
