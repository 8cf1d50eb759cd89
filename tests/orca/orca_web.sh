#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build read by the real Orca through Chromium, in French, on Debian's own speech
# set-up, as a pupil who has never heard of Orca's focus mode uses it: the page opens in
# Orca's browse mode, and its focus is on the field the keys are typed into, which takes Orca
# to its focus mode by itself; then the menu's activity, "1" starting a question, digits
# echoed as they are typed and Backspace saying the digit it rubbed out, the verdict, the
# next question, and the same after F5. No English role word is heard and no key is taken for
# a browse command.
# Usage: orca_web.sh SITE   (a folder that scripts/web built; skipped without one)
set -uo pipefail
site=${1:-}
ORCA_HERE=$(cd "$(dirname "$0")" && pwd)
source "$ORCA_HERE/../../scripts/lib/xvfb.sh"
source "$ORCA_HERE/orca_session.sh"
source "$ORCA_HERE/../../scripts/lib/site.sh"
tobrel_site_module "$site" >/dev/null || tobrel_skip "no web build in '$site' (scripts/web builds it)"
command -v chromium >/dev/null || tobrel_skip "chromium is needed for this test"
orca_test_start "$@"
tobrel_start_server web-server python3 "$ORCA_HERE/../web/serve.py" "$site"
port=$(tobrel_first_line "$TOBREL_RUN_DIR/web-server.log") || fail "the test server did not start"

number='[0-9]+( virgule [0-9]+)?'
question="^Calcule la somme de ces deux nombres décimaux, $number plus $number égale, réponse"
# What Orca says when a key is taken for a browse command, or a role it has no French for.
stray='embedded|Plus aucun|en-tête'
# No text spoken since the step's start matches $stray.
clean_since() {
  local found
  found=$(orca_spoken | tail -n +"$(($1 + 1))" | grep -E -m1 -- "$stray") || return 0
  echo "--- spoken since the step's start:"
  orca_spoken | tail -n +"$(($1 + 1))"
  fail "$2 ($found)"
}

# Chromium tells AT-SPI about its pages once a screen reader is there; the flag makes sure.
orca_mark
start=$ORCA_MARK
tobrel_launch chromium --no-first-run --disable-background-networking --disable-component-update --disable-sync \
  --no-default-browser-check --force-renderer-accessibility --lang=fr --disable-features=Translate,TranslateUI --user-data-dir="$work/chromium" \
  --enable-unsafe-swiftshader --use-angle=swiftshader $([ "$(id -u)" -eq 0 ] && echo --no-sandbox) \
  "http://127.0.0.1:$port/Tobrel5.html"
orca_expect "^Tobrel 5e" "the field the keys are typed into, named after the program, is not spoken"
orca_expect "^1 Somme de deux nombres décimaux" "the menu's activity, in the page's live region, is not spoken"

# One question played: "1" starts it from the menu, two digits are echoed, Backspace says
# the second, Enter gives the verdict; then space gives the next question.
play() {
  local step=$1 begin
  begin=$ORCA_MARK
  xdotool key 1
  orca_expect "$question" "$step: the question, in the page's live region, is not spoken ('1' taken by Orca?)"
  xdotool key Pause
  xdotool key 7
  orca_expect "^7$" "$step: the digit typed is not echoed"
  xdotool key 3
  orca_expect "^3$" "$step: the second digit typed is not echoed"
  xdotool key BackSpace
  orca_expect "^3$" "$step: Backspace does not say the digit it rubbed out"
  xdotool key Return
  orca_expect "^Tu n'as pas donné la bonne réponse, $number plus $number égale $number\." \
    "$step: the verdict, in the page's urgent live region, is not spoken"
  orca_expect "^Tape la barre d'espace pour passer à la question suivante" "$step: the instruction for going on is not spoken"
  xdotool key space
  orca_expect "$question" "$step: the next question is not spoken"
  clean_since "$begin" "$step: a browse command or an English role word was heard"
}

play "after the load"
xdotool key Escape
orca_expect "^1 Somme de deux nombres décimaux" "Escape does not come back to the menu"

# F5: the page again, Orca in browse mode again, and its focus on the field again.
orca_mark
xdotool key F5
orca_expect "^1 Somme de deux nombres décimaux" "after F5, the menu's activity is not spoken"
play "after F5"
clean_since "$start" "a browse command or an English role word was heard"
echo "PASS: Orca reads the web build through Chromium with no focus mode to ask for: the program's name, the menu, questions, digits echoed and rubbed out, verdicts, after the load and after F5"
