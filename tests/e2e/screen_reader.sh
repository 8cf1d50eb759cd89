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
command -v dbus-run-session >/dev/null || { echo "dbus-run-session is needed (package dbus)"; exit 77; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "the AT-SPI bus is needed (package at-spi2-core)"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is needed"; exit 77; }
if [ -z "${TOBREL_PRIVATE_BUS:-}" ]; then
  TOBREL_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@" 2>/dev/null
fi
tobrel_start_xvfb 1024x768x24 || exit 1
"$launcher" --launch-immediately &
bus=$!
trap 'kill "$bus" "$TOBREL_XVFB_PID" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# read_aloud NAME PATTERN: waits until the program shows a text matching PATTERN (an
# extended regular expression over lines ROLE<TAB>TEXT).
read_aloud() {
  local i
  for i in $(seq 1 30); do
    /usr/bin/python3 "$here/atspi_texts.py" "$1" >"$texts" 2>/dev/null && grep -Eq "$2" "$texts" && return 0
    sleep 0.2
  done
  echo "--- what AT-SPI gives:"
  cat "$texts"
  return 1
}
texts=$(mktemp)
tab=$'\t'

tobrel_launch "$tobrel"
window=$(tobrel_wait_window "Tobrel 5e") || fail "no window captioned 'Tobrel 5e'"
xdotool windowfocus --sync "$window" 2>/dev/null || true
read_aloud Tobrel5 "^list item${tab}\(1\) Somme de deux nombres décimaux$" || fail "the menu is not a list of items"
grep -q "^list${tab}Choisis une activité ou tape Echap pour quitter$" "$texts" || fail "the menu's list has no name"
xdotool key --window "$window" 1
read_aloud Tobrel5 "^label${tab}Calcule la somme de ces deux nombres décimaux :$" || fail "the statement is not read"
sleep 0.5
xdotool type --window "$window" 23
read_aloud Tobrel5 "^text${tab}23$" || fail "the answer typed is not read"
kill "$pid"
wait "$pid" 2>/dev/null

tobrel_launch "$drill"
tobrel_wait_window "Pivra" >/dev/null || fail "no window captioned 'Pivra'"
name=$(basename "$drill")
read_aloud "$name" "^panel${tab}\(\+4\)\+\(–5\)=4–5$" || fail "the drill's example is not read"
start="Tu auras 20 secondes pour répondre à chacune des 8 questions de cette série. Clique ici pour commencer."
grep -q "^push button${tab}" "$texts" || fail "the start text is not a button"
/usr/bin/python3 "$here/atspi_texts.py" "$name" --press "$start" || fail "the start button has no press action"
read_aloud "$name" "^label${tab}Question n°1$" || fail "pressing the start button does not start the run"
read_aloud "$name" "^panel${tab}\(–3\)\+\(\+7\)=\?$" || fail "the first question is not shown after the press"
kill "$pid"
wait "$pid" 2>/dev/null
rm -f "$texts"
echo "PASS: the menu is a list, the typed answer and a drill's question are read, and the start button's press starts the run, through AT-SPI"
