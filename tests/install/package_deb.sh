#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build tree and checks what a teacher's `apt install`
# would put on the machine: the nine programs, their menu entries (valid, in the Education
# and Math categories, each starting an installed program with an installed icon), the icons,
# the metainfo (valid), and the Debian packages it depends on.
# Usage: package_deb.sh BUILD_DIR
set -uo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (packages cmake, dpkg-dev, desktop-file-utils, appstream)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no .deb made"
dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
root=$work/root/usr

programs=(Tobrel5 Pivra5_03 Pivra5_04 Pivra5_05 Pivra5_06 Pivra5_07 Pivra5_08 Pivra5_09 Pivra5_10)
[ "$(ls "$root/bin" | wc -l)" = 9 ] || fail "usr/bin holds: $(ls "$root/bin")"
entries=("$root"/share/applications/*.desktop)
[ "${#entries[@]}" = 9 ] || fail "${#entries[@]} menu entries instead of 9"
for program in "${programs[@]}"; do
  [ -x "$root/bin/$program" ] || fail "$program is not installed"
  grep -lx "Exec=$program" "${entries[@]}" >/dev/null || fail "no menu entry starts $program"
done

icon=""
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not valid"
  grep -qx 'Categories=Education;Math;' "$entry" || fail "$(basename "$entry") is not in Education;Math;"
  grep -q '^Name=.*[5]e' "$entry" || fail "$(basename "$entry") has no French name"
  grep -q '^Comment=.' "$entry" || fail "$(basename "$entry") has no comment"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$entry") names a missing icon '$icon'"
done
for size in 16 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no $size x $size icon"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size x $size PNG"
done

metainfo=("$root"/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" = 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file"
appstreamcli validate --no-net "${metainfo[0]}" || fail "the metainfo is not valid"
for entry in "${entries[@]}"; do
  grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "${metainfo[0]}" ||
    fail "the metainfo does not launch $(basename "$entry")"
done
[ "$(grep -c '<screenshot' "${metainfo[0]}")" -ge 1 ] || fail "the metainfo has no screenshot"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-comic-neue fonts-liberation2 fonts-dejavu-core; do
  case ", $depends," in *", $package"[\ ,]*) ;; *) fail "the package does not depend on $package: $depends" ;; esac
done
echo "PASS: $(basename "$deb") installs 9 programs, 9 valid menu entries, the icons and a valid metainfo; depends on $depends"
