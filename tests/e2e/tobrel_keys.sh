#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tobrel5 driven from the keyboard under Xvfb: the key 1 starts the first activity, Escape
# goes back to the menu, a second Escape ends the program. With the layout fr the key of 1
# is pressed without Shift, as a French pupil does on the menu (it types "&").
# Pictures leave out the bands, where the time bar moves (question_area.sh).
# A signed number in brackets is typed whole, closing bracket included.
# Usage: tobrel_keys.sh PROGRAM [us|fr]
set -uo pipefail
program=$1
layout=${2:-us}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
tobrel_start_xvfb 1024x768x24 || exit 1
case $layout in
  fr)
    command -v setxkbmap >/dev/null || exit 77
    setxkbmap -layout fr || exit 1
    one=ampersand
    ;;
  *) one=1 ;;
esac
shots=$(mktemp -d)
tobrel_on_exit 'rm -rf "$shots"'

tobrel_launch "$program"
source "$here/question_area.sh"

window=$(tobrel_wait_window "Tobrel 5e") || fail "no window captioned 'Tobrel 5e'"
xdotool windowfocus --sync "$window" 2>/dev/null || true
menu=$(area_still menu) || fail "the menu is never still"

xdotool key --window "$window" "$one"
area_changed_from "$menu" question >/dev/null || fail "the key 1 changed nothing on the screen"
area_still question >/dev/null || fail "the question is never still"
waiting=$(blinks)

# Digits typed the layout's own way (with Shift on a French keyboard) reach the answer box.
xdotool type --window "$window" "25"
area_not_among "$waiting" typed || fail "typing digits changed nothing on the screen"
typed=$(area_still typed) || fail "the digits typed are never still"

# A relative number in brackets, as written in class, is typed whole: the closing bracket of
# ( – 12 ) goes in although the box holds the six characters of its maximum already.
xdotool key --window "$window" BackSpace BackSpace
xdotool type --window "$window" "(-12"
area_not_among "$waiting"$'\n'"$typed" opened || fail "typing ( – 12 changed nothing on the screen"
area_still opened >/dev/null || fail "( – 12 is never still"
opened=$(blinks)
xdotool type --window "$window" ")"
area_not_among "$opened" closed || fail "the closing bracket of ( – 12 ) was refused"

xdotool key --window "$window" Escape
area_not_among "$waiting"$'\n'"$typed" again || fail "Escape did not leave the question"
# The menu drawn again: the first Escape was handled, and it did not end the program.
area_still again >/dev/null || fail "the menu is never still after Escape"
tobrel_check_running || fail "the first Escape ended the program"

xdotool key --window "$window" Escape
tobrel_expect_end "the second Escape did not end the program"
echo "PASS ($layout): the key of 1 starts an activity, ( – 12 ) is typed whole, Escape returns to the menu, Escape ends Tobrel5"
