#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts one real program under Xvfb and checks that its window fills the screen, frame included: on a bare X server at the top left, as wide as the
# screen and one pixel (15 twips) less high; under a window manager (TOBREL_WM) Tobrel5
# maximised in the room the desktop's panels leave, a drill full screen over them. A
# screenshot then shows Tobrel5's bottom band, or the drill's logo, whole.
# Usage: program_opens.sh PROGRAM CAPTION
set -uo pipefail
program=$1
caption=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1
kind=drill
[ "$caption" = "Tobrel 5e" ] && kind=tobrel
eval "$(tobrel_filled_place "$kind" | sed 's/\([A-Z]*\)=/WANTED_\1=/g')"
wanted="$WANTED_X,$WANTED_Y, ${WANTED_WIDTH}x$WANTED_HEIGHT"

tobrel_launch "$program"

window=$(tobrel_wait_window "$caption") || fail "no window captioned '$caption'"
# The window manager may lay its frame around the window only after the window shows: the
# geometry is read again until it is the expected one, then checked.
in_place() {
  eval "$(tobrel_outer_geometry "$window")"
  [ "$X,$Y, ${WIDTH}x$HEIGHT" = "$wanted" ]
}
tobrel_wait_for "the window to fill the screen" "$TOBREL_STEP_LIMIT" in_place 2>/dev/null ||
  fail "window at $X,$Y, ${WIDTH}x$HEIGHT instead of $wanted (${TOBREL_WM:-no window manager})"
if [ -n "${TOBREL_WM:-}" ]; then
  state=$(xprop -id "$window" _NET_WM_STATE)
  case $kind in
    tobrel) [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
      fail "Tobrel5 is not maximised: $state" ;;
    drill) [[ $state == *_NET_WM_STATE_FULLSCREEN* ]] || fail "the drill is not full screen: $state" ;;
  esac
fi
# What the screen shows: Tobrel5's bands, the drill's logo. A panel may still be on its way
# out (Xfce's dock hides once a window covers it): the screen is shot until it shows them.
shot=$TOBREL_RUN_DIR/screen.png
check=tobrel
[ "$kind" = drill ] && check=logo
shows_whole() { import -window root "$shot" 2>/dev/null && python3 "$here/../support/screen_check.py" "$check" "$shot"; }
tobrel_wait_for "the window whole on the screen" "$TOBREL_STEP_LIMIT" shows_whole >/dev/null 2>&1 ||
  fail "$(basename "$program") is not whole on the screen: $(shows_whole)"
shows_whole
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
echo "PASS: $(basename "$program") opens as '$caption' at $wanted, whole, idle while waiting (${TOBREL_WM:-no window manager})"
