#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One start of a real program in a hostile environment, under its own Xvfb. Each case ends
# either with a whole window (at 0,0, as wide as the screen and one pixel less high, painted,
# still running after the key 1) or with one line on standard error and the status given;
# never on a signal. The line is valid UTF-8 and short whatever the arguments. In every case
# nothing is written under a private HOME or TMPDIR (Qt's runtime directory would go there),
# nothing but the case's one line, if any, is printed with a window, and no process the
# program started is left once it has ended.
# Usage: hostile_start.sh PROGRAM CAPTION CASE
set -uo pipefail
program=$1
caption=$2
case_name=$3
name=$(basename "$program")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools

work=$(mktemp -d)
tobrel_on_exit 'rm -rf "$work"'
home=$work/home
tmp=$work/tmp
runtime=$work/runtime
mkdir -m 700 "$home" "$tmp" "$runtime"

# The cases: the screen, the arguments, the environment, and the expected end: `window`, or
# a status and what the one line says after "PROGRAM : ".
screen=1024x768x24
arguments=()
environment=()
unsets=()
home_env=(HOME="$home")
# Put before the program: how its standard output is taken away.
redirect=()
to_full=(bash -c 'exec "$@" >/dev/full' redirect)
closed=(bash -c 'exec "$@" >&-' redirect)
# A server that a program takes for a bus (fake_bus.py: its mode, where it listens, and its
# argument), started before the program: a silent one takes every connection and never says
# a word, as a stopped or hung daemon's does; the others answer as no sound bus does.
fake_socket=$work/fake.sock
fake=()
# A second one, silent on TCP, for an address that names it; @PORT@ in the environment is
# its port.
silent_tcp=no
# A private session bus (a real one), and what the X server's root window says of the
# accessibility bus.
session_bus=no
x_atspi=
# `running`: a session bus and the AT-SPI bus as a desktop has them; `stopped`: the same, the
# accessibility bus's daemon then stopped (SIGSTOP), as a hung one would be.
atspi=no
# Whatever a bus does, the window comes within this many seconds of the start (not the 90
# a window is otherwise given): far more than the start and the wait for a silent bus take
# on a loaded machine, far less than a wait ten times as long.
prompt=
prompt_limit=14
# A file the command an address names would make.
ran=$work/ran
run_command="touch%20$ran%3b%20exec%20sleep%20600"
says=
long=$(printf '%0100000d' 0)
case $case_name in
  8-bit-screen)  screen=1024x768x8; expect=1
                 says="impossible d'ouvrir une fenêtre : l'écran n'a que 8 bits par pixel" ;;
  16-bit-screen) screen=1024x768x16; expect=window ;;
  reverse)       arguments=(-reverse); expect=2; says="option inconnue « -reverse »" ;;
  qwindowgeometry) arguments=(-qwindowgeometry 10x10+5000+5000); expect=2
                 says="option inconnue « -qwindowgeometry »" ;;
  platform)      arguments=(-platform offscreen); expect=2; says="option inconnue « -platform »" ;;
  style)         arguments=(-style=fusion); expect=2; says="option inconnue « -style=fusion »" ;;
  unknown-option) arguments=(--foo); expect=2; says="option inconnue « --foo »" ;;
  stray-argument) arguments=(extra); expect=2; says="argument en trop « extra »" ;;
  help-then-unknown) arguments=(--help --foo); expect=2; says="option inconnue « --foo »" ;;
  platform-from-environment) environment=(QT_QPA_PLATFORM=xcb); expect=window ;;
  # A runtime directory of its own without a bus in it: not the machine's, which may hold one.
  no-session-bus) unsets=(-u DBUS_SESSION_BUS_ADDRESS); environment=(XDG_RUNTIME_DIR="$runtime"); expect=window ;;
  # D-Bus would start dbus-launch and a bus that outlive the program, writing under HOME.
  autolaunch-bus) environment=(DBUS_SESSION_BUS_ADDRESS=autolaunch:); expect=window
                 command -v dbus-launch >/dev/null || tobrel_skip "dbus-launch is needed (package dbus-x11)" ;;
  # A session bus that takes the connection and then says nothing, or what no bus says, or
  # never stops talking, or asks for a key ring under the home directory: D-Bus would wait
  # for it for ever before any window, or write the key ring.
  silent-session-bus | garbage-session-bus | nul-session-bus | ok-random-session-bus | \
    endianness-session-bus | huge-body-session-bus | short-header-session-bus | long-string-session-bus | \
    lying-signature-session-bus | hello-error-session-bus | talker-session-bus | cookie-session-bus)
                 fake=("${case_name%-session-bus}" "unix:$fake_socket")
                 environment=(DBUS_SESSION_BUS_ADDRESS="unix:path=$fake_socket"); expect=window; prompt=yes
                 says="le bus de session D-Bus ne répond pas" ;;
  tcp-session-bus) silent_tcp=yes; environment=(DBUS_SESSION_BUS_ADDRESS="tcp:host=127.0.0.1,port=@PORT@")
                 expect=window; prompt=yes; says="le bus de session D-Bus ne répond pas" ;;
  # D-Bus would run the command.
  unixexec-session-bus) environment=(DBUS_SESSION_BUS_ADDRESS="unixexec:path=/bin/sh,argv1=-c,argv2=$run_command")
                 expect=window; prompt=yes ;;
  silent-atspi-bus | garbage-atspi-bus | huge-body-atspi-bus | talker-atspi-bus)
                 fake=("${case_name%-atspi-bus}" "unix:$fake_socket"); unsets=(-u DBUS_SESSION_BUS_ADDRESS)
                 environment=(XDG_RUNTIME_DIR="$runtime" AT_SPI_BUS_ADDRESS="unix:path=$fake_socket"); expect=window
                 prompt=yes; says="le bus d'accessibilité (AT_SPI_BUS_ADDRESS) ne répond pas" ;;
  atspi-bus) atspi=running; expect=window ;;
  # The X server's root window names the accessibility bus too (AT_SPI_BUS, which any client
  # of the display may set), and Qt connects to it once the session bus answers.
  unixexec-atspi-on-display) session_bus=yes
                 x_atspi="unixexec:path=/bin/sh,argv1=-c,argv2=$run_command"; expect=window; prompt=yes
                 says="le bus d'accessibilité (AT_SPI_BUS de l'écran X) ne répond pas" ;;
  stopped-atspi-bus) atspi=stopped; expect=window; prompt=yes
                 says="le bus d'accessibilité (AT-SPI) ne répond pas" ;;
  # A session bus that says the accessibility bus is at an address D-Bus would run a command
  # for, start a bus for, or wait at for ever (a TCP listener that never answers).
  unixexec-atspi-address | autolaunch-atspi-address | tcp-atspi-address)
                 case $case_name in
                   unixexec-*) address="unixexec:path=/bin/sh,argv1=-c,argv2=$run_command" ;;
                   autolaunch-*) address=autolaunch: ;;
                   tcp-*) silent_tcp=yes; address="tcp:host=127.0.0.1,port=@PORT@" ;;
                 esac
                 fake=(bus "unix:$fake_socket" "$address")
                 environment=(DBUS_SESSION_BUS_ADDRESS="unix:path=$fake_socket"); expect=window; prompt=yes
                 says="le bus d'accessibilité (AT-SPI) ne répond pas" ;;
  help-to-full-output) arguments=(--help); redirect=("${to_full[@]}"); expect=1
                 says="impossible d'écrire l'aide sur la sortie standard." ;;
  version-to-closed-output) arguments=(--version); redirect=("${closed[@]}"); expect=1
                 says="impossible d'écrire la version sur la sortie standard." ;;
  runtime-dir-is-a-file) : >"$work/file"; environment=(XDG_RUNTIME_DIR="$work/file"); expect=window ;;
  runtime-dir-missing) environment=(XDG_RUNTIME_DIR="$runtime/missing"); expect=window ;;
  # Qt would make a runtime directory of its own in TMPDIR (and say so) unless it is named
  # one: the account's home, when only the user may enter it.
  no-home-no-runtime-dir | home-is-a-file | home-open-to-others)
                 case $case_name in
                   no-home-*) unsets=(-u HOME); home_env=() ;;
                   home-is-a-file) : >"$work/file"; home_env=(HOME="$work/file") ;;
                   home-open-*) chmod 755 "$home" ;;
                 esac
                 expect=window
                 account_home=$(getent passwd "$(id -u)" | cut -d: -f6)
                 private=no
                 for d in "/run/user/$(id -u)" "$account_home"; do
                   [ -d "$d" ] && [ ! -L "$d" ] && [ "$(stat -c %a:%u "$d")" = "700:$(id -u)" ] && private=yes
                 done
                 # Qt must be given some directory of the user's that only they may enter.
                 [ $private = yes ] || tobrel_skip "no private directory of this user to name" ;;
  escaped-argument) arguments=($'\xe9t\xe9\x1b[31m\\'); expect=2
                 says='argument en trop « \xE9t\xE9\x1B[31m\\ »' ;;
  # A direction mark and a soft hyphen, which would reorder or hide part of the line.
  invisible-argument) arguments=($'A\xd8\x9cB\xc2\xadC'); expect=2
                 says='argument en trop « A\xD8\x9CB\xC2\xADC »' ;;
  long-argument) arguments=("$long"); expect=2; says="argument en trop « ${long:0:60}… »" ;;
  *) echo "unknown case $case_name"; exit 1 ;;
esac

tobrel_start_xvfb "$screen" || exit 1

# Every process the program starts inherits this mark, even one that leaves its parent.
mark=$$-$RANDOM$RANDOM
cleanup() {
  local p
  for p in $(left_behind); do kill "$p" 2>/dev/null; done
  [ -n "${stopped_pid:-}" ] && kill -CONT "$stopped_pid" 2>/dev/null
  return 0
}
tobrel_on_exit cleanup
left_behind() {
  grep -lzx "TOBREL_HOSTILE_MARK=$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}

# start_fake MODE WHERE [ARGUMENT]: a fake bus, stopped at the end; FAKE_SAID is its first
# line (on TCP, its port).
start_fake() {
  local said
  exec {said}< <(exec python3 "$here/fake_bus.py" "$@")
  tobrel_track "fake-bus-$1" "$!"
  read -r -t "$TOBREL_SERVER_LIMIT" FAKE_SAID <&"$said" || fail "the fake bus ($1) did not listen"
}
if [ "$silent_tcp" = yes ]; then
  start_fake silent tcp
  environment=("${environment[@]//@PORT@/$FAKE_SAID}")
  fake=("${fake[@]//@PORT@/$FAKE_SAID}")
fi
[ ${#fake[@]} -eq 0 ] || start_fake "${fake[@]}"

[ "$session_bus" = no ] || tobrel_start_session_bus || fail "the session bus did not start"
[ -z "$x_atspi" ] || xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$x_atspi" || fail "could not set AT_SPI_BUS"

if [ "$atspi" != no ]; then
  tobrel_start_atspi_bus || fail "the AT-SPI bus did not start"
  if [ "$atspi" = stopped ]; then
    stopped_pid=$(pgrep -P "$TOBREL_ATSPI_PID" -x dbus-daemon) || fail "no accessibility bus under its launcher"
    kill -STOP "$stopped_pid"
  fi
fi

started=$(date +%s%N)
tobrel_launch env -u XDG_RUNTIME_DIR "${unsets[@]}" "${home_env[@]}" TMPDIR="$tmp" "${environment[@]}" \
  TOBREL_HOSTILE_MARK="$mark" "${redirect[@]}" "$program" "${arguments[@]}"
# What the program wrote, standard output and error together: a refusal is its one line, and
# a start that opens a window writes nothing at all.
err=$TOBREL_PROGRAM_LOG

# wait_window: the window's id, waited for as long as the program runs (up to three rounds
# of tobrel_wait_window): a machine that is busy, or the sanitizers, may take long to show it.
wait_window() {
  local _
  for _ in 1 2 3; do
    tobrel_wait_window "$caption" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
  done
  return 1
}

# For the message of a window that did not open: whether the X server still runs and answers.
x_server_state() {
  local running=no answers=no
  kill -0 "$TOBREL_XVFB_PID" 2>/dev/null && running=yes
  xdotool getdisplaygeometry >/dev/null 2>&1 && answers=yes
  echo "X server $DISPLAY running: $running, answering: $answers"
}

# ended: waits up to 90 s for the program to end by itself; its status is in `status`. A
# window that opens instead gets the key 1, as a pupil would press it, and fails the case
# (the failure says whether the key ended the program).
ended_or_shown() { tobrel_program_ended || tobrel_window_shown "$caption"; }
ended() {
  tobrel_wait_for "the program to end" 90 ended_or_shown || return 1
  if ! tobrel_program_ended; then
    xdotool key --window "$TOBREL_WINDOW_ID" 1 2>/dev/null
    fail "a window opened instead of a refusal"
  fi
  tobrel_program_status
  status=$TOBREL_PROGRAM_STATUS
}

# one_line: what the program printed is one line, valid UTF-8, short, that says `says`.
one_line() {
  [ "$(wc -l <"$err")" = 1 ] || fail "not one line on standard error but: $(head -c 2000 "$err")"
  iconv -f UTF-8 -t UTF-8 "$err" >/dev/null 2>&1 || fail "not valid UTF-8: $(head -c 2000 "$err" | od -c | head)"
  [ "$(wc -c <"$err")" -le 300 ] || fail "a line of $(wc -c <"$err") bytes: $(head -c 300 "$err")…"
  line=$(cat "$err")
  [[ $line == "$name : $says"* ]] || fail "said '$line'"
}

if [ "$expect" = window ]; then
  window=$(wait_window) || fail "no window captioned '$caption' ($(x_server_state)); stderr: $(cat "$err")"
  took=$((($(date +%s%N) - started) / 1000000))
  if [ -n "$prompt" ] && [ "$took" -gt $((prompt_limit * 1000)) ]; then
    fail "the window took $took ms to come, more than ${prompt_limit} s"
  fi
  eval "$(tobrel_outer_geometry "$window")"
  size=${screen%x*}
  [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,${size%x*},$((${size#*x} - 1))" ] ||
    fail "window ${WIDTH}x${HEIGHT} at $X,$Y on a $size screen"
  # Painted: a window Qt cannot paint stays one colour.
  painted() {
    colours=$(import -window root -depth 8 png:- 2>/dev/null | convert png:- -format %k info:)
    [ "${colours:-0}" -ge 3 ]
  }
  tobrel_wait_for "the window to be painted" "$TOBREL_STEP_LIMIT" painted || fail "the screen shows $colours colours"
  # The key 1 starts Tobrel5's first activity: the program is still there once the screen
  # shows it. A drill shows nothing for it: it must still run after a moment.
  before=$(tobrel_settled_screen) || fail "the window is never still"
  xdotool key --window "$window" 1 2>/dev/null
  if [ "$caption" = "Tobrel 5e" ]; then
    tobrel_wait_for "the screen to answer the key 1" "$TOBREL_STEP_LIMIT" eval '[ "$(tobrel_screen_digest)" != "$before" ]' ||
      fail "the key 1 changed nothing on the screen"
  else
    sleep 1
  fi
  tobrel_check_running || fail "ended after the key 1"
  tobrel_wait_window "$caption" >/dev/null || fail "the window went away after the key 1"
  if [ -n "$says" ]; then
    one_line
  elif [ -s "$err" ]; then
    fail "printed: $(cat "$err")"
  fi
  tobrel_stop_program
  status=$TOBREL_PROGRAM_STATUS
  [ "$status" = 143 ] || fail "ended with status $status on SIGTERM"
  outcome="a whole, painted window, still whole after the key 1${says:+, and said '$line'}"
else
  ended || fail "still running after 90 s: $(cat "$err")"
  [ "$status" -lt 128 ] || fail "ended on signal $((status - 128)): $(cat "$err")"
  [ "$status" = "$expect" ] || fail "status $status instead of $expect: $(cat "$err")"
  one_line
  if [ "$expect" = 2 ]; then
    [[ $line == *"$name --help"* ]] || fail "no --help hint in '$line'"
  fi
  outcome="status $status: $line"
fi

left=$(left_behind)
[ -z "$left" ] || fail "left running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
[ ! -e "$ran" ] || fail "the command an address named ran"
written=$(find "$home" "$tmp" "$runtime" -mindepth 1 | head -n 5)
[ -z "$written" ] || fail "wrote $written"
echo "PASS: $name, $case_name: $outcome; nothing written or left running"
