#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the web build (scripts/web) in Debian's Chromium, headless, then in Debian's Firefox
# ESR under a private X server (headless Firefox has no WebGL here), both driven by
# puppeteer-core from the npm registry: serves SITE on 127.0.0.1 and runs plays.mjs in each.
# Exits 77 with one line when the folder has not been built.
# Usage: tests/web/run.sh [SITE]   (build-web/site by default)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/setup.sh"
source "$here/../../scripts/lib/xvfb.sh"
site=${1:-$here/../../build-web/site}
source "$here/../../scripts/lib/site.sh"
tobrel_site_module "$site" >/dev/null || tobrel_skip "web: skipped: $site holds no web build (scripts/web builds it)"
site=$(cd "$site" && pwd)

tobrel_install_or_skip "${TOBREL_BROWSER_PACKAGES[@]}"
tobrel_run_dir
work=$TOBREL_RUN_DIR
# puppeteer-core drives the installed Chromium and downloads no browser of its own.
"$here/npm.sh" "$work" "$here/plays.mjs" || exit 1
# Its first line is the port, then one line per request.
tobrel_start_server web-server python3 "$here/serve.py" "$site"
requests=$work/web-server.log
port=$(tobrel_first_line "$requests") || fail "web: the test server did not start"

# TOBREL_WEB_SHOTS keeps the screens taken, to look at them.
shots=${TOBREL_WEB_SHOTS:-$work/shots}
mkdir -p "$shots"
# The driver runs from the test's folder, with the packages of the machine's cache: another
# clone's test, run meanwhile, has its own.
node "$work/plays.mjs" "http://127.0.0.1:$port" "$shots" chromium "$site" "$here/serve.py"
status=$?
# Firefox on an X server of its own.
mkdir -p "$shots/firefox"
if tobrel_start_xvfb 1280x1024x24; then
  node "$work/plays.mjs" "http://127.0.0.1:$port" "$shots/firefox" firefox || status=1
else
  status=1
fi
# The programs came compressed, as a school's server configured as in the README sends them.
# (Chromium asks for brotli over HTTPS only, so a page on http:// gets the gzip copy.)
if ! grep -Eq "^/programmes-[0-9a-f]{16}.wasm 200 (br|gzip)$" "$requests"; then
  echo "FAIL: the program's .wasm was not served from a compressed copy; the server answered:"
  grep -v "^[0-9]*$" "$requests" | head -n 20
  status=1
fi
exit $status
