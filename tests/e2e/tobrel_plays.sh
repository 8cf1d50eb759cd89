#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One activity of Tobrel5 played from the keyboard under Xvfb: its digit starts it, typed
# digits reach the answer, End gives the correction, space the next question after the
# pause, Escape the menu, and a second Escape ends the program.
# With the layout fr, the activity's key is pressed without Shift, as a French pupil does on
# the menu (the key of 2 types "é"), and digits are typed with Shift.
# Screens are compared over the question area only (question_area.sh).
# Usage: tobrel_plays.sh PROGRAM ACTIVITY_NUMBER [us|fr]
set -uo pipefail
program=$1
n=$2
layout=${3:-us}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1
key=$n
if [ "$layout" = fr ]; then
  command -v setxkbmap >/dev/null || exit 77
  setxkbmap -layout fr || exit 1
  unshifted=(ampersand eacute quotedbl apostrophe parenleft minus egrave underscore ccedilla)
  key=${unshifted[n - 1]}
fi
shots=$(mktemp -d)
tobrel_on_exit 'rm -rf "$shots"'

tobrel_launch "$program"
source "$here/question_area.sh"

window=$(tobrel_wait_window "Tobrel 5e") || fail "no window captioned 'Tobrel 5e'"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
menu=$(area menu)

xdotool key --window "$window" "$key"
area_changed_from "$menu" started >/dev/null || fail "the key $n did not start activity $n"
sleep 0.5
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
sleep 3.5
next=$(press_until_changed "$window" space "$correction" next) || fail "space did not give the next question"

xdotool key --window "$window" Escape
area_changed_from "$next" back >/dev/null || fail "Escape did not leave the question"
sleep 0.3
back=$(area back)
# The same menu after a second run: Escape always comes back to it.
xdotool key --window "$window" "$key"
area_changed_from "$back" again >/dev/null || fail "the key $n did not start activity $n from the menu again"
sleep 0.5
# Escape leaves a question, not an example.
xdotool key --window "$window" space
sleep 0.5
xdotool key --window "$window" Escape
area_becomes "$back" back2 || fail "Escape did not come back to the menu"

xdotool key --window "$window" Escape
tobrel_expect_end "Escape on the menu did not end the program"
echo "PASS ($layout): activity $n starts with its key, shows a correction with End, goes on with space, returns to the menu"
