#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# compositor.sh COMPOSITOR MODE SIZE TOBREL5 DRILL [SHOTS]
#   COMPOSITOR  weston (its headless backend) or mutter (GNOME's compositor)
#   MODE        wayland (Qt's Wayland platform) or xwayland (Qt's X11 platform on the
#               compositor's XWayland)
#   SIZE        the compositor's screen, e.g. 1024x768
# Starts Tobrel5 and a drill on the compositor and reads the pixels of its screenshots: each
# window whole on the screen with its bands or its time bar, keys reaching it, the drill
# covering the screen and staying there when something tries to move it. The screenshots
# are kept in SHOTS (default: a temporary directory, removed at the end).
#
# weston's screenshots come from its own screenshooter (weston --debug). mutter runs nested
# in a private Xvfb: its output is then an X window whose pixels are read with import, and
# keys and the mouse reach it as a seat's input. weston's headless backend has no input
# device at all, so there keys and moves are sent through XWayland only, and no click.
set -uo pipefail

compositor=$1 mode=$2 size=$3 tobrel=$4 drill=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
width=${size%x*} height=${size#*x}
check() { python3 "$here/../support/screen_check.py" "$@"; }
TOBREL_FAIL_CONTEXT="$compositor, $mode, $size"

# --- What the test needs: installed when missing and possible, else the test is skipped.
case $compositor in
  weston) needs=(weston) ;;
  mutter) needs=(mutter xvfb dbus) ;;
  *) echo "unknown compositor $compositor" && exit 2 ;;
esac
needs+=(xdotool x11-utils imagemagick python3)
[ "$mode" = xwayland ] && needs+=(xwayland)
[ "$mode" = wayland ] && needs+=(qt6-wayland)
tobrel_install_or_skip "${needs[@]}"

tobrel_run_dir
work=$TOBREL_RUN_DIR
shots=${6:-$work/shots}
mkdir -p "$shots"
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# What the compositor said last, and the states its window manager gave, with a failure; the
# logs then stay beside the screenshots.
log=$work/compositor.log
tobrel_on_fail 'grep -v "\]\[xwm-wm-x11\]" "$log" 2>/dev/null | tail -n 8'
tobrel_on_fail 'grep -E "MAP_REQUEST|_NET_WM_STATE [0-2] |geometry:" "$log" 2>/dev/null | tail -n 8'
tobrel_on_fail 'cp "$work"/*.log "$shots/" 2>/dev/null'
socket=wayland-tobrel
# up WHAT COMMAND...: waits for a part of the compositor; the test is skipped when it does not
# come, as the compositor cannot run here.
up() {
  local what=$1
  shift
  tobrel_wait_for "$what" "$TOBREL_SERVER_LIMIT" "$@" || tobrel_skip "$compositor cannot run here: no $what ($(tail -n 3 "$log" 2>/dev/null))"
}

# --- The compositor.
if [ "$compositor" = weston ]; then
  options=(--backend=headless-backend.so --use-pixman --width="$width" --height="$height" --socket="$socket"
    --debug --idle-time=0 --log="$log")
  # Its window manager's trace goes into the log as well: it tells which state each X11
  # window asked for and got. Its round trips also widen the moment between a window's
  # last change and its mapping, where a state the program dropped is lost.
  [ "$mode" = xwayland ] && options+=(--xwayland --logger-scopes=log,xwm-wm-x11)
  tobrel_start_server weston --group weston "${options[@]}"
  up "weston listening on its socket" test -S "$XDG_RUNTIME_DIR/$socket"
  # The shell draws its panel once it runs.
  up "weston's shell" grep -q "launching '.*weston-desktop-shell'" "$log"
  shoot() {
    local file=$shots/$1.png
    mkdir -p "$work/shooter"
    (cd "$work/shooter" && WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter >/dev/null 2>&1) ||
      fail "weston's screenshooter did not answer"
    mv "$(ls -t "$work"/shooter/*.png | head -n1)" "$file" || fail "no screenshot"
  }
  if [ "$mode" = xwayland ]; then
    up "XWayland of weston" grep -q "xserver listening on display" "$log"
    xdisplay=$(grep -o "xserver listening on display :[0-9]*" "$log" | head -n1 | sed 's/.* //')
  fi
else
  # mutter, nested in a private X server: the host, whose keyboard and mouse are its seat.
  TOBREL_WM= tobrel_start_xvfb "${width}x${height}x24" || tobrel_skip "Xvfb did not start"
  host=$DISPLAY
  options=(--nested --wayland --wayland-display "$socket")
  [ "$mode" = wayland ] && options+=(--no-x11)
  tobrel_start_server mutter --group env DISPLAY="$host" MUTTER_DEBUG_DUMMY_MODE_SPECS="$size" \
    dbus-run-session -- mutter "${options[@]}"
  log=$work/mutter.log
  up "mutter listening on its socket" test -S "$XDG_RUNTIME_DIR/$socket"
  mutter_window() { DISPLAY=$host xwininfo -root -children 2>/dev/null | awk '$2 == "\"mutter\":" { print $1; exit }'; }
  has_mutter_window() { [ -n "$(mutter_window)" ]; }
  up "output window of mutter" has_mutter_window
  output=$(mutter_window)
  shoot() { DISPLAY=$host import -window "$output" "$shots/$1.png" 2>/dev/null || fail "no screenshot"; }
  # Input as a seat of the compositor: the host server's keyboard and mouse, whose events
  # it takes in the order they come.
  host_do() { DISPLAY=$host xdotool "$@"; }
  # click X Y: a click of the seat's mouse, then the screen once it has changed and is still.
  click() {
    shoot before-click
    host_do mousemove --window "$output" "$1" "$2" click 1
    settle "$shots/before-click.png"
    rm -f "$shots/before-click.png"
  }
  # The first button press that nested mutter gets from its host never reaches a client: it
  # goes to the empty desktop.
  host_do mousemove --window "$output" "$((width / 2))" "$((height / 2))" click 1
  if [ "$mode" = xwayland ]; then
    up "XWayland of mutter" grep -q "Using public X11 display" "$log"
    xdisplay=$(grep -o "Using public X11 display :[0-9]*" "$log" | head -n1 | sed 's/.* //')
    # Its clients are let in by a cookie that mutter writes for them.
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
    export XAUTHORITY
  fi
fi

if [ "$mode" = xwayland ]; then
  # XWayland may end with its last client and start again with the next one; a client that
  # stays connected keeps one server for the whole test.
  tobrel_start_server xwayland-client --group env DISPLAY="$xdisplay" sh -c 'exec xprop -root -spy >/dev/null'
  # weston starts its XWayland at the first client, which waits for it without a limit.
  x_up() { DISPLAY=$xdisplay timeout 20 xprop -root >/dev/null 2>&1; }
  up "XWayland answering on $xdisplay" x_up
fi
if [ "$mode" = wayland ]; then
  run_env=(env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland)
else
  run_env=(env -u WAYLAND_DISPLAY DISPLAY="$xdisplay" QT_QPA_PLATFORM=xcb)
  x_window() { DISPLAY=$xdisplay xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
  has_x_window() { [ -n "$(x_window "$1")" ]; }
fi

# start PROGRAM NAME CHECK: starts it and waits until the screen shows its window as CHECK
# of screen_check.py expects it (up to 60 s on a busy machine), then until it is still.
shows() { shoot start && check "$1" "$shots/start.png" >/dev/null; }
start() {
  tobrel_launch "${run_env[@]}" "$1"
  if [ "$mode" = xwayland ]; then
    tobrel_wait_for "a window named '$2' on XWayland" "$TOBREL_WINDOW_LIMIT" has_x_window "$2" ||
      fail "$2 did not open its window"
    window=$(x_window "$2")
  fi
  # What it shows is checked by the caller, with the details of what is wrong: here only the
  # program's end fails.
  tobrel_wait_for "$2 on the screen as '$3' expects it" 60 shows "$3" || tobrel_check_running ||
    fail "$2 ended before it showed"
  rm -f "$shots/start.png"
  settle
}
stop() { tobrel_stop_program; }
# settle [REFERENCE]: lets the compositor and the program finish what they were doing: the
# screen is shot until it differs from the REFERENCE shot, when one is given, then until two
# shots in a row are the same. A running time bar may keep the screen changing: the second
# wait then ends at its limit, and what follows checks the screen itself.
shot_differs() { shoot settle-b && ! cmp -s "$1" "$shots/settle-b.png"; }
shots_same() {
  shoot settle-b
  cmp -s "$shots/settle-a.png" "$shots/settle-b.png" && return 0
  mv "$shots/settle-b.png" "$shots/settle-a.png"
  return 1
}
settle() {
  if [ -n "${1:-}" ]; then
    # One that does not change is told by the caller's checks, with what they expected.
    if tobrel_wait_for "the screen to change" "$TOBREL_STEP_LIMIT" shot_differs "$1" 2>/dev/null; then
      mv "$shots/settle-b.png" "$shots/settle-a.png"
    else
      tobrel_check_running || fail "while waiting for the screen to change"
      shoot settle-a
    fi
  else
    shoot settle-a
  fi
  tobrel_wait_for "the screen to be still" 10 shots_same 2>/dev/null || tobrel_check_running || fail "while the screen settled"
  rm -f "$shots"/settle-*.png
}
# key KEY: a key press and release reaching the program.
key() {
  shoot before-key
  if [ "$compositor" = mutter ]; then
    host_do windowfocus --sync "$output" key "$1"
  elif [ "$mode" = xwayland ]; then
    DISPLAY=$xdisplay xdotool key --window "$window" "$1"
  else
    return 1
  fi
  settle "$shots/before-key.png"
  rm -f "$shots/before-key.png"
}
# still: what nothing should change (a move by another program, a drag), given the time it
# would take, then the screen once it is still. Nothing shows that the compositor has refused
# a move, hence the pause.
still() {
  sleep 1
  settle
}
input=yes
[ "$compositor" = weston ] && [ "$mode" = wayland ] && input=no

# --- Tobrel5: the menu whole on the screen; a digit starts the activity, its time bar shows.
start "$tobrel" "Tobrel 5e" tobrel
shoot tobrel-menu
check tobrel "$shots/tobrel-menu.png" || fail "Tobrel5's menu"
if [ "$input" = yes ]; then
  key 1
  shoot tobrel-activite
  check activity "$shots/tobrel-activite.png" || fail "Tobrel5's first activity after the key 1"
  check differ "$shots/tobrel-menu.png" "$shots/tobrel-activite.png" >/dev/null || fail "the key 1 changed nothing"
fi
stop

# --- Tobrel5's size panel, with the mouse (weston's headless backend has no pointer): 80 %
# is an ordinary window of that size, whole on the screen; 100 % fills the screen again; the
# 16/9 shape, taller or lower than the screen, and back to the screen's shape.
if [ "$compositor" = mutter ]; then
  # choose NAME DX DY SHARE: the size panel's choice at DX,DY from its corner, and then the
  # window whole on the screen, its frame SHARE of the screen's width.
  choose() {
    shoot taille-avant
    local corner x y
    corner=$(check panel "$shots/taille-avant.png") || fail "the size panel before $1: $corner"
    read -r x y <<<"$corner"
    click "$((x + $2))" "$((y + $3))"
    shoot "taille-$1"
    check tobrel "$shots/taille-$1.png" "$4" || fail "Tobrel5 after the choice $1 of the size panel"
  }
  start "$tobrel" "Tobrel 5e" tobrel
  # The pointer rests where it changes nothing: in the bottom band.
  host_do mousemove --window "$output" 2 "$((height - 2))"
  settle
  shoot taille-menu
  link=$(check options "$shots/taille-menu.png") || fail "the link to the size panel: $link"
  read -r link_x link_y <<<"$link"
  click "$link_x" "$link_y"
  choose 80 118 11 0.8
  choose 100 55 11 1
  choose 16-9 113 51 1
  choose ecran 173 51 1
  rm -f "$shots/taille-avant.png"
  stop
fi

# --- A drill: the example covers the screen; C shows a question; nothing moves it; a click
# on its start text starts the timed run, whose time bar is whole on the screen.
start "$drill" "Pivra" drill
shoot drill-exemple
where=$(check drill "$shots/drill-exemple.png") || fail "the drill's example: $where"
if [ "$input" = yes ]; then
  read -r click_x click_y <<<"$where"
  if [ "$mode" = xwayland ]; then
    DISPLAY=$xdisplay xdotool windowmove "$window" 200 150
    still
    shoot drill-deplace
    check cover "$shots/drill-deplace.png" >/dev/null || fail "the drill was moved by another program"
  fi
  if [ "$compositor" = mutter ]; then
    # A window is dragged by its title bar or, anywhere, with the Super key held down.
    host_do mousemove --window "$output" "$((width / 2))" 4 mousedown 1 mousemove --window "$output" \
      "$((width / 2 + 150))" 200 mouseup 1
    host_do keydown super mousemove --window "$output" "$((width / 2))" "$((height / 2))" mousedown 1 \
      mousemove --window "$output" "$((width / 2 + 150))" "$((height / 2 + 120))" mouseup 1 keyup super
    still
    shoot drill-tire
    check cover "$shots/drill-tire.png" >/dev/null || fail "the drill was dragged away"
  fi
  key c
  shoot drill-question
  check cover "$shots/drill-question.png" >/dev/null || fail "the drill's question"
  check differ "$shots/drill-exemple.png" "$shots/drill-question.png" >/dev/null || fail "the key C changed nothing"
fi
# weston's headless backend has no pointer, and its XWayland cannot take one from XTEST.
if [ "$compositor" = mutter ]; then
  stop
  start "$drill" "Pivra" drill
  click "$click_x" "$click_y"
  shoot drill-barre
  check drillbar "$shots/drill-barre.png" || fail "the drill's timed run"
fi
stop
echo "ok: $compositor, $mode, $size"
