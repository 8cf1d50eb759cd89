# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests and the screenshots: a private X server for the real
# programs. Sourced, not run.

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

# Starts Xvfb on a free display, 1024 x 768, and exports DISPLAY. Stops it on exit.
tobrel_start_xvfb() {
  local size=${1:-1024x768x24}
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$fd_file" 2>/dev/null &
  TOBREL_XVFB_PID=$!
  trap 'kill "$TOBREL_XVFB_PID" 2>/dev/null || true' EXIT
  local i
  for i in $(seq 1 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  if [ ! -s "$fd_file" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  [ "${TOBREL_WM:-}" = openbox ] && tobrel_start_openbox
  return 0
}

# With TOBREL_WM=openbox the programs run under a real window manager, which frames their
# windows. Waits until it manages the screen; stops it, then Xvfb, on exit.
tobrel_start_openbox() {
  if ! command -v openbox >/dev/null; then
    echo "openbox is needed (package openbox)"
    exit 77
  fi
  openbox --sm-disable >/dev/null 2>&1 &
  TOBREL_WM_PID=$!
  trap 'kill "$TOBREL_WM_PID" "$TOBREL_XVFB_PID" 2>/dev/null || true' EXIT
  local i
  for i in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "openbox did not start" >&2
  return 1
}

# tobrel_wait_window NAME: prints the id of the first window with that exact name. A program
# built with the sanitizers on a busy machine may take several seconds to show it.
tobrel_wait_window() {
  local name=$1 id i
  for i in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# tobrel_launch COMMAND...: starts a program in the background; its pid is in `pid`.
# fail MESSAGE: stops that program and ends the test as failed.
tobrel_launch() {
  "$@" &
  pid=$!
}
fail() {
  echo "FAIL: $*"
  kill "$pid" 2>/dev/null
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

# tobrel_expect_end MESSAGE: waits up to 5 s for the program to end by itself, then checks
# that it ended with status 0; fails with MESSAGE when it is still running.
tobrel_expect_end() {
  local i status
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$1"
  wait "$pid"
  status=$?
  [ "$status" = 0 ] || fail "ended with status $status"
}
