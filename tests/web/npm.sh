#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The npm packages of the browser tests and of bench/web.sh (package.json beside this file,
# every version pinned), installed once into the machine's cache, outside the clone
# (${TOBREL_QT_CACHE:-/var/cache/tobrel}/npm/web-tests), and again whenever the list changes,
# so that a fresh clone does not download them again. None of them downloads a browser.
# Then each DRIVER is copied into WORK, the run's own folder, beside a link to those packages:
# a driver runs from there, since another clone's run may be using the cache at the same time.
# Usage: tests/web/npm.sh WORK DRIVER...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=${1:?usage: tests/web/npm.sh WORK DRIVER...}
shift
dir=${TOBREL_QT_CACHE:-/var/cache/tobrel}/npm/web-tests
mkdir -p "$dir" || exit 1
if ! cmp -s "$here/package.json" "$dir/package.json" || [ ! -f "$dir/node_modules/.package-lock.json" ]; then
  cp "$here/package.json" "$dir/package.json" &&
    (cd "$dir" && npm install --no-audit --no-fund --no-package-lock >/dev/null) ||
    { echo "web: could not install the test drivers from npm ($dir)" >&2; rm -f "$dir/package.json"; exit 1; }
fi
ln -sfn "$dir/node_modules" "$work/node_modules" && cp "$@" "$work/" ||
  { echo "web: could not put the drivers in $work" >&2; exit 1; }
