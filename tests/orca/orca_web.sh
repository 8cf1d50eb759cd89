#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build read by the real Orca through Chromium, in French, on Debian's own speech
# set-up: the program's name on its canvas, then what the program announces in the
# page's live regions (the menu's activity, a question in words).
# Usage: orca_web.sh SITE   (a folder that scripts/web built; skipped without one)
set -uo pipefail
site=${1:-}
ORCA_HERE=$(cd "$(dirname "$0")" && pwd)
source "$ORCA_HERE/../../scripts/lib/xvfb.sh"
source "$ORCA_HERE/orca_session.sh"
source "$ORCA_HERE/../../scripts/lib/site.sh"
tobrel_site_module "$site" >/dev/null || tobrel_skip "no web build in '$site' (scripts/web builds it)"
command -v chromium >/dev/null || tobrel_skip "chromium is needed for this test"
orca_test_start "$@"
tobrel_start_server web-server python3 "$ORCA_HERE/../web/serve.py" "$site"
port=$(tobrel_first_line "$TOBREL_RUN_DIR/web-server.log") || fail "the test server did not start"

# Chromium tells AT-SPI about its pages once a screen reader is there; the flag makes sure.
orca_mark
tobrel_launch chromium --no-first-run --disable-background-networking --disable-component-update --disable-sync \
  --no-default-browser-check --force-renderer-accessibility --lang=fr --disable-features=Translate,TranslateUI --user-data-dir="$work/chromium" \
  --enable-unsafe-swiftshader --use-angle=swiftshader $([ "$(id -u)" -eq 0 ] && echo --no-sandbox) \
  "http://127.0.0.1:$port/Tobrel5.html"
orca_expect "^Tobrel 5e$" "the program's name, on its canvas, is not spoken"
orca_expect "^1 Somme de deux nombres décimaux" "the menu's activity, in the page's live region, is not spoken"
# Orca starts a page in its browse mode, whose keys ("1": the next heading) are not the
# page's; Orca+A (Insert+A) is how a pupil hands the keys to the program, its focus mode.
xdotool keydown Insert key a keyup Insert
orca_expect "^Mode focus" "Orca does not go to its focus mode on the program"
xdotool key 1
orca_expect "^Calcule la somme de ces deux nombres décimaux, [0-9]+( virgule [0-9]+)? plus [0-9]+( virgule [0-9]+)? égale, réponse" \
  "the question, in the page's live region, is not spoken"
echo "PASS: Orca reads the web build through Chromium: the program's name, the menu's activity and a question, in words"
