# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: installs the Debian packages the suite needs and builds it.
# Sourced, not run; expects to be in the project's root.

TOBREL_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libgtest-dev
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core
  libxcb1-dev libxcb-damage0-dev libfontconfig-dev
  xvfb xdotool x11-utils x11-xkb-utils imagemagick tesseract-ocr openbox
  desktop-file-utils appstream librsvg2-bin dpkg-dev file
  python3-pyatspi at-spi2-core dbus dbus-x11
)

tobrel_missing_packages() {
  local p
  for p in "${TOBREL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

tobrel_install_packages() {
  local missing
  missing=$(tobrel_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing and there is no sudo to install them:" $missing >&2
      return 1
    fi
  fi
  echo "Installing:" $missing
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# tobrel_build DIR [cmake options...]
tobrel_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel
}
