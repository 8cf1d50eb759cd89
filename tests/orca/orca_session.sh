# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the screen reader tests: Orca on a private session bus, speaking French through a
# speech-dispatcher whose output module makes no sound, its log read for what is spoken.
# Sourced, not run; needs scripts/lib/xvfb.sh. orca_test_start runs the test inside a private
# session bus (dbus-run-session), where the other functions are used.

ORCA_PACKAGES=(orca speech-dispatcher locales dbus at-spi2-core)
ORCA_ENV=(env)

# Installs what is missing when it can; otherwise exits with 77 and says what is missing.
orca_need_tools() {
  tobrel_install_or_skip "${ORCA_PACKAGES[@]}"
  local tool
  for tool in orca speech-dispatcher localedef python3 dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is needed for the screen reader test"; exit 77; }
  done
  [ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] ||
    { echo "speech-dispatcher's dummy output module is needed"; exit 77; }
}

# orca_session_start DIR: a home, a French locale, speech-dispatcher and Orca, all in DIR.
# Returns once Orca has said that it runs. Everything started is stopped on exit. ORCA_ENV,
# when set, is the `env` command line Orca is started through (its display, on Wayland).
orca_session_start() {
  ORCA_DIR=$1
  # Orca runs once per user, and two tests that both find none running may start theirs at
  # the same moment, one of which then refuses. The sessions of a user take turns on this
  # lock (in /tmp whatever TMPDIR says, as Orca's own rule is machine-wide), held until
  # orca_session_stop.
  exec {ORCA_LOCK_FD}>"/tmp/tobrel-orca-$(id -u).lock"
  flock -w 1200 "$ORCA_LOCK_FD" || { echo "FAIL: other screen reader tests of this user kept their turn for twenty minutes"; exit 1; }
  mkdir -p "$ORCA_DIR"/{home,run,log,conf,locale,prefs}
  chmod 700 "$ORCA_DIR/run"
  export HOME=$ORCA_DIR/home XDG_RUNTIME_DIR=$ORCA_DIR/run XDG_CONFIG_HOME=$ORCA_DIR/home/.config \
    XDG_DATA_HOME=$ORCA_DIR/home/.local/share XDG_CACHE_HOME=$ORCA_DIR/home/.cache
  # D-Bus starts the AT-SPI bus launcher when it is first asked for, with the environment the
  # session bus had: its socket would then be the user's ~/.cache/at-spi/bus, which the other
  # sessions of tests running meanwhile take over or remove.
  dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME ||
    { echo "FAIL: the session bus did not take the session's private folders"; exit 1; }
  # The French locale, generated in the test's own folder: Orca then speaks French.
  if ! localedef -i fr_FR -f UTF-8 "$ORCA_DIR/locale/fr_FR.UTF-8" >/dev/null 2>&1 &&
    [ ! -d "$ORCA_DIR/locale/fr_FR.UTF-8" ]; then
    echo "the French locale could not be generated (package locales)"
    exit 77
  fi
  export LOCPATH=$ORCA_DIR/locale LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr
  ORCA_LOG=$ORCA_DIR/log/speech-dispatcher.log
  # Debian's own speech set-up, symbol files and all, as a pupil's computer has it: only the
  # log (its level and folder) and the audio output change. The audio output is libao's,
  # which falls back to its null device when there is no sound card.
  [ -f /etc/speech-dispatcher/speechd.conf ] ||
    { echo "speech-dispatcher's configuration /etc/speech-dispatcher is needed"; exit 77; }
  cp -r /etc/speech-dispatcher/. "$ORCA_DIR/conf/"
  sed -i -E -e 's|^[[:space:]]*LogLevel[[:space:]].*|LogLevel 5|' \
    -e "s|^[[:space:]]*LogDir[[:space:]].*|LogDir \"$ORCA_DIR/log\"|" \
    -e '/^[[:space:]]*AudioOutputMethod[[:space:]]/d' "$ORCA_DIR/conf/speechd.conf"
  echo 'AudioOutputMethod "libao"' >>"$ORCA_DIR/conf/speechd.conf"
  export SPEECHD_ADDRESS="unix_socket:$ORCA_DIR/run/speechd.sock"
  tobrel_on_exit orca_session_stop
  tobrel_on_fail orca_keep_logs
  tobrel_start_server speech-dispatcher speech-dispatcher -s -t 0 -C "$ORCA_DIR/conf" -L "$ORCA_DIR/log" -l 5 \
    -c unix_socket -S "$ORCA_DIR/run/speechd.sock"
  orca_wait 60 '[ -S "$ORCA_DIR/run/speechd.sock" ]' || fail "speech-dispatcher did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
  ORCA_MARK=0
  # Orca runs once per user: while another one runs (another test, on a shared machine), it
  # refuses to start, and this one waits for its turn.
  local try
  for try in 1 2 3 4 5; do
    if ! orca_wait 600 '! pgrep -u "$(id -u)" -x orca >/dev/null'; then
      echo "FAIL: another Orca of this user has run for ten minutes"
      exit 1
    fi
    # No braille display: the screen reader only speaks here.
    "${ORCA_ENV[@]}" orca -u "$ORCA_DIR/prefs" -d braille -d braille-monitor --debug-file "$ORCA_DIR/log/orca.debug" \
      >"$ORCA_DIR/log/orca.out" 2>&1 &
    ORCA_PID=$!
    ORCA_START=$(tobrel_start_time "$ORCA_PID") || ORCA_START=gone
    orca_wait 120 'orca_spoken | grep -q "^Lecteur d.écran activé" || ! tobrel_alive "$ORCA_PID" "$ORCA_START"'
    if orca_wait_spoken 1 "^Lecteur d.écran activé"; then
      return 0
    fi
    tobrel_alive "$ORCA_PID" "$ORCA_START" && break
    wait "$ORCA_PID" 2>/dev/null
  done
  echo "--- Orca's output:"
  tail -n 20 "$ORCA_DIR/log/orca.out"
  echo "FAIL: Orca did not start speaking"
  exit 1
}

# orca_launch_heard NAME PATTERN COMMAND...: starts a program (its pid in `pid`, its window's
# id in `window`) and waits until Orca speaks PATTERN, the window's name. Orca says that it
# runs before it handles events, and its debug file is written in blocks: a program whose
# window opened before Orca listened is started again, three times at most.
orca_launch_heard() {
  local name=$1 pattern=$2 try
  shift 2
  for try in 1 2 3; do
    orca_mark
    tobrel_launch "$@"
    window=$(tobrel_wait_window "$name") || fail "no window captioned '$name'"
    orca_wait_spoken 60 "$pattern" && return 0
    tobrel_stop_program
  done
  echo "--- spoken:"
  orca_spoken
  orca_keep_logs
  fail "the window's name is not spoken"
}

orca_session_stop() {
  # The program first, so that the waits below watch only the servers.
  tobrel_stop_program
  pid=
  # TOBREL_KEEP_LOGS=DIR keeps what was spoken for reading, as the servers' logs are kept.
  if [ -n "${TOBREL_KEEP_LOGS:-}" ] && [ -n "${ORCA_DIR:-}" ]; then
    mkdir -p "$TOBREL_KEEP_LOGS/orca" && cp -r "$ORCA_DIR/log/." "$TOBREL_KEEP_LOGS/orca/" 2>/dev/null
  fi
  # Orca may not answer a signal while it waits on a call: it is given a few seconds.
  if [ -n "${ORCA_PID:-}" ] && kill "$ORCA_PID" 2>/dev/null; then
    orca_wait 5 '! tobrel_alive "$ORCA_PID" "$ORCA_START"' || kill -9 "$ORCA_PID" 2>/dev/null || true
  fi
  if [ -n "${ORCA_LOCK_FD:-}" ]; then flock -u "$ORCA_LOCK_FD" 2>/dev/null || true; fi
}

# orca_wait SECONDS CONDITION: evaluates CONDITION until it holds; false after SECONDS, or at
# once when the program or a server has died.
orca_wait() { tobrel_wait_for "$2" "$1" eval "$2" 2>/dev/null; }

# What was spoken, one text a line.
orca_spoken() { /usr/bin/python3 "$ORCA_HERE/spoken.py" "$ORCA_LOG" 2>/dev/null; }

# orca_mark: the texts spoken from now on are the ones the next waits look at.
orca_mark() { ORCA_MARK=$(orca_spoken | wc -l); }

# orca_wait_spoken SECONDS PATTERN: waits until a text spoken since the mark matches PATTERN
# (an extended regular expression), puts it in `heard` and sets the mark after it.
orca_spoken_since_mark() {
  local line
  line=$(orca_spoken | tail -n +"$((ORCA_MARK + 1))" | grep -nE -m1 -- "$1") || return 1
  ORCA_MARK=$((ORCA_MARK + ${line%%:*}))
  heard=${line#*:}
}
orca_wait_spoken() { tobrel_wait_for "Orca to speak /$2/" "$1" orca_spoken_since_mark "$2" 2>/dev/null; }

# orca_expect PATTERN MESSAGE: fails with MESSAGE and what was spoken unless PATTERN is
# spoken within a generous time.
orca_expect() {
  if ! orca_wait_spoken 90 "$1"; then
    echo "--- spoken since the last step:"
    orca_spoken | tail -n +"$((ORCA_MARK + 1))"
    echo "FAIL: $2"
    orca_keep_logs
    exit 1
  fi
}

# orca_watch_keys: from now on, records the keys that the programs tell the screen reader
# through AT-SPI and its answers, from the accessibility bus, for orca_key_answer.
orca_watch_keys() {
  local address
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) ||
    fail "the accessibility bus has no address"
  address=${address//[[:space:]]/}
  tobrel_start_server a11y-keys dbus-monitor --address "$address" \
    "type='method_call',member='NotifyListenersSync'" "type='method_return'" "type='error'"
  ORCA_KEYS_LOG=$TOBREL_RUN_DIR/a11y-keys.log
  # The monitor's first line is its own name, given once it listens.
  tobrel_first_line "$ORCA_KEYS_LOG" >/dev/null || fail "dbus-monitor does not listen on the accessibility bus"
}

# orca_key_answer KEYSYM: waits for the screen reader's answer to the last press of the key
# with that keysym (in decimal) and puts it in ORCA_KEY_ANSWER: "kept" when the screen reader
# took the key for itself, "given" when it left it to the program, "unanswered" when the bus
# said it had none.
orca_key_answered() {
  ORCA_KEY_ANSWER=$(/usr/bin/python3 "$ORCA_HERE/kept_keys.py" "$ORCA_KEYS_LOG" |
    awk -v keysym="$1" '$1 == keysym && $2 == "press" { answer = $4 } END { print answer }')
  [ -n "$ORCA_KEY_ANSWER" ] && [ "$ORCA_KEY_ANSWER" != pending ]
}
orca_key_answer() {
  tobrel_wait_for "the screen reader's answer to the key $1" 20 orca_key_answered "$1" ||
    fail "no answer to the key $1 on the accessibility bus"
}

# On a failure, the logs are kept for reading, outside the folder that the test removes.
orca_keep_logs() {
  local kept
  kept=$(mktemp -d "${TMPDIR:-/tmp}/orca-logs.XXXXXX") && cp -r "$ORCA_DIR/log/." "$kept/" &&
    echo "the logs of speech-dispatcher and Orca are kept in $kept"
}

# orca_test_start ARG...: what every Orca test opens with, given the script's own arguments:
# the tools (or the test skipped), the script run again inside a private session bus, then
# `work`, a folder removed at the end, an X server under openbox, and Orca with its speech.
orca_test_start() {
  tobrel_need_x_tools
  orca_need_tools
  if [ -z "${TOBREL_PRIVATE_BUS:-}" ]; then
    TOBREL_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
  fi
  work=$(mktemp -d)
  tobrel_on_exit 'rm -rf "$work"'
  TOBREL_WM=openbox tobrel_start_xvfb 1024x768x24 || exit 1
  orca_session_start "$work"
}
