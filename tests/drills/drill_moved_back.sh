#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# drill_moved_back.sh DRILL: on X11 (bare, or under openbox with TOBREL_WM=openbox), another
# program moves the drill's window; the drill puts itself back at 0,0 with its size.
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1

tobrel_launch "$program"
window=$(tobrel_wait_window "Pivra") || fail "the drill opened no window"
# Its place is settled once the window manager has framed it.
back_home() {
  eval "$(tobrel_outer_geometry "$window")"
  [ "$X" = 0 ] && [ "$Y" = 0 ] && [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 767 ]
}
tobrel_wait_for "the drill at 0,0 with the screen's size" "$TOBREL_STEP_LIMIT" back_home ||
  fail "the drill is at $X,$Y, ${WIDTH}x$HEIGHT before anything moved it"

for place in "200 150" "0 300" "-100 -40"; do
  # shellcheck disable=SC2086
  xdotool windowmove "$window" $place
  tobrel_wait_for "the drill back at 0,0 after a move to $place" "$TOBREL_STEP_LIMIT" back_home ||
    fail "moved to $place, the drill stays at $X,$Y, ${WIDTH}x$HEIGHT"
done
tobrel_stop_program
[ "$TOBREL_PROGRAM_STATUS" = 143 ] || fail "ended with status $TOBREL_PROGRAM_STATUS on SIGTERM"
echo "PASS: the drill came back to 0,0 after each move (${TOBREL_WM:-no window manager})"
