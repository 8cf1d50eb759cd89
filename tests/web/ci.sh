#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# For CI: builds the web folder (scripts/web) and plays it in Chromium (run.sh). The static
# Qt for WebAssembly is built once into a cache outside the clone; when it is not there and
# the machine is too small to build it within CI's time, one line says so and the run is
# skipped.
set -uo pipefail
cd "$(dirname "$0")/../.."
cache=${TOBREL_CACHE:-/var/cache/tobrel}
if [ ! -f "$cache/qt-6.4.2/wasm/.complete" ] && [ "$(nproc)" -lt 8 ]; then
  echo "web: skipped: no Qt for WebAssembly in $cache and $(nproc) cores are too few to build it (about 25 minutes with 4 jobs on 15 cores)"
  exit 0
fi
mkdir -p build-web
scripts/web >build-web/scripts-web.log 2>&1 || { tail -n 40 build-web/scripts-web.log; echo "web: scripts/web failed"; exit 1; }
tests/web/run.sh build-web/site
