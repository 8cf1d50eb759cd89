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
}

# tobrel_wait_window NAME: prints the id of the first window with that exact name.
tobrel_wait_window() {
  local name=$1 id i
  for i in $(seq 1 100); do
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
