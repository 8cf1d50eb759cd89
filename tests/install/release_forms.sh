#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release makes the five forms of a release and its checks pass; a release with a
# form missing, another version's file or a wrong checksum fails them. Skipped (77) where the
# static Qts for Windows and the web are not cached (they take a long while to build) or
# without root (the Debian package is built in a chroot).
# Usage: release_forms.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
work=$2
[ "$(id -u)" = 0 ] || { echo "SKIP: the Debian package is built in a chroot, which needs root"; exit 77; }
for target in windows wasm; do
  "$source_dir/scripts/qt-for" "$target" --cached || exit 77
done
rm -rf "$work"
mkdir -p "$work"
"$source_dir/scripts/release" --out "$work/release" || { echo "FAIL: scripts/release"; exit 1; }
version=$(sed -n 's/^project(Tobrel5 VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")

# broken NAME COMMAND: the checks refuse a copy of the release that COMMAND spoiled.
status=0
broken() {
  local name=$1
  shift
  rm -rf "$work/broken"
  cp -r "$work/release" "$work/broken"
  (cd "$work/broken" && "$@")
  if "$source_dir/scripts/release" --check "$work/broken" >"$work/broken.log" 2>&1; then
    echo "FAIL: the checks accept a release with $name"
    status=1
  fi
}
broken "its MSI missing" rm "Tobrel5-$version.msi"
broken "a byte of the setup changed" sh -c "printf X | dd of=Tobrel5-$version-setup.exe bs=1 seek=1000 conv=notrunc 2>/dev/null"
broken "another version's package" sh -c "mv tobrel5_${version}_amd64.deb tobrel5_0.9_amd64.deb"
broken "no checksums" rm SHA256SUMS
[ "$status" = 0 ] && echo "PASS: the release of $version holds its five forms and checksums, and the checks refuse a spoiled one"
exit "$status"
