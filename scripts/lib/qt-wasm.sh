#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for WebAssembly from Debian's qt6-base source package, with Debian's
# emscripten, into a cache outside the clone; does nothing when the cache is complete.
# Prints the prefix of the built Qt on its last line.
set -euo pipefail

QT_VERSION_DEB=6.4.2+dfsg-10
CACHE=${TOBREL_CACHE:-/var/cache/tobrel}
SRC=$CACHE/src/qt6-base-6.4.2
PREFIX=$CACHE/qt-6.4.2/wasm
BUILD=$CACHE/build/qt-6.4.2-wasm
EMSDK_DIR=$CACHE/emsdk
JOBS=${TOBREL_JOBS:-4}

log() { echo "qt-wasm: $*" >&2; }

paquets() {
  local manque=()
  for p in "$@"; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || manque+=("$p"); done
  if ((${#manque[@]})); then
    log "installing ${manque[*]}"
    local sudo=""; [[ $(id -u) -eq 0 ]] || sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends --no-upgrade "${manque[@]}" >&2
  fi
}

# Qt's configure looks for an emsdk; Debian's emscripten is installed without one. A
# directory whose configuration names upstream/emscripten, where Debian's files and its
# emcc and em++ commands are linked, is enough.
emsdk() {
  local em=$EMSDK_DIR/upstream/emscripten
  [[ -L $em ]] && rm "$em"
  mkdir -p "$em"
  for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do ln -sfn "$f" "$em/"; done
  for c in emcc em++ emar emranlib emcmake emconfigure emmake; do ln -sfn "/usr/bin/$c" "$em/$c"; done
  sed -e "s|^EMSCRIPTEN_ROOT = .*|EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'|" \
      -e "1i emsdk_path = '$EMSDK_DIR'" /usr/share/emscripten/.emscripten > "$EMSDK_DIR/.emscripten"
  export EMSDK=$EMSDK_DIR
  # Emscripten's JavaScript optimiser needs Debian's node modules even with another node.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

source_qt() {
  [[ -f $SRC/.complete ]] && return
  paquets dpkg-dev
  local apt=$CACHE/apt
  mkdir -p "$apt/lists/partial" "$CACHE/src"
  cat > "$apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
  local o=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent -o "Dir::State::Lists=$apt/lists")
  apt-get "${o[@]}" update -qq >&2
  (cd "$CACHE/src" && apt-get "${o[@]}" source --download-only "qt6-base=$QT_VERSION_DEB" >&2)
  rm -rf "$SRC"
  (cd "$CACHE/src" && dpkg-source -x "qt6-base_$QT_VERSION_DEB.dsc" "$SRC" >&2)
  touch "$SRC/.complete"
}

main() {
  if [[ -f $PREFIX/.complete ]]; then echo "$PREFIX"; return; fi
  paquets emscripten ninja-build cmake qt6-base-dev qt6-base-dev-tools
  emsdk
  source_qt
  rm -rf "$BUILD" "$PREFIX"
  mkdir -p "$BUILD"
  log "configuring in $BUILD"
  (cd "$BUILD" && "$SRC/configure" -platform wasm-emscripten -qt-host-path /usr -prefix "$PREFIX" \
      -static -release -nomake examples -nomake tests \
      -no-feature-thread -no-feature-sql -no-feature-network -no-feature-dbus \
      -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
      -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2)
  log "building with $JOBS jobs"
  cmake --build "$BUILD" --parallel "$JOBS" >&2
  cmake --install "$BUILD" >&2
  touch "$PREFIX/.complete"
  echo "$PREFIX"
}

main "$@"
