#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A drill's timed run heard through the real Orca, in French, on Debian's own speech set-up:
# started by a mouse click on the start text, by Enter on it (the focus is there for a pupil
# who listens) and by its press action, every question is spoken as it comes, each in words.
# Usage: orca_drill.sh PIVRA5_10
set -uo pipefail
drill=$1
ORCA_HERE=$(cd "$(dirname "$0")" && pwd)
source "$ORCA_HERE/../../scripts/lib/xvfb.sh"
source "$ORCA_HERE/orca_session.sh"
orca_test_start "$@"
atspi=$ORCA_HERE/../e2e/atspi_texts.py
name=$(basename "$drill")
start="Tu auras 15 secondes pour répondre à chacune des 15 questions de cette série. Tape Entrée ou la barre d'espace pour commencer."

# What a voice would read aloud instead of the words meant.
words_only() {
  if grep -qE '[=×–−÷%/(]|deux points|point virgule|[0-9] ,' <<<"$heard"; then
    echo "FAIL: spoken with signs instead of words: $heard"
    orca_keep_logs
    exit 1
  fi
}

example() {
  orca_launch_heard "Pivra" "^Pivra" "$drill"
  orca_expect "^Relatifs 10, addition à trou\. Exemple\. Indique la valeur du terme manquant de cette somme\. 4 moins 7 égale moins 3\. .*Tape Entrée ou la barre d.espace pour commencer" \
    "the drill's example and its start text are not spoken"
  words_only
}

# timed_run HOW COUNT: the first COUNT questions of the timed run, each spoken as it comes.
timed_run() {
  local n
  for n in $(seq 1 "$2"); do
    orca_expect "^Question numéro $n\. Indique la valeur du terme manquant de cette somme\. .*x égale" \
      "question $n of the timed run started by $1 is not spoken"
    words_only
  done
  tobrel_stop_program
}

example
read -r x y < <(/usr/bin/python3 "$atspi" "$name" --centre "$start") || fail "the start text is not a button on screen"
xdotool mousemove "$x" "$y" click 1
timed_run "a mouse click" 3

example
xdotool key --window "$window" Return
timed_run "Enter" 2

example
/usr/bin/python3 "$atspi" "$name" --press "$start" || fail "the start text has no press action"
timed_run "its press action" 2
echo "PASS: Orca speaks every question of a drill's timed run, started by a click, by Enter or by the press action, in words"
