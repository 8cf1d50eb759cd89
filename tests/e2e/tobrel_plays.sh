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
menu=$(area_still menu) || fail "the menu is never still"

xdotool key --window "$window" "$key"
area_changed_from "$menu" started >/dev/null || fail "the key $n did not start activity $n"
started=$(area_still started) || fail "activity $n is never still"
# An activity that opens with a worked example (the sixth) goes on to its first question with
# space; on a question, space types nothing.
xdotool key --window "$window" space
if [ "$n" = 6 ]; then
  area_changed_from "$started" question >/dev/null || fail "space did not leave the worked example"
fi
area_still question >/dev/null || fail "the question is never still"
waiting=$(blinks)

# Digits as the layout types them (on a French keyboard, with Shift).
xdotool type --window "$window" 23
area_not_among "$waiting" typed || fail "the digits typed did not reach the answer"
typed=$(area_still typed) || fail "the digits typed are never still"

xdotool key --window "$window" End
area_changed_from "$typed" correction >/dev/null || fail "End did not show the correction"
# Once it shows, the correction is taken again whole: it must stay as it is for four seconds.
correction=$(area_still correction) || fail "the correction is never still"

# Space is refused during the four seconds of the correction, then gives the next question.
# A refused key shows nothing: the area is taken again after a moment, and must be the same.
xdotool key --window "$window" space
sleep 0.5
[ "$(area early)" = "$correction" ] || fail "space left the correction before its four seconds"
next=$(press_until_changed "$window" space "$correction" next) || fail "space did not give the next question"

xdotool key --window "$window" Escape
area_changed_from "$next" back >/dev/null || fail "Escape did not leave the question"
back=$(area_still back) || fail "the menu is never still"
# The same menu after a second run: Escape always comes back to it.
xdotool key --window "$window" "$key"
area_changed_from "$back" again >/dev/null || fail "the key $n did not start activity $n from the menu again"
# Escape leaves a question, not an example. The program takes the keys in the order they come.
xdotool key --window "$window" space
xdotool key --window "$window" Escape
area_becomes "$back" back2 || fail "Escape did not come back to the menu"

xdotool key --window "$window" Escape
tobrel_expect_end "Escape on the menu did not end the program"
echo "PASS ($layout): activity $n starts with its key, shows a correction with End, goes on with space, returns to the menu"
