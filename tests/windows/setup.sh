#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup program under Wine, silent as school IT runs it: "/S" installs the nine programs
# into C:\Program Files\Tobrel5 with one Start-menu entry each (for all users) and an entry
# in the list of installed programs; a Start-menu entry starts its program; "uninstall.exe
# /S" removes all of it. Then the same with "/D=" for another folder, the folders it made
# removed with it. The entry names the publisher and the size, each shortcut has its
# description and each program the publisher in its version. A setup run over an
# installation updates it in place, "/D=" elsewhere notwithstanding. With a program open,
# neither the setup nor the uninstaller can do all of it: each ends with a nonzero status,
# and the uninstall entry still lists what is left. The teacher's guide goes with the
# programs, with its own Start-menu entry.
# Usage: setup.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix.
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_need_x_tools
tobrel_wine_test
setup=$(ls "$build"/Tobrel5-*-setup.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || { echo "FAIL: no setup program in $build"; exit 1; }
tobrel_start_xvfb 1024x768x24 || exit 1
batch=$(mktemp --suffix=.bat)
tobrel_on_exit 'rm -f "$batch"'
pid=
# The nine programs, from the one list the build reads too.
source "$here/../../scripts/lib/setup.sh"
programs=("${TOBREL_PROGRAMS[@]}")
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

# The publisher, one name for the whole build (debian/control's maintainer).
publisher=$(sed -n 's/^Maintainer: *\([^<]*[^< ]\) *<.*/\1/p' "$here/../../debian/control")
[ -n "$publisher" ] || fail "no maintainer's name in debian/control"

# utf16_has FILE TEXT: FILE holds TEXT in UTF-16 (version resources, shortcuts' descriptions).
utf16_has() {
  python3 -c 'import sys; sys.exit(0 if sys.argv[2].encode("utf-16-le") in open(sys.argv[1], "rb").read() else 1)' "$1" "$2"
}

for p in "${programs[@]}"; do
  # "CompanyName", then its value, in the same string table of the version resource.
  python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
key = "CompanyName".encode("utf-16-le")
at = data.find(key)
sys.exit(0 if at >= 0 and sys.argv[2].encode("utf-16-le") in data[at:at + 200] else 1)' "$build/apps/$p.exe" "$publisher" ||
    fail "$p.exe does not name the publisher '$publisher' as CompanyName"
done

# quiet_uninstall: runs the uninstall entry's QuietUninstallString as IT tools do; its status.
quiet_uninstall() {
  local command
  command=$("$WINE" reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
    sed -n 's/.*QuietUninstallString *REG_SZ *//p')
  [ -n "$command" ] || return 100
  # The line as it stands (Wine would quote "_?=C:\Program Files\..." as an argument of its
  # own, which the uninstaller does not read), from a batch file outside the prefix.
  printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$command" >"$batch"
  "$WINE" cmd /c "$("$WINE" winepath -w "$batch" 2>/dev/null)" >/dev/null 2>&1
}


escape_closes() {
  xdotool windowfocus "$1" 2>/dev/null
  xdotool key Escape
  tobrel_wait_for "the window to close" 2 eval '! tobrel_window_shown "Tobrel 5e"' 2>/dev/null
}

# check_round SWITCHES WINDOWS_DIR UNIX_DIR [MADE]: MADE is the topmost folder the setup
# makes (Unix path), removed by the uninstaller.
check_round() {
  local windows_dir=$2 dir=$3 made=${4:-} p lnk target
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
  "$WINE" reg query "$key" /v QuietUninstallString 2>/dev/null | grep -qF "\"$windows_dir\\uninstall.exe\" /S" ||
    fail "no silent uninstaller in the list of installed programs"
  "$WINE" reg query "$key" /v Publisher 2>/dev/null | grep -qF "$publisher" ||
    fail "the list of installed programs does not name the publisher '$publisher'"
  # The size in KiB, about that of the nine programs.
  local size expected
  size=$("$WINE" reg query "$key" /v EstimatedSize 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_DWORD *//p')
  expected=0
  for p in "${programs[@]}"; do expected=$((expected + $(stat -c %s "$build/apps/$p.exe") / 1024)); done
  [ -n "$size" ] && [ $((size)) -ge $((expected * 9 / 10)) ] && [ $((size)) -le $((expected * 11 / 10 + 1024)) ] ||
    fail "EstimatedSize is '${size:-none}', not about $expected KiB"
  utf16_has "$menu/Tobrel 5e.lnk" "Calcul mental chronométré : neuf activités pour la 5e" ||
    fail "the entry 'Tobrel 5e' has no description"
  utf16_has "$menu/Pivra 5e – Relatifs (3), addition.lnk" "Additionner trois relatifs écrits avec leurs parenthèses" ||
    fail "the entry of Pivra5_03 does not say what its series practises"

  # The entry starts its program.
  "$WINE" start /unix "$menu/Tobrel 5e.lnk" >/dev/null 2>&1
  window=$(tobrel_wait_window "Tobrel 5e") || fail "the Start-menu entry 'Tobrel 5e' opened no window"
  # Escape on the menu ends it; pressed again until the window goes, as a key sent while the
  # program is still starting may be lost.
  tobrel_wait_for "Escape to close the window the Start-menu entry opened" 40 escape_closes "$window" ||
    fail "Escape did not close the window the Start-menu entry opened"
  "$WINESERVER" -w

  quiet_uninstall || fail "the uninstaller ended with status $?"
  "$WINESERVER" -w
  [ ! -e "$dir" ] || fail "the uninstaller left $windows_dir: $(ls "$dir")"
  [ -z "$made" ] || [ ! -e "$made" ] || fail "the uninstaller left the folder the setup made: $made"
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
check_round '/S /D=C:\Ecole\Calcul mental' 'C:\Ecole\Calcul mental' "$c/Ecole/Calcul mental" "$c/Ecole"

# --- an update in place, and a program open ----------------------------------------------
dir="$c/Program Files/Tobrel5"
"$WINE" "$setup" /S >/dev/null 2>&1 || fail "the setup /S ended with status $?"
"$WINESERVER" -w
# Over the installation, /D= elsewhere updates it where it is: no second copy.
"$WINE" "$setup" '/S' '/D=C:\Autre' >/dev/null 2>&1 || fail "the update /S /D=C:\Autre ended with status $?"
"$WINESERVER" -w
[ ! -e "$c/Autre" ] || fail "the update with /D= made a second copy in C:\Autre"
"$WINE" reg query "$key" /v InstallLocation 2>/dev/null | grep -qF 'C:\Program Files\Tobrel5' ||
  fail "the update moved the entry away from C:\Program Files\Tobrel5"
echo "PASS: a setup /S /D=C:\Autre over the installation updated it in place"

# Tobrel5.exe open: its file cannot be replaced nor removed.
tobrel_launch "$WINE" "$dir/Tobrel5.exe"
window=$(tobrel_wait_window "Tobrel 5e") || fail "Tobrel5.exe did not open"
status=0
"$WINE" "$setup" /S >/dev/null 2>&1 || status=$?
[ "$status" != 0 ] || fail "the setup /S ended with status 0 while Tobrel5.exe was open"
echo "PASS: with Tobrel5.exe open, the setup /S ended with status $status"
status=0
quiet_uninstall || status=$?
[ "$status" != 0 ] || fail "the uninstaller ended with status 0 while Tobrel5.exe was open"
[ -f "$dir/Tobrel5.exe" ] || fail "Tobrel5.exe went away while open"
"$WINE" reg query "$key" /v QuietUninstallString >/dev/null 2>&1 ||
  fail "the uninstaller removed the entry of the installation it left"
[ -f "$dir/uninstall.exe" ] || fail "the uninstaller removed itself from the installation it left"
echo "PASS: with Tobrel5.exe open, the uninstaller ended with status $status, its entry and uninstall.exe kept"
xdotool windowfocus "$window" 2>/dev/null
xdotool key Escape
tobrel_expect_end "Escape did not end Tobrel5.exe"
"$WINESERVER" -w
quiet_uninstall || fail "the uninstaller ended with status $? once Tobrel5.exe was closed"
"$WINESERVER" -w
[ ! -e "$dir" ] || fail "the uninstaller left $dir: $(ls "$dir")"
! "$WINE" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left $key"
after=$(state)
[ "$after" = "$before" ] || { echo "FAIL: the prefix changed:"; diff <(echo "$before") <(echo "$after") | head -20; exit 1; }
echo "PASS: once Tobrel5.exe was closed, the uninstaller removed all"
