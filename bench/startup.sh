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

# One start of a window: "milliseconds KiB".
once() { "$build/bench/bench_startup" "$1" 2>/dev/null | awk '{print $1, $3}'; }

# The runs of the yardstick and of each program alternate, so that a busy moment of the
# machine weighs on both alike.
programs=(Tobrel5 Pivra5_10)
declare -A times mems
for i in $(seq 1 "$runs"); do
  for what in label "${programs[@]}"; do
    read -r t m < <(once "$what")
    times[$what]+="$t "
    mems[$what]+="$m "
  done
done
med() { tr ' ' '\n' <<<"$1" | grep -v '^$' | median; }
base_t=$(med "${times[label]}")
base_m=$(med "${mems[label]}")
printf '%-10s %9s ms %8s KiB   (median of %s runs)\n' label "$base_t" "$base_m" "$runs"
status=0
for what in "${programs[@]}"; do
  t=$(med "${times[$what]}")
  m=$(med "${mems[$what]}")
  verdict=$(awk -v t="$t" -v m="$m" -v bt="$base_t" -v bm="$base_m" \
    'BEGIN { printf "%.2fx time, %.2fx memory %s", t / bt, m / bm, (t <= 1.25 * bt && m <= 1.3 * bm) ? "within budget" : "OVER BUDGET" }')
  printf '%-10s %9s ms %8s KiB   %s\n' "$what" "$t" "$m" "$verdict"
  case "$verdict" in *OVER*) status=1 ;; esac
done
exit $status
