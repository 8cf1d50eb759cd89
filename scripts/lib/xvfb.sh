# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests and the screenshots: a private X server for the real
# programs, and waits that end on what they wait for. Sourced, not run.
#
# Every wait ends as soon as what it waits for is there, and at once, naming the cause, when
# the program, the X server, the window manager or a bus has died. Its limit, in seconds of
# wall time, is only a safety net, generous enough for the sanitizer build on two cores
# loaded by other work; all the waits of a test end before its CTest timeout (below).
#
#   tobrel_need_x_tools            exits 77 (skipped) unless Xvfb, xdotool and import are there
#   tobrel_skip MESSAGE            ends the test as skipped (77), saying why
#   tobrel_install_or_skip PACKAGE...
#                                  installs the missing Debian packages, or skips the test
#                                  when they cannot be had
#   tobrel_start_xvfb [WxHxD]      a private X server (-displayfd) that a client has reached,
#                                  another number tried when it does not answer; exports
#                                  DISPLAY; with TOBREL_WM set also starts that desktop:
#                                  openbox alone, openbox+lxpanel (LXDE's, its panel at the
#                                  bottom) or xfwm4+xfce4-panel (Xfce's, its panel at the top)
#   tobrel_start_openbox           openbox on DISPLAY, waited until it manages the screen
#   tobrel_start_desktop DESKTOP   one of those desktops on DISPLAY, each part waited for: the
#                                  window manager until it manages the screen, a panel until
#                                  the work area leaves its rows out
#   tobrel_work_area               X Y WIDTH HEIGHT of the room the panels leave
#   tobrel_filled_place KIND       X=… Y=… WIDTH=… HEIGHT=… where a window that fills the
#                                  screen stands, frame included: Tobrel5's (KIND tobrel),
#                                  maximised in the work area, or a drill's, full screen; on a
#                                  bare server both the screen's width and one row less
#   tobrel_start_session_bus       a private session bus, answering (DBUS_SESSION_BUS_ADDRESS)
#   tobrel_start_server ROLE [--group] COMMAND...
#                                  another server of the test (a compositor, a web server),
#                                  in the background, its output in $TOBREL_RUN_DIR/ROLE.log,
#                                  watched by every wait and stopped at the end (with its
#                                  children, in its own process group, with --group)
#   tobrel_stop_server ROLE        stops it before the end, and waits for it
#   tobrel_start_atspi_bus         the session bus if there is none of ours, then the AT-SPI
#                                  bus and its registry, answering: Qt's bridge waits for them
#                                  synchronously when the program starts with them missing
#   tobrel_launch COMMAND...       starts a program in the background, its pid in `pid`, its
#                                  output in the file $TOBREL_PROGRAM_LOG
#   tobrel_wait_window NAME [S]    prints the id of the first visible window named exactly NAME
#   tobrel_wait_for WHAT S CMD...  runs CMD until it succeeds; false after S seconds or when
#                                  something died, saying which (WHAT names what was awaited)
#   tobrel_first_line FILE [S]     prints the first line a server writes into FILE, once there
#   tobrel_check_running           false, saying which, when the program or a server died
#   tobrel_expect_end MESSAGE [S]  waits for the program to end by itself with status 0
#   tobrel_stop_program            ends the program (SIGTERM) if it still runs; its status in
#                                  TOBREL_PROGRAM_STATUS
#   fail MESSAGE                   ends the test as failed: the message, then the program's
#                                  exit status or what it is doing, its last lines of output,
#                                  and which server died (TOBREL_FAIL_CONTEXT, when set, is
#                                  put after "FAIL")
#   tobrel_on_fail COMMAND         adds COMMAND to what a failure prints or keeps
#   tobrel_on_exit COMMAND         adds COMMAND to what runs when the test ends, the last added
#                                  first; no driver sets an EXIT trap of its own, which would
#                                  replace the harness's
#   tobrel_outer_geometry WINDOW   X=… Y=… WIDTH=… HEIGHT=… of a window with its frame
#   tobrel_deadline S              prints the wall-clock second S seconds from now
#   tobrel_settled_screen [PREV]   prints a checksum of the whole screen once it stops
#                                  changing (and differs from PREV, when given)
#
# Limits (seconds, environment): TOBREL_SERVER_LIMIT for each server to answer (30),
# TOBREL_WINDOW_LIMIT for a window to show (90), TOBREL_END_LIMIT for a program to end (30),
# TOBREL_STEP_LIMIT for the screen to answer a key in a test (20).
# TOBREL_LAUNCH_WRAPPER, when set, is put before the program (e.g. "strace -f -o /tmp/t").
# TOBREL_KEEP_LOGS=DIR copies the logs of the servers and programs there at the end.

# TOBREL_TEST_LIMIT (set by CTest a little below the test's timeout) bounds all the waits of
# a test together: a wait never goes past it, so that the test says what it was waiting for
# before CTest would stop it.
if [ -n "${TOBREL_TEST_LIMIT:-}" ] && [ -z "${TOBREL_TEST_DEADLINE:-}" ]; then
  TOBREL_TEST_DEADLINE=$(($(date +%s) + TOBREL_TEST_LIMIT))
  export TOBREL_TEST_DEADLINE
fi
TOBREL_SERVER_LIMIT=${TOBREL_SERVER_LIMIT:-30}
TOBREL_WINDOW_LIMIT=${TOBREL_WINDOW_LIMIT:-90}
TOBREL_END_LIMIT=${TOBREL_END_LIMIT:-30}
TOBREL_STEP_LIMIT=${TOBREL_STEP_LIMIT:-20}

# Exits with 77 (a skipped test) unless Xvfb, xdotool and imagemagick's import are there.
tobrel_need_x_tools() {
  local tool
  for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is needed (packages xvfb, xdotool, imagemagick)"
      exit 77
    fi
  done
}

tobrel_skip() {
  echo "$*"
  exit 77
}

# tobrel_install_or_skip PACKAGE...: the Debian packages a test runs with, installed when
# missing (scripts/lib/setup.sh), or the test skipped when they cannot be.
tobrel_install_or_skip() {
  # shellcheck source=setup.sh
  declare -F tobrel_install_packages >/dev/null || source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
  [ -z "$(tobrel_missing_packages "$@")" ] && return 0
  tobrel_install_packages "$@" >/dev/null 2>&1 ||
    tobrel_skip "these Debian packages are needed and could not be installed: $(tobrel_missing_packages "$@" | tr '\n' ' ')"
}

tobrel_deadline() {
  local deadline=$(($(date +%s) + $1))
  if [ -n "${TOBREL_TEST_DEADLINE:-}" ] && [ "$TOBREL_TEST_DEADLINE" -lt "$deadline" ]; then
    deadline=$TOBREL_TEST_DEADLINE
  fi
  echo "$deadline"
}
tobrel_now() { date +%s; }

# A folder for this test's logs, removed when it ends.
tobrel_run_dir() {
  if [ -z "${TOBREL_RUN_DIR:-}" ] || [ ! -d "$TOBREL_RUN_DIR" ]; then
    TOBREL_RUN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tobrel-e2e.XXXXXX")
    TOBREL_RUN_DIR_SHELL=$BASHPID
    tobrel_install_trap
  fi
}

# The processes this test started, as "ROLE PID START SHELL GROUP" lines (START: the kernel's
# start time of the process, so that a pid reused by another process after ours ended is never
# taken for it, nor killed; SHELL: the shell or subshell that started it, and stops it at its
# end; GROUP: "group" when the process leads a process group of its own, stopped whole, or -).
TOBREL_PROCESSES=${TOBREL_PROCESSES:-}
tobrel_start_time() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  read -r -a fields <<<"${stat##*) }"
  # A zombie has ended: only its status is left to collect.
  [ "${fields[0]}" != Z ] || return 1
  echo "${fields[19]}"
}
# tobrel_alive PID START: true while that very process runs.
tobrel_alive() {
  [ -n "${1:-}" ] || return 1
  [ "$(tobrel_start_time "$1")" = "${2:-}" ]
}
tobrel_track() {
  local start
  start=$(tobrel_start_time "$2") || start=gone
  TOBREL_PROCESSES+="$1 $2 $start $BASHPID ${3:--}"$'\n'
  tobrel_own_trap
}
# tobrel_kill PID START [group]: stops that process, or its whole group, if it is still the one
# started. A process may end between the look and the kill; under `set -e` a failed kill as
# the last command of a list would end the script with status 1 after a success.
tobrel_kill() {
  tobrel_alive "$1" "$2" || return 0
  if [ "${3:-}" = group ]; then kill -- "-$1" 2>/dev/null || kill "$1" 2>/dev/null || true
  else kill "$1" 2>/dev/null || true; fi
}
# tobrel_retire ROLE: a server replaced by a new one of the same role is no longer watched
# (the script may have stopped it itself); it is still stopped at the end if it runs.
tobrel_retire() {
  TOBREL_PROCESSES=$(sed "s/^$1 /retired /" <<<"$TOBREL_PROCESSES")
  [ -z "$TOBREL_PROCESSES" ] || TOBREL_PROCESSES+=$'\n'
}
tobrel_untrack() {
  TOBREL_PROCESSES=$(grep -v "^$1 " <<<"$TOBREL_PROCESSES" || true)
  [ -z "$TOBREL_PROCESSES" ] || TOBREL_PROCESSES+=$'\n'
}
# tobrel_kill_tracked ROLE: stops the process of that role, if it is still the one started.
tobrel_kill_tracked() {
  local role p start owner group
  while read -r role p start owner group; do
    [ "$role" = "$1" ] || continue
    tobrel_kill "$p" "$start" "$group"
  done <<<"$TOBREL_PROCESSES"
  tobrel_untrack "$1"
}

# What the test ends with: its own steps, the program, then the servers in the reverse order
# of their start. A subshell that adds steps, launches a program or starts servers (and so sets
# its own trap) ends only those, at its own end; its parent's are left to the parent.
TOBREL_EXIT_COMMANDS=${TOBREL_EXIT_COMMANDS:-}
tobrel_on_exit() {
  [ "${TOBREL_EXIT_SHELL:-}" = "$BASHPID" ] || TOBREL_EXIT_COMMANDS=
  TOBREL_EXIT_COMMANDS+="$1"$'\n'
  TOBREL_EXIT_SHELL=$BASHPID
  tobrel_own_trap
}
tobrel_install_trap() {
  trap 'tobrel_cleanup' EXIT
  TOBREL_TRAP_SHELL=$BASHPID
}
tobrel_own_trap() { [ "${TOBREL_TRAP_SHELL:-}" = "$BASHPID" ] || tobrel_install_trap; }
tobrel_cleanup() {
  local status=$? role p start owner group commands command
  # Run once, the last added first: what was set up last may use what came before it (a
  # session's logs in the folder made for it), so it is taken down first. One that fails
  # does not keep the others from running.
  if [ -n "${TOBREL_EXIT_COMMANDS:-}" ] && [ "${TOBREL_EXIT_SHELL:-}" = "$BASHPID" ]; then
    commands=$TOBREL_EXIT_COMMANDS
    TOBREL_EXIT_COMMANDS=
    while IFS= read -r command; do
      [ -n "$command" ] && { eval "$command" || true; }
    done < <(tac <<<"$commands")
  fi
  if [ -n "${pid:-}" ] && [ "${TOBREL_PROGRAM_SHELL:-}" = "$BASHPID" ]; then
    tobrel_kill "$pid" "${TOBREL_PROGRAM_START:-}"
  fi
  while read -r role p start owner group; do
    [ -n "$role" ] && [ "$owner" = "$BASHPID" ] || continue
    tobrel_kill "$p" "$start" "$group"
  done < <(tac <<<"$TOBREL_PROCESSES")
  TOBREL_PROCESSES=
  if [ -n "${TOBREL_RUN_DIR:-}" ] && [ -d "$TOBREL_RUN_DIR" ] && [ "${TOBREL_RUN_DIR_SHELL:-}" = "$BASHPID" ]; then
    tobrel_end_desktop_helpers "$TOBREL_RUN_DIR/home"
    [ -n "${TOBREL_KEEP_LOGS:-}" ] && mkdir -p "$TOBREL_KEEP_LOGS" && cp -r "$TOBREL_RUN_DIR" "$TOBREL_KEEP_LOGS"/
    rm -rf "$TOBREL_RUN_DIR"
  fi
  return "$status"
}

# tobrel_end_desktop_helpers HOME: what a desktop's panel and bus started on their own and
# left running (lxpanel's menu cache daemon, Xfce's settings daemon, which write into their
# home as they end) is known by the home the test gave them alone; each is ended, and waited
# for, before that home is removed.
tobrel_end_desktop_helpers() {
  [ -d "$1" ] || return 0
  local p pids=() starts=() i deadline
  for p in /proc/[0-9]*; do
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "HOME=$1" || continue
    pids+=("${p#/proc/}")
    starts+=("$(tobrel_start_time "${p#/proc/}")")
  done
  for i in "${!pids[@]}"; do tobrel_kill "${pids[i]}" "${starts[i]}"; done
  deadline=$(($(tobrel_now) + 5))
  for i in "${!pids[@]}"; do
    while tobrel_alive "${pids[i]}" "${starts[i]}" && [ "$(tobrel_now)" -lt "$deadline" ]; do sleep 0.1; done
    tobrel_alive "${pids[i]}" "${starts[i]}" && kill -KILL "${pids[i]}" 2>/dev/null
  done
  return 0
}

# tobrel_last_lines FILE [N]: the end of a log, indented, or a word saying it is empty. Xvfb's
# lines about the display numbers it found taken are left out.
tobrel_last_lines() {
  if [ -s "$1" ]; then
    grep -v '^_XSERVTrans' "$1" | tail -n "${2:-25}" | sed 's/^/    | /'
  else
    echo "    (nothing printed)"
  fi
}

# tobrel_check_servers: false, saying which on standard error, when a server of this test died.
tobrel_check_servers() {
  local role p start owner group ok=0 name
  while read -r role p start owner group; do
    [ -n "$role" ] && [ "$role" != retired ] || continue
    tobrel_alive "$p" "$start" && continue
    case $role in
      xvfb) name="the X server (Xvfb ${DISPLAY:-}, pid $p)" ;;
      wm) name="the window manager (${TOBREL_WM_NAME:-openbox}, pid $p)" ;;
      panel) name="the desktop's panel (${TOBREL_PANEL_NAME:-}, pid $p)" ;;
      bus) name="the private session bus (dbus-daemon, pid $p)" ;;
      atspi) name="the AT-SPI bus launcher (pid $p)" ;;
      *) name="$role (pid $p)" ;;
    esac
    echo "$name has died; its last lines:" >&2
    tobrel_last_lines "$TOBREL_RUN_DIR/$role.log" 10 >&2
    ok=1
  done <<<"$TOBREL_PROCESSES"
  return "$ok"
}

# tobrel_check_running: false, saying which on standard error, when the program launched last
# has ended (unless the test has stopped it or seen its end, and so has its status) or a server
# of this test died.
tobrel_check_running() {
  local ok=0
  if [ -n "${pid:-}" ] && [ -n "${TOBREL_PROGRAM_START:-}" ] && [ -z "${TOBREL_PROGRAM_STATUS:-}" ] &&
    ! tobrel_alive "$pid" "$TOBREL_PROGRAM_START"; then
    echo "the program $TOBREL_PROGRAM_NAME (pid $pid) has ended" >&2
    ok=1
  fi
  tobrel_check_servers || ok=1
  return "$ok"
}

# tobrel_wait_for WHAT LIMIT COMMAND...: runs COMMAND every tenth of a second until it
# succeeds (true), for at most LIMIT seconds; false at once when the program or a server died.
tobrel_wait_for() {
  local what=$1 limit=$2 deadline
  deadline=$(tobrel_deadline "$limit")
  shift 2
  while :; do
    "$@" && return 0
    # What ended may have ended just after the look, as awaited: looked at once more.
    if ! tobrel_check_running 2>/dev/null; then
      "$@" && return 0
      tobrel_check_running
      echo "(while waiting for $what)" >&2
      return 1
    fi
    if [ "$(tobrel_now)" -ge "$deadline" ]; then
      if [ -n "${TOBREL_TEST_DEADLINE:-}" ] && [ "$deadline" -ge "$TOBREL_TEST_DEADLINE" ]; then
        echo "still no $what when the test's own limit of ${TOBREL_TEST_LIMIT:-?} s ran out" >&2
      else
        echo "still no $what after $limit s" >&2
      fi
      return 1
    fi
    # What is awaited says nothing when it comes: it is looked at again ten times a second.
    sleep 0.1
  done
}

# tobrel_xvfb_answers: a client can connect to DISPLAY and read its screen.
tobrel_xvfb_answers() {
  if command -v xdpyinfo >/dev/null; then
    timeout "$TOBREL_SERVER_LIMIT" xdpyinfo >/dev/null 2>&1
  else
    timeout "$TOBREL_SERVER_LIMIT" xdotool getdisplaygeometry >/dev/null 2>&1
  fi
}

# Starts Xvfb on a free display, 1024 x 768 by default, and exports DISPLAY. The display is
# taken only once a client has connected to it: when Xvfb fails or does not answer, it is
# stopped and another server is started, on another number. Stops it when the test ends.
# -noreset: a client that connects and leaves (the check, setxkbmap, xprop) does not make
# the server reset itself under the next client.
tobrel_start_xvfb() {
  local size=${1:-1024x768x24} attempt fifo number deadline log left
  tobrel_run_dir
  tobrel_retire xvfb
  tobrel_retire wm
  tobrel_retire panel
  deadline=$(tobrel_deadline "$TOBREL_SERVER_LIMIT")
  for attempt in 1 2 3; do
    log="$TOBREL_RUN_DIR/xvfb.log"
    fifo="$TOBREL_RUN_DIR/displayfd"
    rm -f "$fifo"
    mkfifo "$fifo"
    # The number comes through a pipe: reading it ends when Xvfb writes it, or at once when
    # Xvfb ends without writing it.
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fifo" >"$log" 2>&1 &
    TOBREL_XVFB_PID=$!
    tobrel_track xvfb "$TOBREL_XVFB_PID"
    number=
    left=$((deadline - $(tobrel_now)))
    read -r -t "$((left > 1 ? left : 1))" number <"$fifo" || true
    rm -f "$fifo"
    if [ -n "$number" ]; then
      export DISPLAY=":$number"
      if tobrel_xvfb_answers; then
        unset QT_QPA_PLATFORM WAYLAND_DISPLAY
        [ -n "${TOBREL_WM:-}" ] && { tobrel_start_desktop "$TOBREL_WM" || return 1; }
        return 0
      fi
      # Kept until the test ends, so that the next server cannot take the same number.
      echo "Xvfb on $DISPLAY (attempt $attempt) does not answer a client; another display is tried" >&2
      tobrel_retire xvfb
      mv "$log" "$TOBREL_RUN_DIR/xvfb-$attempt.log"
    else
      echo "Xvfb (attempt $attempt) gave no display number; its last lines:" >&2
      tobrel_last_lines "$log" 10 >&2
      tobrel_kill_tracked xvfb
    fi
    [ "$(tobrel_now)" -lt "$deadline" ] || break
  done
  echo "Xvfb did not start: no display answered within $TOBREL_SERVER_LIMIT s" >&2
  return 1
}

# tobrel_wm_manages: the window manager has announced itself on the root window and its
# check window exists.
tobrel_wm_manages() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME >/dev/null 2>&1
}

# With TOBREL_WM=openbox the programs run under a real window manager, which frames their
# windows. Waits until it manages the screen, or starts it again once when it died first;
# stops it when the test ends.
tobrel_start_openbox() {
  if ! command -v openbox >/dev/null; then
    echo "openbox is needed (package openbox)"
    exit 77
  fi
  tobrel_run_dir
  tobrel_retire wm
  local attempt
  for attempt in 1 2; do
    openbox --sm-disable >"$TOBREL_RUN_DIR/wm.log" 2>&1 &
    TOBREL_WM_PID=$!
    tobrel_track wm "$TOBREL_WM_PID"
    tobrel_wait_for "openbox to manage the screen" "$TOBREL_SERVER_LIMIT" tobrel_wm_manages && return 0
    # The X server itself gone: nothing to start again.
    tobrel_alive "$TOBREL_XVFB_PID" "$(grep '^xvfb ' <<<"$TOBREL_PROCESSES" | cut -d' ' -f3)" || break
    tobrel_kill_tracked wm
  done
  echo "openbox did not start" >&2
  return 1
}

# The desktops schools install, as a pupil's session starts them: a window manager and its
# panel, each with what a fresh session gives it (a session bus, a home of its own where it
# keeps its settings: the test's private one), and waited for until it is really up.
tobrel_start_desktop() {
  local wm panel
  case $1 in
    openbox) tobrel_start_openbox; return ;;
    openbox+lxpanel) wm=openbox panel=lxpanel ;;
    xfwm4+xfce4-panel) wm=xfwm4 panel=xfce4-panel ;;
    *) echo "unknown desktop '$1' (TOBREL_WM): openbox, openbox+lxpanel or xfwm4+xfce4-panel" >&2; return 1 ;;
  esac
  tobrel_install_or_skip "$wm" "$panel"
  tobrel_run_dir
  local home=$TOBREL_RUN_DIR/home
  mkdir -p -m 700 "$home" "$home/.config" "$home/.cache" "$home/.local/share"
  # The panel's settings daemon (xfconfd) is started by the bus, and keeps what it writes in
  # the home the bus has.
  local session=(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
    XDG_DATA_HOME="$home/.local/share")
  if [ -z "${TOBREL_BUS_PID:-}" ]; then
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
      tobrel_start_session_bus || return 1
  fi
  if [ "$wm" = openbox ]; then
    tobrel_start_openbox || return 1
  else
    TOBREL_WM_NAME=$wm
    tobrel_retire wm
    tobrel_start_server wm env "${session[@]}" "$wm"
    TOBREL_WM_PID=$TOBREL_SERVER_PID
    tobrel_wait_for "$wm to manage the screen" "$TOBREL_SERVER_LIMIT" tobrel_wm_manages || return 1
  fi
  TOBREL_PANEL_NAME=$panel
  tobrel_start_server panel env "${session[@]}" "$panel"
  TOBREL_PANEL_PID=$TOBREL_SERVER_PID
  TOBREL_PANEL_START=$(tobrel_start_time "$TOBREL_PANEL_PID")
  TOBREL_PANEL_SESSION="${session[*]}"
  tobrel_on_exit tobrel_stop_panel
  tobrel_wait_for "$panel to take its rows of the screen" "$TOBREL_SERVER_LIMIT" tobrel_panel_strut
}
# The panel is ended first, while its bus and its X server are still there, the way its own
# session would end it: xfce4-panel, sent only SIGTERM, may hang for good in its handler and
# outlive the test. One that does not end within a few seconds is killed.
tobrel_stop_panel() {
  local pid=${TOBREL_PANEL_PID:-} start=${TOBREL_PANEL_START:-} deadline
  tobrel_alive "$pid" "$start" || return 0
  tobrel_retire panel
  # shellcheck disable=SC2086
  [ "$TOBREL_PANEL_NAME" = xfce4-panel ] && timeout 5 env $TOBREL_PANEL_SESSION xfce4-panel --quit >/dev/null 2>&1
  tobrel_kill "$pid" "$start"
  deadline=$(($(tobrel_now) + 5))
  while tobrel_alive "$pid" "$start" && [ "$(tobrel_now)" -lt "$deadline" ]; do sleep 0.1; done
  tobrel_alive "$pid" "$start" && kill -KILL "$pid" 2>/dev/null
  return 0
}

# tobrel_work_area: X Y WIDTH HEIGHT of the room the panels leave on the first desktop, as the
# window manager says; nothing when it says none.
tobrel_work_area() {
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p' | tr -d ',' | cut -d' ' -f1-4
}
# tobrel_panel_strut: the work area is smaller than the screen.
tobrel_panel_strut() {
  local area screen
  area=$(tobrel_work_area)
  screen=$(xdotool getdisplaygeometry 2>/dev/null)
  [ -n "$area" ] && [ -n "$screen" ] && [ "$area" != "0 0 $screen" ]
}

# tobrel_filled_place tobrel|drill: where a window that fills the screen stands, frame
# included, for `eval`.
tobrel_filled_place() {
  local screen_width screen_height x y w h
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  if [ -z "${TOBREL_WM:-}" ]; then
    echo "X=0 Y=0 WIDTH=$screen_width HEIGHT=$((screen_height - 1))"
  elif [ "$1" = tobrel ]; then
    read -r x y w h < <(tobrel_work_area)
    echo "X=$x Y=$y WIDTH=$w HEIGHT=$h"
  else
    echo "X=0 Y=0 WIDTH=$screen_width HEIGHT=$screen_height"
  fi
}

# tobrel_start_server ROLE [--group] COMMAND...: starts COMMAND in the background as a server of
# this test, its standard output and error in $TOBREL_RUN_DIR/ROLE.log, its pid in
# TOBREL_SERVER_PID. Every wait then fails at once, naming it, when it dies; it is stopped when
# the test ends. With --group it leads a process group of its own (setsid), and the whole group
# is stopped: for a server that starts others (a compositor and its XWayland, dbus-run-session).
tobrel_start_server() {
  local role=$1 group=
  shift
  [ "${1:-}" = --group ] && { group=group; shift; }
  tobrel_run_dir
  tobrel_retire "$role"
  if [ -n "$group" ]; then
    setsid "$@" </dev/null >"$TOBREL_RUN_DIR/$role.log" 2>&1 &
  else
    "$@" </dev/null >"$TOBREL_RUN_DIR/$role.log" 2>&1 &
  fi
  TOBREL_SERVER_PID=$!
  tobrel_track "$role" "$TOBREL_SERVER_PID" "$group"
}

# tobrel_stop_server ROLE: stops the server of that role, and waits until it has ended.
tobrel_stop_server() {
  local role p start owner group
  read -r role p start owner group < <(grep "^$1 " <<<"$TOBREL_PROCESSES" | tail -n 1)
  # Retired first, so that the wait does not take its end for a death.
  tobrel_retire "$1"
  [ -n "${p:-}" ] || return 0
  tobrel_kill "$p" "$start" "$group"
  tobrel_wait_for "$1 to end" "$TOBREL_END_LIMIT" eval '! tobrel_alive "$p" "$start"'
}

# tobrel_first_line FILE [LIMIT]: prints the first line written into FILE (a server's port or
# address), once it is there; false, saying why, when it does not come.
tobrel_line_written() { TOBREL_LINE=$(head -n 1 "$1" 2>/dev/null) && [ -n "$TOBREL_LINE" ]; }
tobrel_first_line() {
  tobrel_wait_for "a first line in $(basename "$1")" "${2:-$TOBREL_SERVER_LIMIT}" tobrel_line_written "$1" || return 1
  echo "$TOBREL_LINE"
}

# A private session bus for this test alone (no program falls back on starting one through
# the X server), answering before anything uses it. Exports DBUS_SESSION_BUS_ADDRESS.
tobrel_start_session_bus() {
  if ! command -v dbus-daemon >/dev/null || ! command -v dbus-send >/dev/null; then
    echo "dbus-daemon and dbus-send are needed (package dbus)"
    exit 77
  fi
  tobrel_run_dir
  local address="" bus_pid="" attempt
  for attempt in 1 2; do
    rm -f "$TOBREL_RUN_DIR/bus.fifo"
    mkfifo "$TOBREL_RUN_DIR/bus.fifo"
    # --nofork: the daemon stays this test's child; its address comes through the pipe as
    # soon as it listens.
    dbus-daemon --session --nofork --nosyslog --print-address=3 \
      3>"$TOBREL_RUN_DIR/bus.fifo" >"$TOBREL_RUN_DIR/bus.log" 2>&1 &
    bus_pid=$!
    tobrel_track bus "$bus_pid"
    address=
    read -r -t "$TOBREL_SERVER_LIMIT" address <"$TOBREL_RUN_DIR/bus.fifo" || true
    rm -f "$TOBREL_RUN_DIR/bus.fifo"
    if [ -n "$address" ]; then
      export DBUS_SESSION_BUS_ADDRESS=$address
      TOBREL_BUS_PID=$bus_pid
      tobrel_wait_for "the session bus to answer" "$TOBREL_SERVER_LIMIT" tobrel_bus_answers && return 0
    fi
    echo "the session bus (attempt $attempt) did not answer; its last lines:" >&2
    tobrel_last_lines "$TOBREL_RUN_DIR/bus.log" 10 >&2
    tobrel_kill_tracked bus
  done
  return 1
}
tobrel_bus_answers() {
  timeout 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# The AT-SPI bus, as a desktop session has it: the launcher on our session bus, the
# accessibility bus it starts, and the registry on that bus, each answering. The programs
# are then started with accessibility on find everything there at once.
tobrel_start_atspi_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || { echo "the AT-SPI bus is needed (package at-spi2-core)"; exit 77; }
  [ -n "${TOBREL_BUS_PID:-}" ] || tobrel_start_session_bus || return 1
  tobrel_run_dir
  # Its socket goes into the runtime directory, or else the user's ~/.cache/at-spi/, which other
  # tests running meanwhile would share: a private one when none is named.
  XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$TOBREL_RUN_DIR} "$launcher" --launch-immediately >"$TOBREL_RUN_DIR/atspi.log" 2>&1 &
  TOBREL_ATSPI_PID=$!
  tobrel_track atspi "$TOBREL_ATSPI_PID"
  # Asked for its address before it has taken its name (a loaded machine starts it slowly),
  # the session bus would start another launcher of its own (D-Bus activation), with its
  # socket under ~/.cache/at-spi/; ours, second in the queue for the name, would then give
  # up and end. So nothing is asked of org.a11y.Bus until ours owns it.
  tobrel_wait_for "the AT-SPI bus launcher to own its name" "$TOBREL_SERVER_LIMIT" tobrel_atspi_owned || return 1
  tobrel_wait_for "the AT-SPI bus to give its address" "$TOBREL_SERVER_LIMIT" tobrel_atspi_address || return 1
  tobrel_wait_for "the AT-SPI registry to answer" "$TOBREL_SERVER_LIMIT" tobrel_atspi_registry_answers
}
# Asking who owns a name never starts anything.
tobrel_atspi_owned() {
  local owner
  owner=$(timeout 10 dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>/dev/null) || return 1
  # "uint32 PID"
  [ "${owner##* }" = "$TOBREL_ATSPI_PID" ]
}
tobrel_atspi_address() {
  TOBREL_ATSPI_ADDRESS=$(timeout 10 dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | sed 's/^ *//') && [ -n "$TOBREL_ATSPI_ADDRESS" ]
}
# Asking the registry starts it on the accessibility bus if it is not running yet.
tobrel_atspi_registry_answers() {
  timeout 10 dbus-send --bus="$TOBREL_ATSPI_ADDRESS" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1
}

# tobrel_program_name COMMAND...: the program a command line starts, past `env` and its
# settings.
tobrel_program_name() {
  if [ "$(basename "$1")" = env ]; then
    shift
    while [ $# -gt 1 ]; do
      case $1 in
        -u) shift 2 ;;
        -* | *=*) shift ;;
        *) break ;;
      esac
    done
  fi
  basename "${1:-program}"
}

# tobrel_launch COMMAND...: starts a program in the background; its pid is in `pid`, its
# standard output and error in the file $TOBREL_PROGRAM_LOG.
tobrel_launch() {
  tobrel_run_dir
  TOBREL_PROGRAM_NAME=$(tobrel_program_name "$@")
  TOBREL_PROGRAM_LOG=$(mktemp "$TOBREL_RUN_DIR/$TOBREL_PROGRAM_NAME.XXXX.log")
  TOBREL_PROGRAM_STATUS=
  # shellcheck disable=SC2086
  ${TOBREL_LAUNCH_WRAPPER:-} "$@" >"$TOBREL_PROGRAM_LOG" 2>&1 &
  pid=$!
  TOBREL_PROGRAM_START=$(tobrel_start_time "$pid") || TOBREL_PROGRAM_START=gone
  TOBREL_PROGRAM_SHELL=$BASHPID
  tobrel_own_trap
}

# tobrel_program_status: the exit status of the program launched last, once it has ended
# (the shell that launched it keeps it), in TOBREL_PROGRAM_STATUS.
tobrel_program_status() {
  if [ -z "${TOBREL_PROGRAM_STATUS:-}" ] && [ -n "${pid:-}" ]; then
    wait "$pid" 2>/dev/null
    TOBREL_PROGRAM_STATUS=$?
  fi
}
tobrel_describe_status() {
  local status=$1
  if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
    echo "status $status (signal $(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128))))"
  else
    echo "status $status"
  fi
}

# tobrel_report: what went with a failure: the program's end or what it is doing, its last
# lines of output, and which server died.
tobrel_report() {
  if [ -n "${pid:-}" ]; then
    if tobrel_alive "$pid" "${TOBREL_PROGRAM_START:-}"; then
      local t wchans
      wchans=$(for t in /proc/"$pid"/task/*; do cat "$t/wchan" 2>/dev/null; echo; done | sort | uniq -c | tr -s ' \n' ' ')
      echo "  $TOBREL_PROGRAM_NAME (pid $pid) is still running; its threads wait in:$wchans"
    else
      tobrel_program_status
      echo "  $TOBREL_PROGRAM_NAME (pid $pid) ended with $(tobrel_describe_status "$TOBREL_PROGRAM_STATUS")"
    fi
    echo "  its last lines of output:"
    tobrel_last_lines "${TOBREL_PROGRAM_LOG:-/dev/null}"
  fi
  tobrel_check_servers 2>&1 | sed 's/^/  /'
}

# tobrel_wait_window NAME [LIMIT]: prints the id of the first visible window with that exact
# name. Fails at once, saying why, when the program or a server dies first.
tobrel_window_shown() {
  TOBREL_WINDOW_ID=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$TOBREL_WINDOW_ID" ]
}
tobrel_wait_window() {
  local name=$1 limit=${2:-$TOBREL_WINDOW_LIMIT}
  tobrel_wait_for "a window named '$name'" "$limit" tobrel_window_shown "$name" || return 1
  echo "$TOBREL_WINDOW_ID"
}

# tobrel_stop_program: sends SIGTERM to the program if it still runs and collects its status.
tobrel_stop_program() {
  [ -n "${pid:-}" ] || return 0
  tobrel_alive "$pid" "${TOBREL_PROGRAM_START:-}" && kill "$pid" 2>/dev/null
  tobrel_program_status
}

# fail MESSAGE: ends the test as failed, with what explains it, and stops the program.
TOBREL_FAIL_COMMANDS=${TOBREL_FAIL_COMMANDS:-}
tobrel_on_fail() { TOBREL_FAIL_COMMANDS+="$1"$'\n'; }
fail() {
  echo "FAIL${TOBREL_FAIL_CONTEXT:+ ($TOBREL_FAIL_CONTEXT)}: $*"
  tobrel_report
  local commands=$TOBREL_FAIL_COMMANDS command
  TOBREL_FAIL_COMMANDS=
  while IFS= read -r command; do
    [ -n "$command" ] && { eval "$command" || true; }
  done <<<"$commands"
  tobrel_stop_program
  exit 1
}

# tobrel_outer_geometry WINDOW: prints X=… Y=… WIDTH=… HEIGHT=… of the window with its
# frame, for `eval`: what the program set, whether a window manager framed it or not.
tobrel_outer_geometry() {
  local x=0 y=0 w=0 h=0 l=0 r=0 t=0 b=0 extents
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
    /^  Width:/ {print "w=" $2} /^  Height:/ {print "h=" $2}')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' | sed 's/.*= *//')
  [ -n "$extents" ] && IFS=', ' read -r l r t b <<<"$extents"
  echo "X=$((x - l)) Y=$((y - t)) WIDTH=$((w + l + r)) HEIGHT=$((h + t + b))"
}

# tobrel_expect_end MESSAGE [LIMIT]: waits for the program to end by itself, then checks that
# it ended with status 0; fails with MESSAGE when it is still running after LIMIT seconds.
tobrel_program_ended() { ! tobrel_alive "$pid" "$TOBREL_PROGRAM_START"; }
tobrel_expect_end() {
  tobrel_wait_for "the program to end" "${2:-$TOBREL_END_LIMIT}" tobrel_program_ended || fail "$1"
  tobrel_program_status
  [ "$TOBREL_PROGRAM_STATUS" = 0 ] || fail "ended with $(tobrel_describe_status "$TOBREL_PROGRAM_STATUS")"
}

# tobrel_screen_digest: a checksum of the whole screen.
tobrel_screen_digest() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
tobrel_screen_settled() {
  local now
  now=$(tobrel_screen_digest)
  if [ -n "$now" ] && [ "$now" = "${TOBREL_LAST_DIGEST:-}" ] && [ "$now" != "$1" ]; then
    return 0
  fi
  TOBREL_LAST_DIGEST=$now
  return 1
}
# tobrel_settled_screen [PREVIOUS] [LIMIT]: prints the digest of the screen once the program
# has finished drawing: two grabs in a row are the same (and, given PREVIOUS, differ from it).
tobrel_settled_screen() {
  TOBREL_LAST_DIGEST=
  tobrel_wait_for "the screen to settle" "${2:-$TOBREL_STEP_LIMIT}" tobrel_screen_settled "${1:-}" || return 1
  echo "$TOBREL_LAST_DIGEST"
}
