#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's options panel of Tobrel5 under Xvfb, with the real mouse and keyboard:
# Ctrl+P on the menu opens it, "Modifier", a choice in the list, the new value typed into
# its box and Enter ("OK") store it, "Quitter" commits; the activity then ends with its
# assessment after that many good answers.
# The question is read from the screen (tesseract) to give good answers; a wrong reading,
# or a question that cannot be read, only costs a correction, after which the run goes on.
# Usage: tobrel_options.sh PROGRAM CHANGED_ACTIVITY... (the last one is played)
set -uo pipefail
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
command -v tesseract >/dev/null || { echo "tesseract is needed (package tesseract-ocr)"; exit 77; }
tobrel_start_xvfb 1024x768x24 || exit 1
shots=$(mktemp -d)
tobrel_on_exit 'rm -rf "$shots"'

# Places in the window's inner area (moves are made relative to it, so that a window
# manager's frame changes nothing): the options panel is drawn unscaled, two pixels from
# the corner.
modifier="334 83"
liste="130 16"
# An entry of the open list is chosen with the keyboard: where the list opens depends on
# the entry shown and on the window manager.
choisis_dans_la_liste() {
  local downs=()
  for ((i = 1; i < $1; i++)); do downs+=(Down); done
  xdotool key Home "${downs[@]}" Return
}

# Pixels of one colour in the question area.
pixels() {
  import -window root -crop 1024x600+0+$((oy + 60)) +repage "$shots/c.png"
  convert "$shots/c.png" -fill black +opaque "rgb($1)" -fill white -opaque "rgb($1)" \
    -format "%[fx:round(mean*w*h)]" info:
}

# What the question area answers with, once it does: the count of pixels of the correction's
# red, of the praise's green and of the assessment's green, from one picture.
colours() {
  import -window root -crop 1024x600+0+$((oy + 60)) +repage "$shots/f.png"
  read -r RED PRAISE ASSESSMENT < <(for colour in 192,0,0 0,128,0 0,192,0; do
    convert "$shots/f.png" -fill black +opaque "rgb($colour)" -fill white -opaque "rgb($colour)" \
      -format "%[fx:round(mean*w*h)]\n" info:
  done | tr '\n' ' ')
}
answered() {
  colours
  [ "$RED" -gt 50 ] || [ "$PRAISE" -gt 50 ] || [ "$ASSESSMENT" -gt 50 ]
}
correction_gone() {
  colours
  [ "$RED" -le 50 ]
}
praise_over() {
  colours
  [ "$PRAISE" -le 50 ] || [ "$ASSESSMENT" -gt 50 ]
}

# The question "a + b =" (activity 1) or "a × b =" (activity 2) as the pupil sees it, and
# its result in display form.
resultat() {
  import -window root -crop 700x90+$((ox + 200))+$((oy + 160)) +repage -resize 200% "$shots/q.png"
  convert "$shots/q.png" -colorspace gray -threshold 60% -resize 50% "$shots/q-nb.png"
  local lu a b operation image
  # A single digit is sometimes lost by one reading and not by another.
  for image in "$shots/q.png" "$shots/q-nb.png"; do
    lu=$(tesseract "$image" - --psm 7 -c tessedit_char_whitelist='0123456789,+=x' 2>/dev/null | tr -d ' \n')
    [[ $lu =~ ^([0-9,]+)([+x])([0-9,]+)=?$ ]] && break
  done
  [[ $lu =~ ^([0-9,]+)([+x])([0-9,]+)=?$ ]] || return 1
  a=${BASH_REMATCH[1]}
  operation=${BASH_REMATCH[2]}
  b=${BASH_REMATCH[3]}
  if [ "$operation" = x ]; then
    echo $((a * b))
    return
  fi
  # Each term of these sums is below 10 and has decimals: a comma the reading lost goes after
  # the first digit.
  [[ $a == *,* ]] || a=${a:0:1},${a:1}
  [[ $b == *,* ]] || b=${b:0:1},${b:1}
  awk -v a="${a/,/.}" -v b="${b/,/.}" 'BEGIN {
    s = sprintf("%.2f", a + b); sub(/0+$/, "", s); sub(/\.$/, "", s); sub(/\./, ",", s); print s }'
}

tobrel_launch "$program"
source "$here/question_area.sh"
window=$(tobrel_wait_window "Tobrel 5e") || fail "no window captioned 'Tobrel 5e'"
xdotool windowfocus --sync "$window" 2>/dev/null || true
# Each step of the panel changes the screen: the next one is taken once the screen has
# changed and is still.
screen=$(tobrel_settled_screen) || fail "the menu is never still"
step() { screen=$(tobrel_settled_screen "$screen") || fail "$1"; }
# Where the inner area starts on the screen.
ox=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
oy=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')

xdotool key --window "$window" ctrl+p
step "Ctrl+P did not open the panel"
played=
for activity in "$@"; do
  xdotool mousemove --window "$window" $modifier click 1
  step "Modifier changed nothing ($activity)"
  xdotool mousemove --window "$window" $liste click 1
  step "the list did not open ($activity)"
  choisis_dans_la_liste "$activity"
  step "choosing activity $activity in the list changed nothing"
  xdotool key --window "$window" BackSpace BackSpace 8 Return
  step "the value 8 for activity $activity was not stored"
  played=$activity
done
# "Quitter" is the default button of the view mode: Enter presses it.
menu=$(area menu-before)
xdotool key --window "$window" Return
step "Enter did not close the panel"
tobrel_check_running || fail "the panel's keys ended the program"

# The question area only, from here on: the time bar moves in the bottom band.
xdotool key --window "$window" "$played"
area_changed_from "$menu" started >/dev/null || fail "the key $played did not start activity $played"
area_still question >/dev/null || fail "the first question is never still"
good=0
for question in $(seq 1 30); do
  # A question that cannot be read is given up with End, as a wrong answer.
  # A question that cannot be read is given up with End, as a wrong answer.
  if answer=$(resultat); then
    xdotool type --window "$window" "$answer"
    xdotool key --window "$window" Return
  else
    answer="unreadable"
    xdotool key --window "$window" End
  fi
  tobrel_wait_for "praise, a correction or the assessment" "$TOBREL_STEP_LIMIT" answered ||
    fail "question $question: no praise, correction or assessment after the answer"
  if [ "$RED" -gt 50 ]; then
    echo "question $question: read as $answer, which was wrong; correction, then the next question"
    # Space is refused during the correction's four seconds, and the program's clock may run
    # late on a busy machine: pressed again until the correction goes.
    gone=
    for _ in $(seq 1 12); do
      xdotool key --window "$window" space
      if tobrel_wait_for "the next question after the correction" 2 correction_gone 2>/dev/null; then
        gone=1
        break
      fi
      tobrel_check_running || fail "the program ended during the correction"
    done
    [ -n "$gone" ] || fail "space did not end the correction"
    area_still question >/dev/null || fail "the question after the correction is never still"
    continue
  fi
  good=$((good + 1))
  [ "$good" = 8 ] && break
  [ "$ASSESSMENT" -le 50 ] || fail "the assessment came after $good good answers"
  # The praise, then the next question by itself.
  tobrel_wait_for "the end of the praise" "$TOBREL_STEP_LIMIT" praise_over || fail "the praise never ended"
  [ "$ASSESSMENT" -le 50 ] || fail "the assessment came after $good good answers"
  area_still question >/dev/null || fail "the question after the praise is never still"
done
[ "$good" = 8 ] || fail "only $good good answers in 30 questions"
assessed() {
  colours
  [ "$ASSESSMENT" -gt 50 ]
}
tobrel_wait_for "the assessment" "$TOBREL_STEP_LIMIT" assessed || fail "no assessment after 8 good answers"

assessment=$(area_still assessment) || fail "the assessment is never still"
xdotool key --window "$window" r
area_changed_from "$assessment" menu >/dev/null || fail "r did not leave the assessment"
xdotool key --window "$window" Escape
tobrel_expect_end "Escape on the menu did not end the program"
echo "PASS: activities $* set to 8 good answers in the options panel; activity $played ends after 8"
