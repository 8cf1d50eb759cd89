#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs under Wine on a private Xvfb, bare or under openbox (TOBREL_WM=openbox):
# - Tobrel5's window stands whole on the screen and fills it (maximised); key 1 starts activity 1, whose question
#   (a sum of two decimals) is read from the screen; a wrong answer gets the correction,
#   which gives the sum of the two numbers read; Escape twice ends it with status 0;
# - a drill shows its example, then with C its first question; Alt+F4, Windows' key to
#   close a window, ends it with status 0 (the drills have no key of their own to end);
# - every program of the nine ends with status 0 (Tobrel5 on Escape, the drills on Alt+F4);
# - none of them writes anything into the prefix (the registry included).
# Usage: programs.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix;
# TOBREL_KEEP_SHOTS=1 keeps the screenshots (their folder is printed).
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_need_x_tools
tobrel_wine_test
command -v tesseract >/dev/null || { echo "tesseract is needed (package tesseract-ocr)"; exit 77; }
tobrel_start_xvfb 1024x768x24 || exit 1
mode=${TOBREL_WM:-bare}
tobrel_wine_shots

# Wine's own start on this display (its desktop process, the display's registry keys) is
# made once, before the state of the prefix is taken.
"$WINE" cmd /c exit 0 >/dev/null 2>&1
"$WINESERVER" -w
before=$(tobrel_wine_state)

# read_screen NAME: the screen as tesseract reads it, twice: as it is, and in black and
# white (the menu's light text on its light background is read only so).
read_screen() {
  import -window root "$shots/$1.png" || return 1
  convert "$shots/$1.png" -colorspace Gray -normalize -threshold 80% "$shots/$1-bw.png"
  tesseract "$shots/$1.png" - 2>/dev/null
  tesseract "$shots/$1-bw.png" - 2>/dev/null
}

# wait_for_text NAME PATTERN: reads the screen until PATTERN (grep -E) is in it, for up to
# 40 s (Wine on a busy machine); prints what was read last.
screen_reads() {
  TEXT=$(read_screen "$1")
  grep -qE "$2" <<<"$TEXT"
}
wait_for_text() {
  local status=0
  TEXT=
  tobrel_wait_for "the text /$2/ on the screen ($1)" 40 screen_reads "$1" "$2" || status=1
  echo "$TEXT"
  return "$status"
}

# check_placement CAPTION: sets `window`; the window's inner area is whole on the screen and fills it. The
# frame is Windows' own: Wine leaves it undrawn on a bare X server (the 23 pixels of the
# title bar above the inner area stay empty), and under a window manager has the manager
# draw its own frame, which need not be the size of the Windows frame the program counted.
check_placement() {
  local caption=$1 x= y= w= h= geometry
  # Wine may map the window again as it takes its final style: the window is looked up again
  # until one stays long enough to be measured.
  tobrel_wait_for "a window captioned '$caption' that stays" "$TOBREL_WINDOW_LIMIT" window_measured "$caption" ||
    fail "$mode: no window captioned '$caption' (program $(kill -0 "$pid" 2>/dev/null && echo running || echo ended)); windows: $(xwininfo -root -tree | grep -F '.exe' | tr -s ' ' | tr '\n' '|')"
  window=$TOBREL_WINDOW_ID
  geometry=$GEOMETRY
  eval "$(awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
    /^  Width:/ {print "w=" $2} /^  Height:/ {print "h=" $2}' <<<"$geometry")"
  [ -n "$x" ] || fail "$mode: the window captioned '$caption' keeps going away"
  # Under a window manager, the manager's frame (openbox: one pixel of border) replaces the
  # Windows frame the program counted, and where the manager puts it varies by its border.
  # On a bare server, Wine maps a maximised window's inner area lower by the border that
  # Windows keeps off the screen (4 pixels, and 4 more in the X window's height), while on
  # Windows' side the inner area ends at the screen's bottom (taskbar.sh reads it there).
  local slack=0 bottom=0
  [ "$mode" = openbox ] && slack=2
  [ "$mode" = bare ] && [ "$caption" = "Tobrel 5e" ] && bottom=8
  [ "$x" -ge $((-slack)) ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $((1024 + slack)) ] && [ $((y + h)) -le $((768 + slack + bottom)) ] ||
    fail "$mode: inner area at $x,$y, ${w}x$h, not whole on the 1024x768 screen"
  [ "$w" -ge 1000 ] && [ "$h" -ge 700 ] || fail "$mode: inner area of ${w}x$h does not fill the 1024x768 screen"
}

window_measured() { tobrel_window_shown "$1" && GEOMETRY=$(xwininfo -id "$TOBREL_WINDOW_ID" 2>/dev/null); }

# close_window WINDOW: Alt+F4, typed on the keyboard (a key sent to the window itself would
# leave Alt down in Wine for the next program).
close_window() {
  xdotool windowfocus "$1" 2>/dev/null
  xdotool key alt+F4 2>/dev/null
}

# wine_idle: waits until the Wine server of the last program has ended. It stays a few
# seconds after its last client; a program started while it shuts down ends at once with
# status 1, printing nothing and opening no window.
wine_idle() { "$WINESERVER" -w; }

# --- Tobrel5: one question of activity 1 -------------------------------------------------
wine_idle
tobrel_launch "$WINE" "$build/apps/Tobrel5.exe"
check_placement "Tobrel 5e"
wait_for_text menu 'Choisis une activit' >/dev/null || fail "$mode: the menu does not show activity 1"
xdotool mousemove 1 1
# The window that takes the key is the one on screen once the menu is drawn: Wine may have
# mapped the maximised window again since it was first seen.
window=$(tobrel_wait_window "Tobrel 5e") || fail "$mode: the window went away"
xdotool key --window "$window" 1 2>/dev/null
# The statement's small light text is not always read (the maximised window leaves a little
# less height, so smaller text, than a window over the whole screen); the sum's large digits are.
asked='Calcule la somme|[0-9],?[0-9]* *\+ *[0-9],?[0-9]* *='
question=$(wait_for_text question "$asked") || fail "$mode: key 1 did not show a question of activity 1"
grep -qE '[0-9] *\+ *[0-9]' <<<"$question" || fail "$mode: no sum read in the question: $(tr '\n' ' ' <<<"$question")"
# 0 is never the sum of two of these decimals (typed as the layout types it, here us). The
# two keys reach the window in the order they are sent.
xdotool key --window "$window" 0 Return 2>/dev/null
# The screen then shows the question with the wrong answer, "a + b = 0", and the good one
# twice: in red, "a + b = s", and counted in tenths or hundredths, "x dixièmes" + "y
# dixièmes" = "z dixièmes". Either reading must add up (tesseract sometimes loses a comma
# in one of them); it is taken again a few times.
sums() {
  python3 -c '
import re, sys
from decimal import Decimal
text = sys.stdin.read()
if not re.search(r"\+\s*[0-9,]+\s*=\s*0\b", text):
    sys.exit(1)
value = lambda t: Decimal(t.replace(",", "."))
for a, b, r in re.findall(r"(\d+(?:,\d+)?)\s*\+\s*(\d+(?:,\d+)?)\s*=\s*(\d+(?:[,.]\d+)?)", text):
    if r != "0" and value(a) + value(b) == value(r.replace(".", ",")):
        print(a, b, r.replace(".", ","))
        sys.exit(0)
q = r"[\"“”\x27 ]*"
for x, y, z in re.findall(r"(\d+) (?:dixi|centi)\S*" + q + r"\+" + q + r"(\d+) (?:dixi|centi)\S*" + q + r"=" + q + r"(\d+) (?:dixi|centi)", text):
    if int(x) + int(y) == int(z) and int(z) > 0:
        print(x, y, z, "(counted)")
        sys.exit(0)
sys.exit(1)'
}
correction_adds_up() { screen_reads correction 'bonne r.ponse' && CHECKED=$(sums <<<"$TEXT"); }
CHECKED=
TEXT=
tobrel_wait_for "a correction that adds up" 40 correction_adds_up ||
  fail "$mode: no question with the answer 0 and its correction read: $(tr '\n' ' ' <<<"$TEXT")"
read -r a b sum counted <<<"$CHECKED"
# The correction stays four seconds, refusing space; space then gives the next question, which
# Escape leaves. Pressed again until the next question shows: the program's clock may run late
# on a busy machine.
next_question() {
  xdotool key --window "$window" space 2>/dev/null
  screen_reads next "$asked" && ! grep -qE 'bonne r.ponse' <<<"$TEXT"
}
tobrel_wait_for "the next question after the correction" 40 next_question ||
  fail "$mode: space after the correction did not give the next question"
xdotool key --window "$window" Escape 2>/dev/null
wait_for_text back 'Choisis une activit' >/dev/null || fail "$mode: Escape did not come back to the menu"
xdotool key --window "$window" Escape 2>/dev/null
tobrel_expect_end "$mode: Escape on the menu did not end Tobrel5.exe"
echo "PASS ($mode): Tobrel5.exe fills the screen; activity 1 corrected the wrong answer 0 with $a + $b = $sum${counted:+ $counted}; Escape ended it with status 0"

# --- a drill: its example, then its first question ---------------------------------------
wine_idle
tobrel_launch "$WINE" "$build/apps/Pivra5_05.exe"
check_placement Pivra
example=$(wait_for_text example 'Exemple') || fail "$mode: Pivra5_05.exe does not show its example"
xdotool key --window "$window" c 2>/dev/null
# Its first question is (-3)+(+7).
first=$(wait_for_text first 'Question n.{0,2}1') ||
  fail "$mode: C did not show the first question: $(tr '\n' ' ' <<<"$(read_screen first-failed)")"
grep -qE '3.{0,4}\+.{0,4}7' <<<"$first" || fail "$mode: the first question is not (-3)+(+7): $(tr '\n' ' ' <<<"$first")"
close_window "$window"
tobrel_expect_end "$mode: Alt+F4 did not end Pivra5_05.exe"
echo "PASS ($mode): Pivra5_05.exe fills the screen, shows its example, then its first question; Alt+F4 ended it with status 0"

# --- every program ends with status 0 ----------------------------------------------------
for exe in "$build"/apps/*.exe; do
  name=$(basename "$exe" .exe)
  caption=Pivra
  [ "$name" = Tobrel5 ] && caption="Tobrel 5e"
  wine_idle
  tobrel_launch "$WINE" "$exe" 2>"$shots/$name.log"
  check_placement "$caption"
  # Its keys are read once it has drawn its first screen.
  tobrel_settled_screen >/dev/null || fail "$mode: $name.exe never finished drawing"
  if [ "$name" = Tobrel5 ]; then
    xdotool key --window "$window" Escape 2>/dev/null
  else
    close_window "$window"
  fi
  tobrel_expect_end "$mode: $name.exe did not end"
done
echo "PASS ($mode): the nine programs open whole on the screen and end with status 0"

"$WINESERVER" -w
after=$(tobrel_wine_state)
if [ "$after" != "$before" ]; then
  echo "FAIL: $mode: the programs changed the prefix:"
  diff <(echo "$before") <(echo "$after") | head -20
  exit 1
fi
echo "PASS ($mode): nothing written into the prefix, its registry included"
