#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# For CI: builds the web folder (scripts/web) and plays it in Chromium and Firefox (run.sh) and
# with Orca reading Chromium (tests/orca/orca_web.sh),
# when the static Qt for WebAssembly is in the cache outside the clone (scripts/qt-for wasm).
# Building that Qt (about 20 minutes with 4 jobs on a shared 15-core machine, much more on
# two cores) and then the program of the nine pages does not fit beside the rest of CI;
# without it, one line says the run is skipped.
set -uo pipefail
cd "$(dirname "$0")/../.."
. scripts/lib/qt-from-source.sh
if ! qt_is_built wasm; then
  echo "web: skipped: no Qt for WebAssembly in $(qt_prefix wasm) (scripts/qt-for wasm builds it, about 20 minutes)"
  exit 0
fi
mkdir -p build-web
scripts/web >build-web/scripts-web.log 2>&1 || { tail -n 40 build-web/scripts-web.log; echo "web: scripts/web failed"; exit 1; }
status=0
tests/web/run.sh build-web/site || status=$?
if [ "$status" = 77 ]; then
  echo "web: skipped: a tool the browser test needs is missing (see above)"
  exit 0
fi
# What Orca says of the page, here too: the suites' run of it sees the site only when it was
# finished before their turn came.
orca=0
tests/orca/orca_web.sh build-web/site || orca=$?
case $orca in
  0) echo "web: Orca reads the page" ;;
  77) echo "web: Orca's reading of the page skipped (see above)" ;;
  *) echo "web: Orca's reading of the page failed"; status=1 ;;
esac
exit "$status"
