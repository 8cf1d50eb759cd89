#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup program under Wine, silent as school IT runs it: "/S" installs the nine programs
# into C:\Program Files\Tobrel5 with one Start-menu entry each (for all users) and an entry
# in the list of installed programs; a Start-menu entry starts its program; "uninstall.exe
# /S" removes all of it. Then the same with "/D=" for another folder. The teacher's guide
# goes with the programs, with its own Start-menu entry.
# Usage: setup.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix.
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_need_x_tools
tobrel_need_wine
[ -n "${WINEPREFIX:-}" ] || { echo "FAIL: no WINEPREFIX"; exit 1; }
setup=$(ls "$build"/Tobrel5-*-setup.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || { echo "FAIL: no setup program in $build"; exit 1; }
tobrel_start_xvfb 1024x768x24 || exit 1
trap '"$WINESERVER" -k 2>/dev/null; kill ${TOBREL_WM_PID:-} "$TOBREL_XVFB_PID" 2>/dev/null' EXIT
pid=
programs=(Tobrel5 Pivra5_03 Pivra5_04 Pivra5_05 Pivra5_06 Pivra5_07 Pivra5_08 Pivra5_09 Pivra5_10)
c="$WINEPREFIX/drive_c"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tobrel 5e"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tobrel5'
guide_files=$(find "$build/apps/guide" -type f 2>/dev/null | wc -l)
[ "$guide_files" -gt 0 ] || { echo "FAIL: no teacher's guide beside the programs in $build/apps/guide"; exit 1; }

# What is left of an uninstaller run: NSIS runs a copy of it from the temporary folder and
# leaves that copy to be deleted at the next start of Windows.
state() {
  tobrel_wine_state | grep -v -e '/Temp/' -e 'PendingFileRenameOperations' -e '^system.reg: "\\\\??\\\\'
}

"$WINE" cmd /c exit 0 >/dev/null 2>&1
"$WINESERVER" -w
before=$(state)

# check_round SWITCHES WINDOWS_DIR UNIX_DIR
check_round() {
  local windows_dir=$2 dir=$3 p lnk target
  # shellcheck disable=SC2086
  "$WINE" "$setup" $1 >/dev/null 2>&1 || fail "the setup $1 ended with status $?"
  "$WINESERVER" -w
  for p in "${programs[@]}"; do
    cmp -s "$build/apps/$p.exe" "$dir/$p.exe" || fail "$p.exe is not installed in $windows_dir"
  done
  [ -f "$dir/uninstall.exe" ] || fail "no uninstall.exe in $windows_dir"
  # The teacher's guide, as the build put it beside the programs.
  (cd "$build/apps/guide" && find . -type f) | while read -r f; do
    cmp -s "$build/apps/guide/$f" "$dir/guide/$f" || fail "the guide's $f is not installed in $windows_dir\\guide"
  done || exit 1
  [ "$(find "$dir" -type f | wc -l)" = $((10 + guide_files)) ] || fail "$windows_dir holds other files: $(ls -R "$dir")"

  # One Start-menu entry a program, each pointing at its program in the folder chosen.
  [ -d "$menu" ] || fail "no Start-menu folder 'Tobrel 5e'"
  [ "$(find "$menu" -name '*.lnk' | wc -l)" = 10 ] || fail "the Start-menu folder holds: $(ls "$menu")"
  grep -qF -- "$windows_dir\\guide\\guide-enseignant.html" "$menu/Guide de l'enseignant.lnk" 2>/dev/null ||
    fail "no Start-menu entry 'Guide de l'enseignant' points at the guide in $windows_dir"
  for p in "${programs[@]}"; do
    target="$windows_dir\\$p.exe"
    lnk=$(grep -lF -- "$target" "$menu"/*.lnk) || fail "no Start-menu entry points at $target"
    [ "$(wc -l <<<"$lnk")" = 1 ] || fail "several entries point at $target"
  done
  [ -f "$menu/Tobrel 5e.lnk" ] || fail "no entry named 'Tobrel 5e'"
  [ -f "$menu/Pivra 5e – Relatifs (10), addition à trou.lnk" ] ||
    fail "no entry named after the drill's title: $(ls "$menu")"
  "$WINE" reg query "$key" /v QuietUninstallString 2>/dev/null | grep -qF "$windows_dir\\uninstall.exe\" /S" ||
    fail "no silent uninstaller in the list of installed programs"

  # The entry starts its program.
  "$WINE" start /unix "$menu/Tobrel 5e.lnk" >/dev/null 2>&1
  window=$(tobrel_wait_window "Tobrel 5e") || fail "the Start-menu entry 'Tobrel 5e' opened no window"
  sleep 0.5
  xdotool windowfocus "$window" 2>/dev/null
  xdotool key Escape
  "$WINESERVER" -w

  "$WINE" "$windows_dir\\uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller ended with status $?"
  "$WINESERVER" -w
  [ ! -e "$dir" ] || fail "the uninstaller left $windows_dir: $(ls "$dir")"
  [ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder"
  ! "$WINE" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left $key"
  local after
  after=$(state)
  if [ "$after" != "$before" ]; then
    echo "FAIL: installing and uninstalling ($1) changed the prefix:"
    diff <(echo "$before") <(echo "$after") | head -20
    exit 1
  fi
  echo "PASS: the setup $1 installed the nine programs and the guide in $windows_dir with their ten Start-menu entries; 'uninstall.exe /S' removed all"
}

check_round /S 'C:\Program Files\Tobrel5' "$c/Program Files/Tobrel5"
check_round '/S /D=C:\Ecole\Calcul mental' 'C:\Ecole\Calcul mental' "$c/Ecole/Calcul mental"
