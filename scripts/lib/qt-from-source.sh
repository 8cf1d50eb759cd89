# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for another target from Debian's own qt6-base source package, once per
# machine, into a cache outside the clone:
#   ${TOBREL_QT_CACHE:-/var/cache/tobrel}/qt-<version>-<target>-<hash of the options>/
# The host's Qt (moc, rcc, uic from qt6-base-dev) is reused as the host tools, so the source
# must be the same version as the installed qt6-base-dev; the version is therefore taken from
# it. A target is a set of functions named qt_target_<target>_*:
#   _packages   Debian packages the cross build needs
#   _toolchain  writes a CMake toolchain file to the path given ("" if none is needed)
#   _options    the configure options, one a line
#   _check      exits 0 when the installed Qt really is usable for that target
# windows and wasm are defined here; another target adds its four functions beside these.
# Sourced, not run.

TOBREL_QT_CACHE=${TOBREL_QT_CACHE:-/var/cache/tobrel}
# The project's root, where the committed toolchain files are, wherever this is sourced from.
TOBREL_QT_SOURCE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Options every target shares: a static Qt with only what the programs use (Core, Gui,
# Widgets), no examples, no tests.
qt_common_options() {
  cat <<'EOF'
-DCMAKE_BUILD_TYPE=Release
-DBUILD_SHARED_LIBS=OFF
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DQT_BUILD_BENCHMARKS=OFF
-DQT_HOST_PATH=/usr
-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
-DFEATURE_sql=OFF
-DFEATURE_network=OFF
-DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
EOF
}

# --- windows: MinGW-w64, x86_64, posix threads (std::thread needs them) -------------------
qt_target_windows_packages() {
  echo g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
}

# The toolchain file is committed (cmake/mingw-w64.cmake): the Windows build of the programs
# chains it too (CMakePresets.json). Its text is part of the cache's key, as a toolchain is.
qt_target_windows_toolchain() {
  cp "$TOBREL_QT_SOURCE_ROOT/cmake/mingw-w64.cmake" "$1"
}

qt_target_windows_options() {
  # Debian's source leaves out the tablet header wintab.h; DirectWrite 3 does not link
  # statically in this version. OpenGL must stay on (its default): the Windows platform
  # plugin of this version does not compile without it.
  cat <<'EOF'
-DFEATURE_tabletevent=OFF
-DFEATURE_directwrite3=OFF
EOF
}

qt_target_windows_check() {
  [ -x "$1/bin/qt-cmake" ] && [ -f "$1/lib/libQt6Widgets.a" ] \
    && [ -f "$1/plugins/platforms/libqwindows.a" ]
}

# --- wasm: WebAssembly for web browsers, with Debian's emscripten, no threads ---------------
qt_target_wasm_packages() {
  echo emscripten cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
}

# Qt's configure takes the emscripten toolchain from an emsdk (EMSDK); Debian installs
# emscripten without one. A directory whose configuration names upstream/emscripten, where
# Debian's files and commands are linked, is enough. Emscripten's JavaScript optimiser
# needs Debian's node modules whichever node runs it. No toolchain file of our own: Qt
# chains emscripten's.
qt_wasm_emsdk() {
  local sdk=$TOBREL_QT_CACHE/emsdk em f
  em=$sdk/upstream/emscripten
  mkdir -p "$em"
  for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do ln -sfn "$f" "$em/"; done
  for f in emcc em++ emar emranlib emcmake emconfigure emmake; do ln -sfn "/usr/bin/$f" "$em/$f"; done
  sed -e "s|^EMSCRIPTEN_ROOT = .*|EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'|" \
    -e "1i emsdk_path = '$sdk'" /usr/share/emscripten/.emscripten >"$sdk/.emscripten"
  export EMSDK=$sdk
  case ":${NODE_PATH:-}:" in
    *:/usr/share/nodejs:*) ;;
    *) export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} ;;
  esac
}

qt_target_wasm_toolchain() {
  : >"$1"
  if [ -e /usr/share/emscripten/.emscripten ]; then qt_wasm_emsdk; fi
  return 0
}

qt_target_wasm_options() {
  cat <<'EOF'
-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
-DFEATURE_thread=OFF
EOF
}

qt_target_wasm_check() {
  [ -x "$1/bin/qt-cmake" ] && [ -f "$1/lib/libQt6Widgets.a" ] \
    && [ -f "$1/plugins/platforms/libqwasm.a" ] && [ -f "$1/plugins/platforms/qtloader.js" ]
}

# --- shared machinery ---------------------------------------------------------------------

qt_source_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null
}

# The upstream part of the Debian version (6.4.2+dfsg-10 -> 6.4.2).
qt_upstream_version() {
  local v
  v=$(qt_source_version)
  v=${v%%-*}
  echo "${v%%+*}"
}

qt_target_known() {
  declare -F "qt_target_$1_options" >/dev/null
}

# Everything that decides what gets built, so that a change to any of it gives a new cache.
qt_build_recipe() {
  local target=$1 tc
  tc=$(mktemp)
  "qt_target_${target}_toolchain" "$tc"
  {
    echo "qt6-base $(qt_source_version)"
    echo "target $target"
    qt_common_options
    "qt_target_${target}_options"
    cat "$tc"
  }
  rm -f "$tc"
}

# qt_prefix TARGET: the cache directory this recipe installs into.
qt_prefix() {
  local target=$1 hash
  hash=$(qt_build_recipe "$target" | sha256sum | cut -c1-12)
  echo "$TOBREL_QT_CACHE/qt-$(qt_upstream_version)-$target-$hash"
}

qt_is_built() {
  local prefix
  prefix=$(qt_prefix "$1")
  [ -f "$prefix/.complete" ] && "qt_target_$1_check" "$prefix"
}

qt_install_packages() {
  declare -F tobrel_install_packages >/dev/null || source "$TOBREL_QT_SOURCE_ROOT/scripts/lib/setup.sh"
  # shellcheck disable=SC2046
  tobrel_install_packages $("qt_target_${1}_packages")
}

# A deb-src entry beside the deb ones, so that apt-get source finds qt6-base.
qt_enable_sources() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    return 0
  fi
  [ "$(id -u)" -eq 0 ] || { echo "no deb-src entry for qt6-base (need root to add one)" >&2; return 1; }
  local list=/etc/apt/sources.list.d/tobrel-deb-src.sources
  echo "Adding $list"
  cat >"$list" <<'EOF'
# Source packages beside the binary ones, for building Qt for other targets.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  DEBIAN_FRONTEND=noninteractive apt-get update -q
}

# Prints the build's progress on one line ("[ 1234/5678] ...") from ninja's output.
qt_progress() {
  local line last=0 now
  while IFS= read -r line; do
    echo "$line" >>"$1"
    case $line in
      \[*/*\]*)
        now=$(date +%s)
        if [ "$now" -ne "$last" ]; then
          printf '\r  %s' "${line%%]*}]"
          last=$now
        fi
        ;;
    esac
  done
  printf '\n'
}

# qt_build TARGET [JOBS]: builds and installs Qt for TARGET unless the cache already has it.
qt_build() {
  local target=$1 jobs=${2:-4}
  qt_target_known "$target" || { echo "unknown Qt target: $target" >&2; return 2; }
  local prefix start work src log
  prefix=$(qt_prefix "$target")
  if qt_is_built "$target"; then
    echo "Qt for $target is already built in $prefix"
    return 0
  fi
  qt_install_packages "$target" || return 1
  qt_enable_sources || return 1
  prefix=$(qt_prefix "$target")
  start=$(date +%s)
  work="$TOBREL_QT_CACHE/work-$(basename "$prefix")"
  log="$work/build.log"
  rm -rf "$work" "$prefix"
  mkdir -p "$work" || return 1
  echo "Building Qt $(qt_upstream_version) for $target into $prefix ($jobs jobs; log in $log)"
  (cd "$work" && apt-get source -q "qt6-base=$(qt_source_version)") >>"$log" 2>&1 \
    || { echo "apt-get source qt6-base failed; see $log" >&2; return 1; }
  src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  [ -n "$src" ] || { echo "no source directory in $work" >&2; return 1; }
  # The toolchain file stays with the installed Qt: qt-cmake loads it for every later build.
  mkdir -p "$prefix" || return 1
  local tc="$prefix/toolchain.cmake" opts=()
  "qt_target_${target}_toolchain" "$tc"
  mapfile -t opts < <(qt_common_options; "qt_target_${target}_options")
  [ -s "$tc" ] && opts+=("-DCMAKE_TOOLCHAIN_FILE=$tc")
  echo "  configuring"
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "${opts[@]}" \
    >>"$log" 2>&1 || { echo "configuring Qt failed; see $log" >&2; return 1; }
  echo "  compiling"
  set -o pipefail
  cmake --build "$work/build" --parallel "$jobs" 2>&1 | qt_progress "$log" \
    || { echo "building Qt failed; see $log" >&2; return 1; }
  echo "  installing"
  cmake --install "$work/build" >>"$log" 2>&1 || { echo "installing Qt failed; see $log" >&2; return 1; }
  qt_build_recipe "$target" >"$prefix/recipe.txt"
  "qt_target_${target}_check" "$prefix" || { echo "the installed Qt is incomplete; see $log" >&2; return 1; }
  local took=$(( $(date +%s) - start ))
  printf 'seconds=%s\njobs=%s\ncores=%s\n' "$took" "$jobs" "$(nproc)" >"$prefix/build-time"
  touch "$prefix/.complete"
  rm -rf "$work"
  printf 'Qt for %s built in %dm%02ds with %s jobs: %s\n' "$target" $((took / 60)) $((took % 60)) "$jobs" "$prefix"
}
