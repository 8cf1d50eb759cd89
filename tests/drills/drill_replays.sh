#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts one real drill program under Xvfb and goes through its series untimed with the key C:
# the example, question 1, question N, the end mark, then question 1 and the end mark again.
# Each press must change the screen, and the second round must show the same screens as the
# first. Usage: drill_replays.sh PROGRAM N
set -uo pipefail
program=$1
questions=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1

tobrel_launch "$program"

# press [PREVIOUS]: presses C once and prints the digest of the screen once the program has
# drawn what C gives: the screen has changed from PREVIOUS and settled. Each press must change
# the screen, so that waiting for the change never takes a screen drawn before the key.
press() {
  xdotool key c
  tobrel_settled_screen "$1"
}
# press_times N PREVIOUS: N presses, each waited for.
press_times() {
  local current=$2 i
  for ((i = 1; i <= $1; i++)); do
    current=$(press "$current") || return 1
  done
  echo "$current"
}

window=$(tobrel_wait_window "Pivra") || fail "no window captioned 'Pivra'"
wanted=$(tobrel_filled_place drill)
in_place() { [ "$(tobrel_outer_geometry "$window")" = "$wanted" ]; }
# A window manager may frame the window only after it shows.
tobrel_wait_for "the window to take the whole screen" "$TOBREL_STEP_LIMIT" in_place 2>/dev/null ||
  fail "window at $(tobrel_outer_geometry "$window") instead of the whole screen ($wanted)"
if [ -n "${TOBREL_WM:-}" ]; then
  # The window manager offers neither moving nor resizing, and a drag where a title bar
  # would be leaves the window where it is.
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  case $actions in *_NET_WM_ACTION_MOVE* | *_NET_WM_ACTION_RESIZE*) fail "the window manager offers: $actions" ;; esac
  xdotool mousemove 300 8 mousedown 1 mousemove 340 60 mousemove 400 200 mouseup 1
  # A move by the window manager would be done by the time the button is let go; nothing
  # shows that it refused one: the place is read after a moment.
  sleep 0.3
  eval "$(tobrel_outer_geometry "$window")"
  [ "$X" = 0 ] && [ "$Y" = 0 ] || fail "a drag of the title bar moved the window to $X,$Y"
fi
# Away from the title, whose tooltip would come and go in the screenshots.
xdotool mousemove 5 700

example=$(tobrel_settled_screen) || fail "the example screen never settles"
first=$(press "$example") || fail "C on the example changed nothing"
last=$(press_times $((questions - 1)) "$first") || fail "a press of C between question 1 and question $questions changed nothing"
[ "$last" != "$first" ] || fail "question $questions looks like question 1"
end=$(press "$last") || fail "C on question $questions changed nothing"

again=$(press "$end") || fail "C on the end mark changed nothing"
[ "$again" = "$first" ] || fail "C on the end mark did not bring question 1 back"
[ "$(press_times "$questions" "$again")" = "$end" ] ||
  fail "the replay did not end on the end mark after $questions presses"
tobrel_check_running || fail "the program ended by itself"

tobrel_stop_program
[ "$TOBREL_PROGRAM_STATUS" = 143 ] || fail "ended with status $TOBREL_PROGRAM_STATUS on SIGTERM"
echo "PASS: $(basename "$program") goes through its $questions questions with C, to the end mark and round again"
