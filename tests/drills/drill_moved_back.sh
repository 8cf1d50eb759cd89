#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# drill_moved_back.sh DRILL: on X11 (bare, or under a window manager with TOBREL_WM), another
# program moves the drill's window; the drill puts itself back where it fills the screen, with
# its size. Under a window manager it is also moved while minimised, and is back in its place
# once shown again.
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1

tobrel_launch "$program"
window=$(tobrel_wait_window "Pivra") || fail "the drill opened no window"
wanted=$(tobrel_filled_place drill)
# Its place is settled once the window manager has framed it.
back_home() {
  where=$(tobrel_outer_geometry "$window")
  [ "$where" = "$wanted" ]
}
tobrel_wait_for "the drill in its place, $wanted" "$TOBREL_STEP_LIMIT" back_home ||
  fail "the drill is at $where before anything moved it, not at $wanted"

for place in "200 150" "0 300" "-100 -40"; do
  # shellcheck disable=SC2086
  xdotool windowmove "$window" $place
  tobrel_wait_for "the drill back in its place after a move to $place" "$TOBREL_STEP_LIMIT" back_home ||
    fail "moved to $place, the drill stays at $where"
done

if [ -n "${TOBREL_WM:-}" ]; then
  shown() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
  hidden() { ! shown; }
  xdotool windowminimize "$window"
  tobrel_wait_for "the drill minimised" "$TOBREL_STEP_LIMIT" hidden || fail "the drill could not be minimised"
  xdotool windowmove "$window" 700 600
  xdotool windowactivate "$window"
  tobrel_wait_for "the drill shown again" "$TOBREL_STEP_LIMIT" shown || fail "the drill was not shown again"
  tobrel_wait_for "the drill back in its place once shown again" "$TOBREL_STEP_LIMIT" back_home ||
    fail "moved while minimised, the drill stays at $where once shown again"
fi
tobrel_stop_program
[ "$TOBREL_PROGRAM_STATUS" = 143 ] || fail "ended with status $TOBREL_PROGRAM_STATUS on SIGTERM"
echo "PASS: the drill came back to $wanted after each move (${TOBREL_WM:-no window manager})"
