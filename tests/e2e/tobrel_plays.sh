#!/usr/bin/env bash
# One activity of Tobrel5 played from the keyboard under Xvfb: its digit starts it, typed
# digits reach the answer, End gives the correction, space the next question after the
# pause, Escape the menu, and a second Escape ends the program.
# Screens are compared over the question area only (question_area.sh).
# Usage: tobrel_plays.sh PROGRAM ACTIVITY_NUMBER
set -uo pipefail
program=$1
n=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1
shots=$(mktemp -d)
trap 'kill ${TOBREL_WM_PID:-} "$TOBREL_XVFB_PID" 2>/dev/null; rm -rf "$shots"' EXIT

tobrel_launch "$program"
source "$here/question_area.sh"

# Takes the area again until it differs from the reference, for a program slowed down by a
# busy machine; prints the last picture's sum and fails when it never changed.
area_changed_from() {
  local reference=$1 name=$2 sum
  for _ in $(seq 1 15); do
    sum=$(area "$name")
    [ "$sum" != "$reference" ] && break
    sleep 0.2
  done
  echo "$sum"
  [ "$sum" != "$reference" ]
}

window=$(tobrel_wait_window "Tobrel 5e") || fail "no window captioned 'Tobrel 5e'"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
menu=$(area menu)

xdotool key --window "$window" "$n"
sleep 0.7
[ "$(area started)" != "$menu" ] || fail "the key $n did not start activity $n"
# An activity that opens with a worked example goes on to its first question with space;
# on a question, space types nothing.
xdotool key --window "$window" space
sleep 0.7
waiting=$(blinks)

# Digits as the layout types them (on a French keyboard, with Shift).
xdotool type --window "$window" 23
area_not_among "$waiting" typed || fail "the digits typed did not reach the answer"
sleep 0.3
typed=$(area typed)

xdotool key --window "$window" End
area_changed_from "$typed" correction >/dev/null || fail "End did not show the correction"
# Once it shows, the correction is taken again whole: it must stay as it is for four seconds.
sleep 0.3
correction=$(area correction)

# Space is refused during the four seconds of the correction, then gives the next question.
xdotool key --window "$window" space
sleep 0.5
[ "$(area early)" = "$correction" ] || fail "space left the correction before its four seconds"
sleep 4
xdotool key --window "$window" space
sleep 0.7
next=$(area next)
[ "$next" != "$correction" ] || fail "space did not give the next question"

xdotool key --window "$window" Escape
sleep 0.7
back=$(area back)
[ "$back" != "$next" ] || fail "Escape did not leave the question"
# The same menu after a second run: Escape always comes back to it.
xdotool key --window "$window" "$n"
sleep 0.7
[ "$(area again)" != "$back" ] || fail "the key $n did not start activity $n from the menu again"
# Escape leaves a question, not an example.
xdotool key --window "$window" space
sleep 0.5
xdotool key --window "$window" Escape
sleep 0.7
[ "$(area back2)" = "$back" ] || fail "Escape did not come back to the menu"

xdotool key --window "$window" Escape
for i in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Escape on the menu did not end the program"
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "ended with status $status"
echo "PASS: activity $n starts with its key, shows a correction with End, goes on with space, returns to the menu"
