#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI package under Wine (said to be Windows 10), as group policy and deployment tools
# run it: "msiexec /i ... /qn" installs the nine programs for the whole machine into
# C:\Program Files\Tobrel5 with the Start-menu folder "Tobrel 5e" (one entry a program, and
# the teacher's guide when the build has it), listed with the publisher as its manufacturer
# and its folder as InstallLocation; its programs' file records carry their versions and its
# summary says French. A package of a newer version, made from the same WiX source, replaces
# it in place (one product listed, one copy), also once the programs a room left open are
# ended with the taskkill line the README gives; the older one is then refused with 1603
# unless ALLOWDOWNGRADE=1; "msiexec /x ... /qn" removes all of it. The package and the setup
# program each refuse to install over the other's installation (1603; 2) unless told to
# replace it (REPLACESETUP=1; /REPLACEMSI), and then one installation is listed. On Windows
# 8.1 the package refuses with 1603.
# Usage: msi.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix.
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_need_x_tools
tobrel_wine_test
tobrel_wine_windows win10 || fail "Wine could not be said to be Windows 10"
msi=$(ls "$build"/Tobrel5-*.msi 2>/dev/null | head -n1)
[ -n "$msi" ] || { echo "FAIL: no MSI package in $build (package wixl)"; exit 1; }
for tool in wixl msibuild msiinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is needed to make the newer package (packages wixl, msitools)"; exit 77; }
done
setup=$(ls "$build"/Tobrel5-*-setup.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || { echo "FAIL: no setup program in $build"; exit 1; }
wxs="$build/apps/windows/tobrel5.wxs"
[ -f "$wxs" ] || { echo "FAIL: no WiX source $wxs"; exit 1; }
work=$(mktemp -d)
tobrel_on_exit 'rm -rf "$work"'
tobrel_start_xvfb 1024x768x24 || exit 1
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
publisher=$(tobrel_build_publisher "$build")
[ -n "$publisher" ] || fail "no TOBREL_PUBLISHER in $build/CMakeCache.txt"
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
# msiexec_status COMMAND_LINE: msiexec's whole status (1603, 3010), as Windows gives it.
msiexec_status() { tobrel_wine_status "msiexec $1"; }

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
  local entry
  entry=$(awk '{$NF = ""; sub(/ $/, ""); print}' <<<"$listed")
  "$WINE" reg query "$entry" /v Publisher 2>/dev/null | grep -qF "$publisher" ||
    fail "the product listed does not name the publisher '$publisher' ($1)"
  "$WINE" reg query "$entry" /v InstallLocation 2>/dev/null | tr -d '\r' | grep -qE 'REG_SZ +C:.Program Files.Tobrel5.?$' ||
    fail "the product listed has no InstallLocation C:\\Program Files\\Tobrel5 ($1)"
}

# The package as the build finished it: French in its summary, the publisher as author, each
# program's file record with the version of its file.
summary=$(msiinfo suminfo "$msi")
grep -qx 'Template: x64;1036' <<<"$summary" || fail "the package's summary does not say x64 and French: $(grep Template <<<"$summary")"
grep -qxF "Author: $publisher" <<<"$summary" || fail "the package's author is not '$publisher'"
records=$(msiinfo export "$msi" File)
for p in "${programs[@]}"; do
  version=$(python3 "$here/pe.py" version "$build/apps/$p.exe") || fail "$p.exe has no version"
  awk -F'\t' -v f="$p.exe" -v v="$version" '$1 == f && $5 == v && $6 == "1036" { found = 1 } END { exit !found }' <<<"$records" ||
    fail "the file record of $p.exe does not carry its version $version and French: $(grep -F "$p.exe" <<<"$records")"
done
secure=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "SecureCustomProperties" { print $2 }')
for property in OLDERFOUND NEWERFOUND SETUPINSTALLED WINDOWSBUILD REPLACESETUP ALLOWDOWNGRADE; do
  grep -qE "(^|;)$property(;|\$)" <<<"$secure" || fail "$property is not a secure property of the package: $secure"
done
echo "PASS: the package's summary says x64 and French (1036), each program's file record carries its version, the conditions' properties are secure"

msiexec /i "$(winepath_w "$msi")" /qn || fail "msiexec /i /qn ended with status $?"
check_installed 1.0
echo "PASS: msiexec /i /qn installed the nine programs and their Start-menu entries for the machine, publisher '$publisher'"

# make_package VERSION PRODUCT_CODE: the package of another version from the same source, as
# the build makes it (wixl, then msi-finish.sh), in $work/Tobrel5-VERSION.msi.
make_package() {
  local v=$1
  sed -e "s/\(Version\|Minimum\|Maximum\)=\"1\.0\"/\1=\"$v\"/g" -e "s/<Product Id=\"{\?[0-9A-F-]*}\?\"/<Product Id=\"$2\"/" \
    "$wxs" >"$work/next.wxs"
  grep -q "Version=\"$v\"" "$work/next.wxs" || fail "no version to change in $wxs"
  # Its files' paths are relative to the build's folder of the source.
  (cd "$build/apps/windows" && wixl -a x64 -o "$work/Tobrel5-$v.msi" "$work/next.wxs" >/dev/null 2>&1) ||
    fail "wixl could not make the package of version $v"
  sh "$here/../../apps/windows/msi-finish.sh" "$work/Tobrel5-$v.msi" "$v.0.0" "$publisher" "${programs[@]}" ||
    fail "msi-finish.sh could not finish the package of version $v"
}
make_package 1.1 5B6E2F0C-9D3A-4E17-8C42-7A1F0B9D6E35
newer="$work/Tobrel5-1.1.msi"

# A room's update: the programs left open are ended with the README's taskkill line, then the
# package of the next version replaces the installed one, every file at once.
tobrel_launch "$WINE" "$dir/Tobrel5.exe"
tobrel_wait_window "Tobrel 5e" >/dev/null || fail "Tobrel5.exe did not open"
"$WINE" start /unix "$dir/Pivra5_05.exe" >/dev/null 2>&1
tobrel_wait_window Pivra 60 >/dev/null || fail "Pivra5_05.exe did not open"
taskkill=$(sed -n 's/^ *\(taskkill \/F .*\)$/\1/p' "$here/../../README.md" | head -n1)
[ -n "$taskkill" ] || fail "the README gives no taskkill line"
"$WINE" $taskkill >/dev/null 2>&1
tobrel_wait_for "taskkill to end Tobrel5.exe" 30 tobrel_program_ended || fail "'$taskkill' did not end Tobrel5.exe"
tobrel_wait_for "taskkill to end Pivra5_05.exe" 30 eval '! tobrel_window_shown Pivra' ||
  fail "'$taskkill' did not end Pivra5_05.exe"
"$WINESERVER" -w
status=$(msiexec_status "/i \"$(winepath_w "$newer")\" /qn /norestart")
[ "$status" = 0 ] || fail "msiexec /i /qn /norestart of version 1.1 ended with status $status"
check_installed 1.1
echo "PASS: once '$taskkill' ended the programs left open, the package of version 1.1 replaced version 1.0 in place (status 0)"

# Back to 1.0: refused, unless ALLOWDOWNGRADE=1. Over a 1.1 installed afresh: Wine's Windows
# Installer loses the upgrade code of a version that replaced another (it removes the key the
# two share), after which no package sees it, older or newer; Windows keeps one value each.
code=$(products | awk '{print $1}' | sed 's/.*\\//')
msiexec /x "$code" /qn || fail "msiexec /x /qn of 1.1 ended with status $?"
status=$(msiexec_status "/i \"$(winepath_w "$newer")\" /qn")
[ "$status" = 0 ] || fail "msiexec /i /qn of version 1.1 ended with status $status"
check_installed 1.1
installed=$(state)
status=$(msiexec_status "/i \"$(winepath_w "$msi")\" /qn")
[ "$status" = 1603 ] || fail "msiexec /i /qn of 1.0 over 1.1 ended with status $status, not 1603"
check_installed 1.1
[ "$(state)" = "$installed" ] || { echo "FAIL: the refused downgrade changed the prefix:"; diff <(echo "$installed") <(state) | head; exit 1; }
status=$(msiexec_status "/i \"$(winepath_w "$msi")\" /qn ALLOWDOWNGRADE=1")
[ "$status" = 0 ] || fail "msiexec /i /qn ALLOWDOWNGRADE=1 of 1.0 over 1.1 ended with status $status"
check_installed 1.0
echo "PASS: the package of 1.0 over 1.1 is refused with 1603, and with ALLOWDOWNGRADE=1 replaces it"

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

# --- the setup and the package, one installation at a time -----------------------------------
setup_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tobrel5'
# The products listed by the package (their key is their product code), and by the setup.
by_package() { products | awk '$1 !~ /\\Uninstall\\Tobrel5$/'; }
by_setup() { products | awk '$1 ~ /\\Uninstall\\Tobrel5$/'; }
timeout 120 "$WINE" "$setup" /S >/dev/null 2>&1 || fail "the setup /S ended with status $?"
"$WINESERVER" -w
by_setup=$(state)
status=$(msiexec_status "/i \"$(winepath_w "$msi")\" /qn /l*v C:\\msi.log")
[ "$status" = 1603 ] || fail "msiexec /i /qn over the setup's installation ended with status $status, not 1603"
# The refusal is the launch conditions' (Wine's log has not their message, Windows' has).
grep -aqE 'Action ended .*LaunchConditions\. Return value [^1]' "$c/msi.log" ||
  fail "the package's log does not show the launch conditions refusing: $(grep -a -m2 'LaunchConditions' "$c/msi.log")"
rm -f "$c/msi.log"
[ -z "$(by_package)" ] && [ -n "$(by_setup)" ] || fail "not the setup's installation alone listed: $(products)"
[ "$(state)" = "$by_setup" ] || { echo "FAIL: the refused package changed the prefix:"; diff <(echo "$by_setup") <(state) | head; exit 1; }
echo "PASS: the package over the setup's installation is refused with 1603 and changes nothing"
status=$(msiexec_status "/i \"$(winepath_w "$msi")\" /qn REPLACESETUP=1")
[ "$status" = 0 ] || fail "msiexec /i /qn REPLACESETUP=1 ended with status $status"
! "$WINE" reg query "$setup_key" >/dev/null 2>&1 || fail "REPLACESETUP=1 left the setup's entry"
check_installed 1.0
[ ! -e "$dir/uninstall.exe" ] || fail "REPLACESETUP=1 left the setup's uninstaller"
echo "PASS: with REPLACESETUP=1 the package uninstalls the setup's installation and is the one listed"

by_msi=$(state)
status=0
timeout 60 "$WINE" "$setup" /S >"$work/setup.out" 2>/dev/null || status=$?
"$WINESERVER" -w
[ "$status" = 2 ] || fail "the setup /S over the package's installation ended with status $status, not 2"
grep -q 'déjà installé par son paquet MSI.*/REPLACEMSI' "$work/setup.out" || fail "the setup did not say why it refused: $(cat "$work/setup.out")"
check_installed 1.0
[ "$(state)" = "$by_msi" ] || { echo "FAIL: the refused setup changed the prefix:"; diff <(echo "$by_msi") <(state) | head; exit 1; }
echo "PASS: the setup over the package's installation is refused with status 2, saying so, and changes nothing"
timeout 180 "$WINE" "$setup" /S /REPLACEMSI >/dev/null 2>&1 || fail "the setup /S /REPLACEMSI ended with status $?"
"$WINESERVER" -w
[ -z "$(by_package)" ] && [ "$(grep -c . <<<"$(by_setup)")" = 1 ] ||
  fail "after /REPLACEMSI not the setup's entry alone: $(products)"
for p in "${programs[@]}"; do
  cmp -s "$build/apps/$p.exe" "$dir/$p.exe" || fail "$p.exe is not installed after /REPLACEMSI"
done
echo "PASS: with /REPLACEMSI the setup removes the package's installation and is the one listed"
printf '@%s\r\n' "$("$WINE" reg query "$setup_key" /v QuietUninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')" >"$work/u.bat"
"$WINE" cmd /c "$(winepath_w "$work/u.bat")" >/dev/null 2>&1 || fail "the setup's uninstaller ended with status $?"
"$WINESERVER" -w
after=$(state)
[ "$after" = "$before" ] || { echo "FAIL: the prefix changed:"; diff <(echo "$before") <(echo "$after") | head -20; exit 1; }

# --- an older Windows ------------------------------------------------------------------------
tobrel_wine_windows win81 || fail "Wine could not be said to be Windows 8.1"
older=$(state)
status=$(msiexec_status "/i \"$(winepath_w "$msi")\" /qn")
[ "$status" = 1603 ] || fail "on Windows 8.1 msiexec /i /qn ended with status $status, not 1603"
[ ! -e "$dir" ] && [ -z "$(products)" ] || fail "on Windows 8.1 the package installed"
[ "$(state)" = "$older" ] || { echo "FAIL: the refusal changed the prefix:"; diff <(echo "$older") <(state) | head; exit 1; }
echo "PASS: on Windows 8.1 the package refuses with 1603 and installs nothing"
