#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader that keeps a key and answers its release late, as Orca does with the
# keypad's 1 under Num Lock off (its End, one of its review commands): the key never reaches
# Tobrel5, which acts on releases, and the digit typed right after it still does, in its turn.
# The screen reader is late_reader.py on a private accessibility bus.
# Usage: late_reader.sh TOBREL5
set -uo pipefail
tobrel=$1
ORCA_HERE=$(cd "$(dirname "$0")" && pwd)
source "$ORCA_HERE/../../scripts/lib/xvfb.sh"
source "$ORCA_HERE/orca_session.sh"
tobrel_need_x_tools
tobrel_install_or_skip dbus at-spi2-core python3-pyatspi
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || tobrel_skip "python3-pyatspi is needed"
TOBREL_WM=openbox tobrel_start_xvfb 1024x768x24 || exit 1
tobrel_start_atspi_bus || exit 1
orca_watch_keys
kp_end=65436
tobrel_start_server late-reader /usr/bin/python3 "$ORCA_HERE/late_reader.py" "$kp_end" 0.3
[ "$(tobrel_first_line "$TOBREL_RUN_DIR/late-reader.log")" = listening ] ||
  fail "the late screen reader does not listen to the keys"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

texts=$(mktemp)
tobrel_on_exit 'rm -f "$texts"'
tab=$'\t'
reads() { timeout 30 /usr/bin/python3 "$ORCA_HERE/../e2e/atspi_texts.py" Tobrel5 >"$texts" 2>/dev/null && grep -Eq "$1" "$texts"; }
read_aloud() {
  tobrel_wait_for "the text /$1/ through AT-SPI" "$TOBREL_STEP_LIMIT" reads "$1" && return 0
  echo "--- what AT-SPI gives:"
  cat "$texts"
  return 1
}
# The screen reader's last answer to the key with that keysym going KIND (press, release).
answered() {
  answer=$(/usr/bin/python3 "$ORCA_HERE/kept_keys.py" "$ORCA_KEYS_LOG" |
    awk -v keysym="$1" -v kind="$2" '$1 == keysym && $2 == kind { answer = $4 } END { print answer }')
  [ -n "$answer" ] && [ "$answer" != pending ]
}

tobrel_launch "$tobrel"
window=$(tobrel_wait_window "Tobrel 5e") || fail "no window captioned 'Tobrel 5e'"
xdotool windowfocus --sync "$window" 2>/dev/null || true
read_aloud "^list item${tab}\(1\) Somme" || fail "the menu is not read"
xdotool key --window "$window" 1
read_aloud "^filler${tab}Calcule la somme de ces deux nombres décimaux :$" || fail "the question does not come"
if xset q 2>/dev/null | grep -q "Num Lock: *on"; then xdotool key Num_Lock; fi
xdotool key --window "$window" KP_End 2
tobrel_wait_for "the screen reader's late answer to the release" 20 answered "$kp_end" release ||
  fail "the late screen reader did not answer the release"
[ "$answer" = kept ] || fail "the fixture did not keep the release (its answer: $answer)"
answered "$kp_end" press && [ "$answer" = kept ] || fail "the fixture did not keep the press (its answer: $answer)"
read_aloud "^text${tab}2$|demandé le corrigé" || fail "the digit typed after the key kept does not reach the answer"
if grep -q "demandé le corrigé" "$texts"; then
  fail "the key the screen reader kept reached the program: it asked for the correction"
fi
tobrel_stop_program
echo "PASS: a key the screen reader keeps never reaches the program, its release answered late, and the digit after it comes in its turn"
