#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts one real program under Xvfb and checks that its window opens at the top left of
# the screen, with its caption, as wide as the screen and one pixel (15 twips) less high,
# frame included when a window manager frames it (TOBREL_WM=openbox).
# Usage: program_opens.sh PROGRAM CAPTION
set -uo pipefail
program=$1
caption=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1

tobrel_launch "$program"

window=$(tobrel_wait_window "$caption") || fail "no window captioned '$caption'"
# The window manager may lay its frame around the window only after the window shows: the
# geometry is read again until it is the expected one, then checked.
in_place() {
  eval "$(tobrel_outer_geometry "$window")"
  [ "$X" = 0 ] && [ "$Y" = 0 ] && [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 767 ]
}
tobrel_wait_for "the window to take the whole screen" "$TOBREL_STEP_LIMIT" in_place 2>/dev/null
eval "$(tobrel_outer_geometry "$window")"
[ "$X" = 0 ] && [ "$Y" = 0 ] || fail "window at $X,$Y instead of 0,0"
[ "$WIDTH" = 1024 ] || fail "window $WIDTH pixels wide instead of 1024"
[ "$HEIGHT" = 767 ] || fail "window $HEIGHT pixels high instead of 767"
tobrel_check_running || fail "the program ended by itself"

# A program that waits uses no processor time: the menu and the example screen are
# waiting screens. Measured once the window has finished drawing, over one second.
tobrel_settled_screen >/dev/null || fail "the window never finished drawing"
ticks_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
# The span the processor time is measured over.
sleep 1
ticks_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
[ $((ticks_after - ticks_before)) -le 5 ] || fail "busy while waiting: $((ticks_after - ticks_before)) ticks in 1 s"

tobrel_stop_program
[ "$TOBREL_PROGRAM_STATUS" = 143 ] || fail "ended with status $TOBREL_PROGRAM_STATUS on SIGTERM"
echo "PASS: $(basename "$program") opens as '$caption' at 0,0, ${WIDTH}x${HEIGHT}, idle while waiting"
