#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# For CI: builds the web folder (scripts/web) and plays it in Chromium and Firefox (run.sh), in
# WebKitGTK (webkit.sh), as a new build through nginx (new_build.sh) and with Orca reading
# Chromium (tests/orca/orca_web.sh), through `ctest -L web`,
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
# The tests of the label web (tests/web/CMakeLists.txt: the site built through the preset "web",
# played in the browsers, read by Orca, the guide it carries), from a tree of their own: the
# plain part builds build/ meanwhile. Only configured: these tests run scripts, not targets.
tests=build-ci/web-tests
cmake --preset default -B "$tests" >/dev/null || exit 1
ctest --test-dir "$tests" --output-on-failure -L '^web$'
