#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build against a bare Qt label window built the same way (bench_label): the
# size of the nine pages' one .wasm as built and as served (gzip, brotli), what a second
# program costs once the first is in the browser's cache, and the time from the request
# of the page to its first frame in headless Chromium, served from 127.0.0.1 with the
# compressed copies; median of ROUNDS alternated rounds. Writes bench/results/web.csv.
# Usage: bench/web.sh [ROUNDS]   (after scripts/web)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-11}
site=build-web/site
source scripts/lib/site.sh
module=$(tobrel_site_module "$site") && [ -f build-web/web/bench_label.wasm ] || { echo "bench/web.sh: run scripts/web first" >&2; exit 1; }
# The test harness runs the server, waits for its port, and cleans up at the end.
source scripts/lib/xvfb.sh
tobrel_run_dir
work=$TOBREL_RUN_DIR
cp -r "$site" "$work/site"
cp build-web/web/bench_label.{html,js,wasm} "$work/site/"
for f in "$work/site/bench_label.wasm" "$work/site/bench_label.js"; do gzip -9 -k -n "$f"; brotli -q 11 -k "$f"; done
tobrel_start_server web-server python3 tests/web/serve.py "$work/site"
port=$(tobrel_first_line "$work/web-server.log") || fail "bench/web.sh: the web server did not start"
tests/web/npm.sh "$work" bench/web.mjs || exit 1
pages=(Tobrel5 Pivra5_05 bench_label)
node "$work/web.mjs" "http://127.0.0.1:$port" "$rounds" "${pages[@]}" >"$work/times"

median() { grep "^$1 " "$work/times" | cut -d' ' -f2 | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
kib() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%d", b / 1024 }'; }
label=$(median bench_label)
mkdir -p bench/results
{
  echo "page,wasm_kib,gzip_kib,brotli_kib,first_frame_ms,ratio"
  for p in "${pages[@]}"; do
    t=$(median "$p")
    # The nine pages load one program.
    file=$module
    [ "$p" = bench_label ] && file=$p
    echo "$p,$(kib "$work/site/$file.wasm"),$(kib "$work/site/$file.wasm.gz"),$(kib "$work/site/$file.wasm.br"),$t,$(awk -v t="$t" -v l="$label" 'BEGIN { printf "%.2f", t / l }')"
  done
} >bench/results/web.csv
second=$(awk '/^second / { printf "%d", $2 / 1024 }' "$work/times")
echo "second_program_kib,$second" >>bench/results/web.csv
echo "== Web build: size and first frame in headless Chromium (median of $rounds rounds)"
tr , "\t" <bench/results/web.csv
