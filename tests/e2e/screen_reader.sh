#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What assistive technology finds in the real programs through AT-SPI, on a private session
# bus, beyond what the Orca test hears: Tobrel5's menu as a list of items, the answer as
# typed in the answer box, a drill's question printed into its area, and the drill's start
# text as a button whose press action starts the timed run.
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
read_aloud Tobrel5 "^list item${tab}\(1\) Somme de deux nombres décimaux$" || fail "the menu is not a list of items"
grep -q "^list${tab}Choisis une activité ou tape Echap pour quitter$" "$texts" || fail "the menu's list has no name"
xdotool key --window "$window" 1
read_aloud Tobrel5 "^filler${tab}Calcule la somme de ces deux nombres décimaux :$" || fail "the statement is not read"
xdotool type --window "$window" 23
read_aloud Tobrel5 "^text${tab}23$" || fail "the answer typed is not read"
tobrel_stop_program

tobrel_launch "$drill"
tobrel_wait_window "Pivra" >/dev/null || fail "no window captioned 'Pivra'"
name=$(basename "$drill")
read_aloud "$name" "^filler${tab}\(\+4\)\+\(–5\)=4–5$" || fail "the drill's example is not read"
start="Tu auras 20 secondes pour répondre à chacune des 8 questions de cette série. Tape Entrée ou la barre d'espace pour commencer."
grep -q "^push button${tab}" "$texts" || fail "the start text is not a button"
/usr/bin/python3 "$here/atspi_texts.py" "$name" --press "$start" || fail "the start button has no press action"
read_aloud "$name" "^filler${tab}Question n°1$" || fail "pressing the start button does not start the run"
read_aloud "$name" "^filler${tab}\(–3\)\+\(\+7\)=\?$" || fail "the first question is not shown after the press"
tobrel_stop_program
rm -f "$texts"
echo "PASS: the menu is a list, the typed answer and a drill's question are read, and the start button's press starts the run, through AT-SPI"
