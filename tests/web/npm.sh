#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The npm packages of the browser tests and of bench/web.sh (package.json beside this file,
# every version pinned), installed into DIR once, and again whenever the list changes. DIR
# is outside the clone, in the machine's cache (/var/cache/tobrel/npm/web-tests), so that a
# fresh clone does not download them again. None of them downloads a browser.
# Usage: tests/web/npm.sh DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:?usage: tests/web/npm.sh DIR}
mkdir -p "$dir" || exit 1
if cmp -s "$here/package.json" "$dir/package.json" && [ -f "$dir/node_modules/.package-lock.json" ]; then exit 0; fi
cp "$here/package.json" "$dir/package.json" &&
  (cd "$dir" && npm install --no-audit --no-fund --no-package-lock >/dev/null) ||
  { echo "web: could not install the test drivers from npm ($dir)" >&2; rm -f "$dir/package.json"; exit 1; }
