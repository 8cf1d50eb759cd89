# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: installs the Debian packages the suite needs and builds it.
# Sourced, not run; expects to be in the project's root.

# What building and running the nine programs needs (scripts/run).
TOBREL_RUN_PACKAGES=(
  cmake ninja-build g++ pkgconf
  qt6-base-dev libxcb1-dev libfontconfig-dev
  libsystemd-dev               # sd-bus: the session's buses asked before Qt hands them to D-Bus
  qt6-wayland                  # native on a Wayland session
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core
)

# What the tests, the benchmarks and the screenshots add (scripts/test), one tool a line.
TOBREL_TEST_PACKAGES=(
  libgtest-dev
  libxcb-damage0-dev           # bench: the first frame and the frames the X server receives
  librsvg2-bin                 # the PNG icons
  xvfb xdotool x11-utils x11-xkb-utils imagemagick
  tesseract-ocr                # end-to-end: reading what the window shows
  openbox                      # end-to-end: a real window manager
  lxpanel xfwm4 xfce4-panel    # end-to-end: the desktops with panels, LXDE's and Xfce's
  desktop-file-utils appstream # the menu entries and the metainfo
  dpkg-dev file
  debootstrap                  # the Debian package, built in a clean chroot
  python3-pyatspi at-spi2-core dbus dbus-x11 # the screen reader's view
  mutter weston xwayland       # end-to-end: GNOME's and weston's compositors
  orca speech-dispatcher locales # end-to-end: what the screen reader speaks, in French
)

# What the Windows build adds (scripts/windows: the icon is drawn from the logo) and what its
# tests under Wine run with (tests/windows/run).
TOBREL_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix cmake ninja-build nsis wixl msitools osslsigncode librsvg2-bin imagemagick)
TOBREL_WINE_PACKAGES=(wine64 xvfb xdotool x11-utils imagemagick tesseract-ocr openbox python3
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core
  gcc-mingw-w64-x86-64-posix   # the taskbar part's helper
  wixl                         # the MSI part
  msitools                     # the MSI part: its tables and summary read, a newer package finished
  osslsigncode openssl         # the signing part
  softhsm2 libengine-pkcs11-openssl) # the signing part: a key on a PKCS#11 token

# What the web build adds (scripts/web) and what its browser tests run with (tests/web/run.sh).
TOBREL_WEB_PACKAGES=(emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev brotli gzip fonttools
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
TOBREL_BROWSER_PACKAGES=(chromium firefox-esr xvfb x11-utils tesseract-ocr imagemagick nodejs
  webkit2gtk-driver            # Safari's engine: WebKitGTK's MiniBrowser, driven through WebKitWebDriver
  nginx                        # a new build served as a school's default web server serves a folder
  util-linux)                  # setpriv: that server run as a user without privileges

# The default of tobrel_install_packages: everything scripts/test needs.
TOBREL_PACKAGES=("${TOBREL_RUN_PACKAGES[@]}" "${TOBREL_TEST_PACKAGES[@]}")

# The nine programs, from the one list that CMake reads too.
mapfile -t TOBREL_PROGRAMS < <(grep '^[A-Za-z]' "$(dirname "${BASH_SOURCE[0]}")/../../apps/programs.txt")

# tobrel_missing_packages PACKAGE...: those of the Debian packages that are not installed, one a
# line; the one test of "is it installed" for the scripts and the tests.
tobrel_missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# tobrel_install_packages [PACKAGE...]: installs those of the packages (TOBREL_PACKAGES by
# default) that are missing, and upgrades none that is already there.
tobrel_install_packages() {
  local missing
  if [ $# -eq 0 ]; then set -- "${TOBREL_PACKAGES[@]}"; fi
  missing=$(tobrel_missing_packages "$@")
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
  # Another build or test may hold dpkg's lock meanwhile: apt waits for it.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -q
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends --no-upgrade $missing
}

# tobrel_build PRESET: everything, the tests and the benchmarks included, configured and built
# by that preset of CMakePresets.json (developer: build/; sanitizers: build-sanitize/).
tobrel_build() {
  cmake --preset "$1"
  cmake --build --preset "$1"
}

# tobrel_build_programs: only the nine programs, in build/. A new build directory is configured
# without the tests (the preset "programs"); one that scripts/test made keeps them, and only the
# programs are built.
tobrel_build_programs() {
  if [ -f build/CMakeCache.txt ]; then
    cmake -S . -B build >/dev/null
  else
    cmake --preset programs
  fi
  cmake --build --preset programs
}
