#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the web build (scripts/web) in Debian's Chromium, headless, then in Debian's Firefox
# ESR under a private X server (headless Firefox has no WebGL here), both driven by
# puppeteer-core from the npm registry: serves SITE on 127.0.0.1 and runs plays.mjs in each.
# Exits 77 with one line when the folder has not been built.
# Usage: tests/web/run.sh [SITE]   (build-web/site by default)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=${1:-$here/../../build-web/site}
if [ ! -f "$site/programmes.wasm" ]; then
  echo "web: skipped: $site holds no web build (scripts/web builds it)"
  exit 77
fi
site=$(cd "$site" && pwd)

source "$here/../../scripts/lib/setup.sh"
missing=()
for p in "${TOBREL_BROWSER_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends --no-upgrade "${missing[@]}" >/dev/null ||
    { echo "web: could not install ${missing[*]}"; exit 1; }
fi
# puppeteer-core drives the installed Chromium and downloads no browser of its own.
modules=${TOBREL_QT_CACHE:-/var/cache/tobrel}/npm/web-tests
if [ ! -f "$modules/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$modules"
  (cd "$modules" && npm install --no-audit --no-fund --no-save puppeteer-core@24.43.1 >/dev/null) ||
    { echo "web: could not install puppeteer-core from npm"; exit 1; }
fi

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
python3 "$here/serve.py" "$site" >"$work/requests" 2>"$work/server-errors" &
server=$!
for _ in $(seq 1 50); do
  port=$(head -n 1 "$work/requests" 2>/dev/null)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "web: the test server did not start"; cat "$work/server-errors"; exit 1; }

# TOBREL_WEB_SHOTS keeps the screens taken, to look at them.
shots=${TOBREL_WEB_SHOTS:-$work/shots}
mkdir -p "$shots"
cp "$here/plays.mjs" "$modules/plays.mjs"
node "$modules/plays.mjs" "http://127.0.0.1:$port" "$shots" chromium "$site" "$here/serve.py"
status=$?
# Firefox on an X server of its own, with the helpers of the desktop tests.
mkdir -p "$shots/firefox"
(
  . "$here/../../scripts/lib/xvfb.sh"
  tobrel_start_xvfb 1280x1024x24 || exit 1
  node "$modules/plays.mjs" "http://127.0.0.1:$port" "$shots/firefox" firefox
) || status=1
# The programs came compressed, as a school's server configured as in the README sends them.
# (Chromium asks for brotli over HTTPS only, so a page on http:// gets the gzip copy.)
if ! grep -Eq "^/programmes.wasm 200 (br|gzip)$" "$work/requests"; then
  echo "FAIL: programmes.wasm was not served from a compressed copy; the server answered:"
  grep -v "^[0-9]*$" "$work/requests" | head -n 20
  status=1
fi
exit $status
