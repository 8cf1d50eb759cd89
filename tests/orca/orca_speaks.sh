#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a pupil who only listens hears from the real Orca, in French, under a window manager:
# Tobrel5's menu and a move in it, a question of activity 1 with digits typed and rubbed out,
# a key Orca keeps (never the program's), the wrong answer with the good one and its
# correction, the instruction that follows, the next question and its correction asked by End;
# the corrections of activities 6 and 8 as a teacher reads them; the teacher's panel and its
# list; the size panel by the keyboard; a drill's example and its
# first two questions. Read from what Debian's own speech-dispatcher set-up gives its voice,
# which makes no sound.
# Usage: orca_speaks.sh TOBREL5 PIVRA5_10
set -uo pipefail
tobrel=$1
drill=$2
ORCA_HERE=$(cd "$(dirname "$0")" && pwd)
source "$ORCA_HERE/../../scripts/lib/xvfb.sh"
source "$ORCA_HERE/orca_session.sh"
orca_test_start "$@"

# Words, never the signs a French voice reads wrongly or not at all, nor what Debian's symbol
# files make of the marks it would read aloud, nor a decimal split at its comma.
symbols='[=×–−÷%/:;]|deux points|point virgule|[0-9] ?,[0-9]|tableau de bord|étiquette'
# A decimal as the voice is given it.
number='[0-9]+( virgule [0-9]+)?'
words_only() {
  if grep -qE "$symbols" <<<"$heard"; then
    echo "FAIL: spoken with signs instead of words: $heard"
    exit 1
  fi
}

orca_launch_heard "Tobrel 5e" "^Tobrel 5e" "$tobrel"
orca_expect "^Choisis une activité ou tape Echap pour quitter" "the menu is not spoken as a list"
orca_expect "^1 Somme de deux nombres décimaux" "the activity under the focus is not spoken"
xdotool key --window "$window" Down
orca_expect "^2 Tables de multiplication" "moving down the menu does not speak the next activity"
xdotool key --window "$window" Up
orca_expect "^1 Somme de deux nombres décimaux" "moving up the menu does not speak the activity"

xdotool key --window "$window" 1
orca_expect "^Calcule la somme de ces deux nombres décimaux, $number plus $number égale, réponse" \
  "the statement and the question are not spoken"
words_only
question=$heard
# With NumLock on, the keypad's digits are no review commands of Orca: they reach the answer.
# The key is named by its first keysym, so that xdotool sends it as it is, under the lock.
# Orca's own answer is read on the bus: a key it keeps may still reach the program when the
# answer comes too late, which hides the fault on a slow machine.
orca_watch_keys
xdotool key Num_Lock
xdotool key --window "$window" KP_End
orca_expect "^1$" "the keypad's digit typed with NumLock on is not echoed"
orca_key_answer 65457
[ "$ORCA_KEY_ANSWER" = given ] ||
  fail "Orca takes the keypad's 1 typed with NumLock on for a command of its own (its answer: $ORCA_KEY_ANSWER)"
tobrel_wait_for "the keypad's digit in the answer" 20 \
  bash -c "/usr/bin/python3 '$ORCA_HERE/../e2e/atspi_texts.py' Tobrel5 | grep '^text'$'\t''1$' >/dev/null" ||
  fail "the keypad's digit typed with NumLock on does not reach the answer"
xdotool key Num_Lock
# Backspace says what it rubbed out, not what is left nor what was there.
xdotool key --window "$window" 2
orca_expect "^2$" "the second digit typed is not echoed"
xdotool key --window "$window" BackSpace
orca_expect "^(2|12)$" "Backspace says nothing"
[ "$heard" = 2 ] || fail "Backspace says '$heard' instead of the digit it rubbed out, 2"
xdotool key --window "$window" BackSpace
orca_expect "^(1|12)$" "the second Backspace says nothing"
[ "$heard" = 1 ] || fail "the second Backspace says '$heard' instead of 1"
# A sum of two of these decimals is never 9: the answer is wrong.
xdotool key --window "$window" 9
orca_expect "^9$" "the digit typed is not echoed"
# With NumLock off the keypad's 1 is End, one of Orca's review commands, and the program's
# key for the correction: Orca keeps it, and answers its release late. Neither reaches the
# program (it acts on releases), and the verdict below is the one for the answer typed.
orca_key_released() {
  /usr/bin/python3 "$ORCA_HERE/kept_keys.py" "$ORCA_KEYS_LOG" |
    awk '$1 == 65436 && $2 == "release" { answer = $4 } END { exit !(answer != "" && answer != "pending") }'
}
xdotool key --window "$window" KP_End
orca_key_answer 65436
[ "$ORCA_KEY_ANSWER" = kept ] || fail "Orca leaves the keypad's End to the program (its answer: $ORCA_KEY_ANSWER)"
tobrel_wait_for "Orca's answer to the release of the keypad's End" 20 orca_key_released ||
  fail "Orca does not answer the release of the keypad's End"
xdotool key --window "$window" Return
orca_expect "^Tu n'as pas donné la bonne réponse, $number plus $number égale $number\. Pour trouver la réponse, tu peux compter en (dixièmes|centièmes)\..* La bonne réponse est donc $number\.?$" \
  "the verdict, the good answer and the correction are not spoken"
words_only
terms=$(sed -E 's/.*, ([0-9]+( virgule [0-9]+)? plus [0-9]+( virgule [0-9]+)?) égale.*/\1/' <<<"$question")
grep -qF ", $terms égale " <<<"$heard" || fail "the good answer is not the question's: $heard"
orca_expect "^Tape la barre d'espace pour passer à la question suivante\.?$" "the instruction for going on is not spoken"
xdotool key --window "$window" space
orca_expect "^Calcule la somme de ces deux nombres décimaux, $number plus $number égale, réponse" \
  "the next question is not spoken"
words_only
# End asks for the correction: the verdict comes next, not the emptied answer box (« vide »).
xdotool key --window "$window" 2
orca_expect "^2$" "the digit typed is not echoed"
before=$ORCA_MARK
xdotool key --window "$window" End
orca_expect "^Tu as demandé le corrigé par la touche Fin\. " "the correction asked by End is not spoken"
between=$(orca_spoken | head -n "$((ORCA_MARK - 1))" | tail -n +"$((before + 1))")
[ -z "$between" ] || fail "before the correction asked by End, Orca says: $between"
tobrel_stop_program

# Corrections as a teacher reads them aloud: activity 6's steps each a sentence; activity 8's
# drawing described where the correction points to it, not the pointer.
orca_launch_heard "Tobrel 5e" "^Tobrel 5e" "$tobrel"
orca_expect "^1 Somme de deux nombres décimaux" "the menu is not spoken"
xdotool key --window "$window" 6
orca_expect "^Exemple\. 7 fois 628 égale\. .* on retient [0-9]+\. on calcule " "activity 6's example does not pause between its steps"
xdotool key --window "$window" space
orca_expect "^Calcule ce produit en ligne" "activity 6's first question is not spoken"
xdotool key --window "$window" End
orca_expect "^Tu as demandé le corrigé par la touche Fin\. " "activity 6's correction is not spoken"
grep -qE "tu retiens [0-9]+\. tu calcules .* tu retiens [0-9]+\. tu calcules .* devant [0-9]+\. et tu trouves" <<<"$heard" ||
  fail "activity 6's steps run together: $heard"
words_only
tobrel_stop_program
orca_launch_heard "Tobrel 5e" "^Tobrel 5e" "$tobrel"
orca_expect "^1 Somme de deux nombres décimaux" "the menu is not spoken"
xdotool key --window "$window" 8
orca_expect "^Calcule la somme de ces deux nombres relatifs" "activity 8's question is not spoken"
xdotool key --window "$window" End
orca_expect "^Tu as demandé le corrigé par la touche Fin\. " "activity 8's correction is not spoken"
grep -qE "l'ascenseur[,.] Sur le dessin, l'ascenseur part de 0 et (monte|descend) de " <<<"$heard" ||
  fail "activity 8's drawing is not described where the correction points to it: $heard"
! grep -q "Observe le dessin" <<<"$heard" || fail "activity 8 says a pointer to a drawing the pupil does not see: $heard"
tobrel_stop_program

# The teacher's panel: its title and every value on opening, then what each button did.
orca_launch_heard "Tobrel 5e" "^Tobrel 5e" "$tobrel"
orca_expect "^1 Somme de deux nombres décimaux" "the menu is not spoken"
xdotool key --window "$window" ctrl+p
orca_expect "^Nombre de bonnes réponses demandées\. 1 Somme de deux décimaux, 10\. 2 Tables de multiplication, 10\. .*9 Calculs numériques, 16\.?$" \
  "the panel's title and values are not spoken on opening"
words_only
/usr/bin/python3 "$ORCA_HERE/../e2e/atspi_texts.py" Tobrel5 --press "Par défaut" || fail "the panel has no button Par défaut"
orca_expect "^Valeurs par défaut\. 1 Somme de deux décimaux, 10\." "the button Par défaut is not confirmed"
/usr/bin/python3 "$ORCA_HERE/../e2e/atspi_texts.py" Tobrel5 --press "Modifier" || fail "the panel has no button Modifier"
orca_expect "^Modification, choisis l'activité dans la liste, puis écris sa nouvelle valeur" "the button Modifier is not confirmed"
# Tab goes to the list of activities; Down opens it, each entry is named by the activity it
# sets as the arrows reach it, Enter chooses one, and the value box says it.
for _ in 1 2 3 4 5 6; do
  xdotool key --window "$window" Tab
  orca_wait_spoken 10 "^Activité liste déroulante" && break
done
[[ "$heard" == Activité* ]] || fail "Tab does not reach the list of activities"
panel_start=$ORCA_MARK
# The open list is a window of its own, which has the keyboard: the keys go where the focus is.
xdotool key Down
orca_expect "^1 Somme de deux décimaux\.?$" "Down in the list does not say its first activity"
xdotool key Down
orca_expect "^2 Tables de multiplication\.?$" "Down in the list does not say the next activity"
xdotool key Up
orca_expect "^1 Somme de deux décimaux\.?$" "Up in the list does not say the activity"
xdotool key Return
orca_expect "^1 Somme de deux décimaux, valeur 10, nouvelle valeur entre 8 et 40" \
  "the value box does not say the activity, its value and its limits"
xdotool key --window "$window" BackSpace BackSpace 2 0
orca_expect "^0$" "the digit typed in the value box is not echoed"
xdotool key --window "$window" Return
orca_expect "^Enregistré\. 1 Somme de deux décimaux, 20\. 2 Tables de multiplication, 10\." "OK is not confirmed with the new value"
# Nothing said of a selection, nor the brackets of the entries shown « Activité (1) ».
clutter=$(orca_spoken | tail -n +"$((panel_start + 1))" | head -n "$((ORCA_MARK - panel_start))" |
  grep -E "sélectionné|parenthèse|Activité \(")
[ -z "$clutter" ] || fail "the panel says: $clutter"
tobrel_stop_program

# The size panel by the keyboard: Tab reaches its link, Enter opens it and says the size and
# the shape, Tab goes from choice to choice, Enter chooses and confirms, Escape closes it.
orca_launch_heard "Tobrel 5e" "^Tobrel 5e" "$tobrel"
orca_expect "^1 Somme de deux nombres décimaux" "the menu is not spoken"
for _ in 1 2 3 4; do
  xdotool key --window "$window" Tab
  orca_wait_spoken 10 "^Options, taille de la fenêtre" && break
done
[[ "$heard" == Options* ]] || fail "Tab does not reach the size panel's link"
width_before=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
xdotool key --window "$window" Return
orca_expect "^Taille de la fenêtre, 100 pour cent\. Format, Ecran\. Tape Tab" "the size panel does not say the size and how to choose"
xdotool key --window "$window" Tab
orca_expect "^Taille 100 pour cent" "Tab does not reach the first size"
xdotool key --window "$window" Tab
orca_expect "^Taille 90 pour cent" "Tab does not reach the next size"
xdotool key --window "$window" Return
orca_expect "^Taille de la fenêtre, 90 pour cent\.?$" "the size chosen is not confirmed"
tobrel_wait_for "the window at 90 %" 20 bash -c \
  "[ \"\$(xdotool getwindowgeometry --shell $window | sed -n 's/^WIDTH=//p')\" -lt $width_before ]" ||
  fail "the size chosen by the keyboard does not resize the window"
xdotool key --window "$window" Escape
orca_expect "^Choisis une activité ou tape Echap pour quitter" "Escape does not close the size panel back to the menu"
tobrel_check_running || fail "Escape in the size panel ended the program"
tobrel_stop_program

orca_launch_heard "Pivra" "^Pivra" "$drill"
orca_expect "^Relatifs 10, addition à trou\. Exemple\. Indique la valeur du terme manquant de cette somme\. 4 moins 7 égale moins 3\. Le terme manquant, en rouge, est moins 7\. Tu auras 15 secondes pour répondre à chacune des 15 questions de cette série\. Tape Entrée ou la barre d.espace pour commencer\. Taper C pour une exécution en temps libre" \
  "the drill's example, its instruction and its start text are not spoken"
words_only
xdotool key --window "$window" c
orca_expect "^Question numéro 1\. Indique la valeur du terme manquant de cette somme\. 3 plus x égale 8\. Taper C pour passer à la question 2" \
  "the drill's first question is not spoken"
words_only
# The next question comes at once: it is spoken too, though the last one was just spoken.
xdotool key --window "$window" c
orca_expect "^Question numéro 2\. Indique la valeur du terme manquant de cette somme\. moins 2 plus x égale 7" \
  "the drill's next question is not spoken"
tobrel_stop_program
echo "PASS: Orca speaks the menu, the question, the digits typed and rubbed out, the verdict with its correction, the instruction, the next question, the teacher's panel and a drill's example and questions, in words"
