#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in the real programs through AT-SPI, on a private session bus:
# Tobrel5's menu, an activity's statement, the answer as typed, the correction printed into
# the comment box; a drill's question printed into its area.
# Usage: screen_reader.sh TOBREL5 PIVRA5_05
set -uo pipefail
tobrel=$1
drill=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
command -v dbus-daemon >/dev/null || { echo "dbus-daemon is needed (package dbus)"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "the AT-SPI bus is needed (package at-spi2-core)"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is needed"; exit 77; }
tobrel_start_xvfb 1024x768x24 || exit 1
# A private session bus with the AT-SPI bus and its registry, all answering before the
# programs start: Qt's bridge registers the program with the registry synchronously.
tobrel_start_atspi_bus || exit 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# read_aloud NAME PATTERN: waits until the program shows a text matching PATTERN (an
# extended regular expression over lines ROLE<TAB>TEXT).
reads() { timeout 30 /usr/bin/python3 "$here/atspi_texts.py" "$1" >"$texts" 2>/dev/null && grep -Eq "$2" "$texts"; }
read_aloud() {
  tobrel_wait_for "the text /$2/ through AT-SPI" "$TOBREL_STEP_LIMIT" reads "$@" && return 0
  echo "--- what AT-SPI gives:"
  cat "$texts"
  return 1
}
texts=$(mktemp)
tobrel_on_exit 'rm -f "$texts"'
tab=$'\t'

tobrel_launch "$tobrel"
window=$(tobrel_wait_window "Tobrel 5e") || fail "no window captioned 'Tobrel 5e'"
xdotool windowfocus --sync "$window" 2>/dev/null || true
read_aloud Tobrel5 "^label${tab}\(1\) Somme de deux nombres décimaux$" || fail "the menu is not read"
xdotool key --window "$window" 1
read_aloud Tobrel5 "^label${tab}Calcule la somme de ces deux nombres décimaux :$" || fail "the statement is not read"
sleep 0.5
xdotool type --window "$window" 23
read_aloud Tobrel5 "^text${tab}23$" || fail "the answer typed is not read"
xdotool key --window "$window" End
read_aloud Tobrel5 "^panel${tab}Pour trouver la réponse, .*La bonne réponse est donc " ||
  fail "the correction printed into the comment box is not read"
tobrel_stop_program

tobrel_launch "$drill"
tobrel_wait_window "Pivra" >/dev/null || fail "no window captioned 'Pivra'"
read_aloud "$(basename "$drill")" "^panel${tab}\(\+4\)\+\(–5\)=4–5$" || fail "the drill's example is not read"
tobrel_stop_program
echo "PASS: the menu, the statement, the typed answer, the correction and a drill's question are read through AT-SPI"
