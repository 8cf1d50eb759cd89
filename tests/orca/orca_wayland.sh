#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Orca, in French, on GNOME's compositor mutter as a Wayland compositor (nested in a
# private X server, as the compositor tests run it), the programs native on Wayland: there a
# screen reader hears keys only from the programs themselves, which tell it each key on the
# accessibility bus. Tobrel5's menu, a question, the keypad's digit typed under Num Lock
# reaching the answer, the verdict; a drill's example and its first question.
# Usage: orca_wayland.sh TOBREL5 PIVRA5_10
set -uo pipefail
tobrel=$1
drill=$2
ORCA_HERE=$(cd "$(dirname "$0")" && pwd)
source "$ORCA_HERE/../../scripts/lib/xvfb.sh"
source "$ORCA_HERE/orca_session.sh"
tobrel_need_x_tools
orca_need_tools
tobrel_install_or_skip mutter qt6-wayland x11-utils
if [ -z "${TOBREL_PRIVATE_BUS:-}" ]; then
  TOBREL_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
work=$(mktemp -d)
tobrel_on_exit 'rm -rf "$work"'
size=1024x768
socket=wayland-tobrel
# The runtime folder that the Orca session takes, where mutter puts its socket.
mkdir -p "$work/run" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
TOBREL_WM= tobrel_start_xvfb "${size}x24" || tobrel_skip "Xvfb did not start"
host=$DISPLAY
tobrel_start_server mutter --group env DISPLAY="$host" MUTTER_DEBUG_DUMMY_MODE_SPECS="$size" \
  dbus-run-session -- mutter --nested --wayland --wayland-display "$socket"
tobrel_wait_for "mutter listening on its socket" "$TOBREL_SERVER_LIMIT" test -S "$XDG_RUNTIME_DIR/$socket" ||
  tobrel_skip "mutter cannot run here ($(tail -n 3 "$TOBREL_RUN_DIR/mutter.log" 2>/dev/null))"
mutter_window() { DISPLAY=$host xwininfo -root -children 2>/dev/null | awk '$2 == "\"mutter\":" { print $1; exit }'; }
has_mutter_window() { [ -n "$(mutter_window)" ]; }
tobrel_wait_for "the output window of mutter" "$TOBREL_SERVER_LIMIT" has_mutter_window || fail "mutter shows no output"
output=$(mutter_window)
# The keyboard of the compositor's seat is the host server's.
key() { DISPLAY=$host xdotool windowfocus --sync "$output" key "$@"; }
# The first button press that nested mutter gets from its host goes to the empty desktop.
DISPLAY=$host xdotool mousemove --window "$output" 512 384 click 1

# As in GNOME's session, Orca reads the keyboard's modifiers from the compositor's XWayland
# (it needs an X display for that), and the programs are native Wayland clients. XWayland
# may end with its last client: one stays connected for the whole test.
tobrel_wait_for "XWayland of mutter" "$TOBREL_SERVER_LIMIT" grep -q "Using public X11 display" "$TOBREL_RUN_DIR/mutter.log" ||
  fail "mutter started no XWayland"
xdisplay=$(grep -o "Using public X11 display :[0-9]*" "$TOBREL_RUN_DIR/mutter.log" | head -n1 | sed 's/.* //')
xauthority=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
tobrel_start_server xwayland-client --group env DISPLAY="$xdisplay" XAUTHORITY="$xauthority" \
  sh -c 'exec xprop -root -spy >/dev/null'
unset DISPLAY
export WAYLAND_DISPLAY=$socket
ORCA_ENV=(env DISPLAY="$xdisplay" XAUTHORITY="$xauthority")
orca_session_start "$work"
run=(env QT_QPA_PLATFORM=wayland)
texts() { timeout 30 /usr/bin/python3 "$ORCA_HERE/../e2e/atspi_texts.py" Tobrel5 2>/dev/null; }
number='[0-9]+( virgule [0-9]+)?'

# launch_heard PROGRAM PATTERN: starts it natively on the compositor and waits until Orca
# speaks its window's name, three times at most (Orca may listen only after it opened).
launch_heard() {
  local try
  for try in 1 2 3; do
    orca_mark
    tobrel_launch "${run[@]}" "$1"
    orca_wait_spoken 60 "$2" && return 0
    tobrel_stop_program
  done
  fail "the window's name is not spoken on Wayland"
}

launch_heard "$tobrel" "^Tobrel 5e"
orca_expect "^1 Somme de deux nombres décimaux" "the menu is not spoken on Wayland"
key 1
orca_expect "^Calcule la somme de ces deux nombres décimaux, $number plus $number égale, réponse" \
  "the question is not spoken on Wayland"
question=$heard
# Num Lock on, the keypad's 1: a digit of the answer, not one of Orca's review commands. The
# compositor may start with Num Lock on: Orca says which way the key turned it.
key Num_Lock
orca_expect "^verr\. num\. (activé|désactivé)" "Orca does not say Num Lock on Wayland"
if [[ "$heard" == *désactivé* ]]; then
  key Num_Lock
  orca_expect "^verr\. num\. activé" "Orca does not say Num Lock on Wayland"
fi
key KP_End
orca_expect "^1$" "the keypad's digit typed with Num Lock on is not echoed on Wayland"
# grep reads all of it: under pipefail, a reader that stops early fails the writer.
answer_is() { texts | grep "^text"$'\t'"$1\$" >/dev/null; }
tobrel_wait_for "the keypad's digit in the answer" 90 answer_is 1 ||
  fail "the keypad's digit typed with Num Lock on does not reach the answer on Wayland (AT-SPI gives: $(texts | grep -a '^text' | tr '\n\t' '  '))"
key Num_Lock
orca_expect "^verr\. num\. désactivé" "Orca does not say Num Lock off on Wayland"
# A sum of two of these decimals is never 19: the answer is wrong.
key 9
orca_expect "^9$" "the digit typed is not echoed on Wayland"
key Return
orca_expect "^Tu n'as pas donné la bonne réponse, $number plus $number égale $number\. " \
  "the verdict is not spoken on Wayland"
terms=$(sed -E 's/.*, ([0-9]+( virgule [0-9]+)? plus [0-9]+( virgule [0-9]+)?) égale.*/\1/' <<<"$question")
grep -qF ", $terms égale " <<<"$heard" || fail "the good answer is not the question's: $heard"
tobrel_stop_program

launch_heard "$drill" "^Pivra"
orca_expect "^Relatifs 10, addition à trou\. Exemple\. .*Tape Entrée ou la barre d.espace pour commencer" \
  "the drill's example is not spoken on Wayland"
key c
orca_expect "^Question numéro 1\. Indique la valeur du terme manquant de cette somme\. 3 plus x égale 8" \
  "the drill's first question is not spoken on Wayland"
tobrel_stop_program
echo "PASS: on mutter's Wayland, Orca speaks Tobrel5's menu, a question, the keypad's digit under Num Lock and the verdict, and a drill's example and question"
