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

# A digest of the screen once the program has finished drawing: two equal grabs in a row.
screen() {
  local previous="" current
  for _ in $(seq 1 50); do
    current=$(import -window root -depth 8 rgb:- | md5sum)
    if [ "$current" = "$previous" ]; then
      echo "$current"
      return 0
    fi
    previous=$current
    sleep 0.1
  done
  return 1
}

# Presses C this many times.
press() {
  local keys=()
  for _ in $(seq 1 "$1"); do keys+=(c); done
  xdotool key --delay 20 "${keys[@]}"
}

# Three waits of ten seconds: a loaded machine running many tests at once may be slow to start.
window=$(tobrel_wait_window "Pivra" || tobrel_wait_window "Pivra" || tobrel_wait_window "Pivra") ||
  fail "no window captioned 'Pivra'"
sleep 0.5
eval "$(tobrel_outer_geometry "$window")"
[ "$X" = 0 ] && [ "$Y" = 0 ] && [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 767 ] ||
  fail "window at $X,$Y, ${WIDTH}x$HEIGHT instead of the whole screen"
if [ -n "${TOBREL_WM:-}" ]; then
  # The window manager offers neither moving nor resizing, and a drag of the title bar
  # leaves the window where it is.
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  case $actions in *_NET_WM_ACTION_MOVE* | *_NET_WM_ACTION_RESIZE*) fail "the window manager offers: $actions" ;; esac
  xdotool mousemove 300 8 mousedown 1 mousemove 340 60 mousemove 400 200 mouseup 1
  sleep 0.3
  eval "$(tobrel_outer_geometry "$window")"
  [ "$X" = 0 ] && [ "$Y" = 0 ] || fail "a drag of the title bar moved the window to $X,$Y"
fi
# Away from the title, whose tooltip would come and go in the screenshots.
xdotool mousemove 5 700

example=$(screen) || fail "the example screen never settles"
press 1
first=$(screen) || fail "question 1 never settles"
[ "$first" != "$example" ] || fail "C on the example changed nothing"
press $((questions - 1))
last=$(screen) || fail "question $questions never settles"
[ "$last" != "$first" ] || fail "question $questions looks like question 1"
press 1
end=$(screen) || fail "the end mark never settles"
[ "$end" != "$last" ] || fail "C on question $questions changed nothing"

press 1
again=$(screen) || fail "question 1 of the replay never settles"
[ "$again" = "$first" ] || fail "C on the end mark did not bring question 1 back"
press "$questions"
[ "$(screen)" = "$end" ] || fail "the replay did not end on the end mark after $questions presses"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"

kill -TERM "$pid"
wait "$pid"
status=$?
[ "$status" = 143 ] || fail "ended with status $status on SIGTERM"
echo "PASS: $(basename "$program") goes through its $questions questions with C, to the end mark and round again"
