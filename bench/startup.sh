#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of each whole program under Xvfb, from its exec to the first frame the X server
# receives, and its resident memory then, against a bare Qt Widgets window with one label.
# The rounds alternate the yardstick and the programs, so that a busy moment of the machine
# weighs on all alike; each figure is the median of the rounds.
# Goal: at most 1.10 times the yardstick's time and 1.15 times its memory.
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS] [CSV]   (expects DISPLAY, see bench/run)
set -euo pipefail
build=${1:-build}
rounds=${2:-31}
csv=${3:-/dev/null}
watch="$build/bench/bench_first_frame"
mapfile -t programs < <(grep '^[A-Za-z]' "$(dirname "$0")/../apps/programs.txt")
path() { if [ "$1" = label ]; then echo "$build/bench/bench_label"; else echo "$build/apps/$1"; fi; }

declare -A times mems
for _ in $(seq 1 "$rounds"); do
  for what in label "${programs[@]}"; do
    read -r t m < <("$watch" "$(path "$what")")
    times[$what]+="$t "
    mems[$what]+="$m "
  done
done
med() { tr ' ' '\n' <<<"$1" | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
base_t=$(med "${times[label]}")
base_m=$(med "${mems[label]}")
printf '%-10s %8s ms %8s KiB   yardstick, median of %s rounds\n' label "$base_t" "$base_m" "$rounds"
echo "program,ms,yardstick_ms,time_ratio,KiB,yardstick_KiB,memory_ratio,goal_met" >"$csv"
for what in "${programs[@]}"; do
  t=$(med "${times[$what]}")
  m=$(med "${mems[$what]}")
  awk -v w="$what" -v t="$t" -v m="$m" -v bt="$base_t" -v bm="$base_m" -v csv="$csv" 'BEGIN {
    ok = (t <= 1.10 * bt && m <= 1.15 * bm) ? "yes" : "no"
    printf "%-10s %8.2f ms %8d KiB   %.2fx time, %.2fx memory %s\n", w, t, m, t / bt, m / bm, ok == "yes" ? "" : "OVER"
    printf "%s,%.2f,%.2f,%.3f,%d,%d,%.3f,%s\n", w, t, bt, t / bt, m, bm, m / bm, ok >> csv
  }'
done
