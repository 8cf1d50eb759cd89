#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the web build (scripts/web) in Safari's engine, as Debian has it: WebKitGTK's
# MiniBrowser under a private X server, driven through WebKitWebDriver (package
# webkit2gtk-driver) by selenium-webdriver from npm (webkit.mjs). Serves SITE on 127.0.0.1.
# Exits 77 with one line when the folder has not been built.
# Usage: tests/web/webkit.sh [SITE]   (build-web/site by default)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/setup.sh"
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/site.sh"
site=${1:-$here/../../build-web/site}
tobrel_site_module "$site" >/dev/null || tobrel_skip "web: skipped: $site holds no web build (scripts/web builds it)"
site=$(cd "$site" && pwd)

tobrel_install_or_skip "${TOBREL_BROWSER_PACKAGES[@]}"
tobrel_run_dir
work=$TOBREL_RUN_DIR
"$here/npm.sh" "$work" "$here/webkit.mjs" || exit 1
tobrel_start_server web-server python3 "$here/serve.py" "$site"
port=$(tobrel_first_line "$work/web-server.log") || fail "web: the test server did not start"
tobrel_start_xvfb 1280x1024x24 || fail "web: no X server for the MiniBrowser"
# WebKitWebDriver on a free port; it starts the MiniBrowser for the session.
driver_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
tobrel_start_server webdriver --group WebKitWebDriver --port="$driver_port"
driver_answers() { python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$driver_port/status')" 2>/dev/null; }
tobrel_wait_for "WebKitWebDriver to answer on port $driver_port" "$TOBREL_SERVER_LIMIT" driver_answers ||
  fail "web: WebKitWebDriver did not start"

shots=${TOBREL_WEB_SHOTS:-$work/shots}
mkdir -p "$shots"
node "$work/webkit.mjs" "http://127.0.0.1:$driver_port" "http://127.0.0.1:$port" "$shots" ||
  fail "web: the page did not play in WebKitGTK"
