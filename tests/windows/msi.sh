#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI package under Wine, as group policy and deployment tools run it: "msiexec /i
# ... /qn" installs the nine programs for the whole machine into C:\Program Files\Tobrel5
# with the Start-menu folder "Tobrel 5e" (one entry a program, and the teacher's guide
# when the build has it), listed with the publisher as its manufacturer; a package of a
# newer version, made from the same WiX source, replaces it in place (one product listed,
# one copy); "msiexec /x ... /qn" removes all of it.
# Usage: msi.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix.
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_wine_test
msi=$(ls "$build"/Tobrel5-*.msi 2>/dev/null | head -n1)
[ -n "$msi" ] || { echo "FAIL: no MSI package in $build (package wixl)"; exit 1; }
command -v wixl >/dev/null || { echo "wixl is needed to make the newer package (package wixl)"; exit 77; }
wxs="$build/apps/windows/tobrel5.wxs"
[ -f "$wxs" ] || { echo "FAIL: no WiX source $wxs"; exit 1; }
work=$(mktemp -d)
tobrel_on_exit 'rm -rf "$work"'
unset DISPLAY
# The nine programs, from the one list the build reads too.
source "$here/../../scripts/lib/setup.sh"
programs=("${TOBREL_PROGRAMS[@]}")
c="$WINEPREFIX/drive_c"
dir="$c/Program Files/Tobrel5"
# The package asks for the Start menu of all users (ProgramMenuFolder, per machine); Wine's
# Windows Installer gives the user's own whatever ALLUSERS says: either is taken, not both.
menus=("$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tobrel 5e"
  "$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tobrel 5e")
menu=${menus[0]}
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
publisher=$(sed -n 's/^Maintainer: *\([^<]*[^< ]\) *<.*/\1/p' "$here/../../debian/control")
guide=0
[ -f "$here/../../docs/guide/guide-enseignant.html" ] && guide=1

# What Windows Installer keeps of a package (its cached copy, its logs) is its own business:
# the state compared leaves out its folder and its registry.
state() {
  tobrel_wine_state | grep -v -e '/windows/Installer/' -e '/Temp/' -e 'Installer\\\\' -e 'PendingFileRenameOperations' \
    -e '^system.reg: "\\\\??\\\\' -e '^[a-z]*\.reg: $'
}
"$WINE" cmd /c exit 0 >/dev/null 2>&1
"$WINESERVER" -w
before=$(state)

# products: the uninstall entries named "Tobrel 5e", one line each: KEY VERSION.
products() {
  "$WINE" reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY_/ { key = $0; name = ""; version = "" }
    /DisplayName/ && /Tobrel 5e/ { name = 1 }
    /DisplayVersion/ { version = $NF }
    name && version { print key, version; name = "" }'
}

winepath_w() { "$WINE" winepath -w "$1" 2>/dev/null; }

# msiexec ARGS...: msiexec, waited for; its status.
msiexec() { "$WINE" msiexec "$@" >/dev/null 2>&1; local s=$?; "$WINESERVER" -w; return $s; }

# check_installed VERSION: the programs, the entries and one listed product of VERSION.
check_installed() {
  local p lnk
  if [ -d "${menus[1]}" ]; then
    [ ! -d "${menus[0]}" ] || fail "two Start-menu folders 'Tobrel 5e' ($1)"
    menu=${menus[1]}
  fi
  for p in "${programs[@]}"; do
    cmp -s "$build/apps/$p.exe" "$dir/$p.exe" || fail "$p.exe is not installed in C:\\Program Files\\Tobrel5 ($1)"
  done
  [ -d "$menu" ] || fail "no Start-menu folder 'Tobrel 5e' ($1)"
  [ "$(find "$menu" -name '*.lnk' | wc -l)" = $((9 + guide)) ] || fail "the Start-menu folder holds: $(ls "$menu") ($1)"
  for p in "${programs[@]}"; do
    grep -qlF -- "C:\\Program Files\\Tobrel5\\$p.exe" "$menu"/*.lnk || fail "no Start-menu entry starts $p.exe ($1)"
  done
  [ -f "$menu/Tobrel 5e.lnk" ] || fail "no entry named 'Tobrel 5e' ($1)"
  if [ "$guide" = 1 ]; then
    [ -f "$dir/guide/guide-enseignant.html" ] || fail "the teacher's guide is not in guide\\ ($1)"
    [ -f "$menu/Guide de l'enseignant.lnk" ] || fail "no entry 'Guide de l'enseignant' ($1)"
  fi
  local listed
  listed=$(products)
  [ "$(grep -c . <<<"$listed")" = 1 ] || fail "not one product 'Tobrel 5e' listed ($1): $listed"
  [ "$(awk '{print $NF}' <<<"$listed")" = "$1" ] || fail "the product listed is not version $1: $listed"
  "$WINE" reg query "$(awk '{$NF = ""; sub(/ $/, ""); print}' <<<"$listed")" /v Publisher 2>/dev/null | grep -qF "$publisher" ||
    fail "the product listed does not name the publisher '$publisher' ($1)"
}

msiexec /i "$(winepath_w "$msi")" /qn || fail "msiexec /i /qn ended with status $?"
check_installed 1.0
echo "PASS: msiexec /i /qn installed the nine programs and their Start-menu entries for the machine, publisher '$publisher'"

# The next version: the same source, another version and product code.
sed -e 's/Version="1\.0"/Version="1.1"/' -e 's/<Product Id="{\?[0-9A-F-]*}\?"/<Product Id="5B6E2F0C-9D3A-4E17-8C42-7A1F0B9D6E35"/' \
  "$wxs" >"$work/next.wxs"
newer="$work/Tobrel5-1.1.msi"
# Its files' paths are relative to the build's folder of the source.
(cd "$build/apps/windows" && wixl -a x64 -o "$newer" "$work/next.wxs" >/dev/null 2>&1) ||
  fail "wixl could not make the package of version 1.1"
grep -q 'Version="1.1"' "$work/next.wxs" || fail "no version to change in $wxs"
msiexec /i "$(winepath_w "$newer")" /qn || fail "msiexec /i /qn of version 1.1 ended with status $?"
check_installed 1.1
echo "PASS: the package of version 1.1 replaced version 1.0 in place"

code=$(products | awk '{print $1}' | sed 's/.*\\//')
msiexec /x "$code" /qn || fail "msiexec /x /qn ended with status $?"
[ ! -e "$dir" ] || fail "msiexec /x left C:\\Program Files\\Tobrel5: $(ls "$dir")"
[ ! -e "${menus[0]}" ] && [ ! -e "${menus[1]}" ] || fail "msiexec /x left the Start-menu folder"
[ -z "$(products)" ] || fail "msiexec /x left the product listed"
after=$(state)
if [ "$after" != "$before" ]; then
  echo "FAIL: installing and removing the MSI changed the prefix:"
  diff <(echo "$before") <(echo "$after") | head -20
  exit 1
fi
echo "PASS: msiexec /x /qn removed all"
