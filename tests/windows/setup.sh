#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup program under Wine (said to be Windows 10), silent as school IT runs it: "/S"
# installs the nine programs into C:\Program Files\Tobrel5 with one Start-menu entry each
# (for all users, sorted in the series' order) and an entry in the list of installed
# programs; a Start-menu entry starts its program; "uninstall.exe /S" removes all of it. Then
# the same with "/D=" for another folder, the folders it made removed with it. The entry
# names the publisher (the project's, as the build was configured) and the size, each
# shortcut has its description and each program the publisher in its version, a manifest for
# Windows 10 and later on x64 and subsystem version 10.0. A setup run over an installation
# updates it in place, "/D=" elsewhere notwithstanding. With a program open, neither the setup
# nor the uninstaller can do all of it: each ends with a nonzero status, and the uninstall
# entry still lists what is left. The teacher's guide goes with the programs, with its own
# Start-menu entry. The switches: every silent spelling installs without a window, /? lists
# the switches and ends with 0, an unknown one ends with 2 at once, /LOG= writes the log; a
# version older than the one installed is refused with 2, unless /ALLOWDOWNGRADE; on a
# Windows older than 10 the setup refuses with 2, in a message box when not silent.
# Usage: setup.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix.
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_need_x_tools
tobrel_wine_test
tobrel_wine_shots
tobrel_wine_windows win10 || fail "Wine could not be said to be Windows 10"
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

# The publisher, one name for the whole build: the project's, not the Debian package's
# maintainer.
publisher=$(tobrel_build_publisher "$build")
[ -n "$publisher" ] || fail "no TOBREL_PUBLISHER in $build/CMakeCache.txt"
maintainer=$(sed -n 's/^Maintainer: *\([^<]*[^< ]\) *<.*/\1/p' "$here/../../debian/control")
[ "$publisher" != "$maintainer" ] || fail "the publisher is debian/control's maintainer, '$maintainer'"

# utf16_has FILE TEXT: FILE holds TEXT in UTF-16 (version resources, shortcuts' descriptions).
utf16_has() {
  python3 -c 'import sys; sys.exit(0 if sys.argv[2].encode("utf-16-le") in open(sys.argv[1], "rb").read() else 1)' "$1" "$2"
}

pe="$here/pe.py"
for p in "${programs[@]}"; do
  exe="$build/apps/$p.exe"
  [ "$(python3 "$pe" string "$exe" CompanyName)" = "$publisher" ] ||
    fail "$p.exe does not name the publisher '$publisher' as CompanyName"
  manifest=$(python3 "$pe" manifest "$exe") || fail "$p.exe has no manifest that parses"
  grep -qF '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' <<<"$manifest" ||
    fail "$p.exe's manifest does not name Windows 10 as supported"
  [ "$(grep -c '<supportedOS' <<<"$manifest")" = 1 ] || fail "$p.exe's manifest names other Windows than 10 and later"
  grep -q 'processorArchitecture="amd64"' <<<"$manifest" || fail "$p.exe's manifest does not say x64"
  grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest" || fail "$p.exe's manifest asks for other rights"
  [ "$(python3 "$pe" subsystem "$exe")" = 10.0 ] || fail "$p.exe's subsystem version is not 10.0"
done
[ "$(python3 "$pe" string "$setup" CompanyName)" = "$publisher" ] || fail "the setup does not name the publisher '$publisher'"
echo "PASS: the nine programs and the setup name the publisher '$publisher'; each program has a manifest for Windows 10 and later on x64"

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
  # The drills' entries, sorted by name character by character, come in the series' order.
  local order expected_order
  order=$(cd "$menu" && LC_ALL=C ls Pivra*.lnk | while read -r lnk; do grep -oaE 'Pivra5_[0-9]+\.exe' "$lnk" | head -n1; done | tr '\n' ' ')
  expected_order=$(printf '%s.exe ' "${programs[@]:1}")
  [ "$order" = "$expected_order" ] || fail "the drills' Start-menu entries sort as $order, not $expected_order"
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
  utf16_has "$menu/Pivra 5e – Relatifs (03), addition.lnk" "Additionner trois relatifs écrits avec leurs parenthèses" ||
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

# --- the switches a deployment tool gives ----------------------------------------------------
# The messages follow French typography: a no-break space before the colon, inside
# "Windows 10" and "64 bits".
nb=$(printf '\302\240')
# setup_run ARGS...: the setup with these arguments, its standard output in $work_out; its
# status, or 124 when it was still waiting after 60 s (a window nobody answers).
work_out=$(mktemp)
tobrel_on_exit 'rm -f "$work_out"'
setup_run() {
  local status=0
  timeout 60 "$WINE" "$setup" "$@" >"$work_out" 2>/dev/null || status=$?
  "$WINESERVER" -w
  return $status
}
installed_version() {
  "$WINE" reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r' | sed -n 's/.*DisplayVersion *REG_SZ *//p'
}
for help in '/?' /h /HELP -help; do
  status=0
  setup_run "$help" || status=$?
  [ "$status" = 0 ] || fail "the setup $help ended with status $status"
  grep -q '/quiet' "$work_out" && grep -q '/ALLOWDOWNGRADE' "$work_out" && grep -q 'Statut de fin' "$work_out" ||
    fail "the setup $help did not list the switches: $(head -c 300 "$work_out")"
  [ ! -e "$dir" ] || fail "the setup $help installed"
done
echo "PASS: /?, /h, /HELP and -help list the switches and the statuses and end with 0"
for unknown in /bogus /Sx --quiet /LOG= '/D'; do
  status=0
  setup_run /S "$unknown" || status=$?
  [ "$status" = 2 ] || fail "the setup /S $unknown ended with status $status, not 2"
  grep -q 'Option inconnue' "$work_out" || fail "the setup /S $unknown did not say the switch is unknown: $(cat "$work_out")"
  status=0
  setup_run "$unknown" || status=$?
  [ "$status" = 2 ] || fail "the setup $unknown (not silent) ended with status $status, not 2 at once"
  [ ! -e "$dir" ] || fail "the setup $unknown installed"
done
echo "PASS: unknown switches end the setup with status 2 at once, silent or not, and it says so"
# Each silent spelling installs (the first) or updates in place without a window; the log
# says what was done and how it ended.
first=1
for silent in /quiet /qn /q /SILENT /verysilent -s '/quiet /norestart'; do
  status=0
  # shellcheck disable=SC2086
  setup_run $silent '/LOG=C:\journal d'"'"'installation.txt' || status=$?
  [ "$status" = 0 ] || fail "the setup $silent ended with status $status"
  [ "$(installed_version)" = 1.0 ] || fail "the setup $silent did not install"
  log="$c/journal d'installation.txt"
  text=$(iconv -f UTF-16 -t UTF-8 "$log" 2>/dev/null) || fail "the setup $silent wrote no UTF-16 log"
  grep -q "Fin${nb}: statut 0, Tobrel 5e 1.0 installé dans C:.Program Files.Tobrel5" <<<"$text" ||
    fail "the log of $silent does not say how it ended: $text"
  if [ "$first" = 0 ]; then
    grep -q 'mise à jour sur place' <<<"$text" || fail "the log of $silent does not say it updated: $text"
  fi
  first=0
done
echo "PASS: /quiet, /qn, /q, /SILENT, /verysilent, -s and /norestart install silently with status 0, and /LOG= says so"

# --- a version older than the one installed --------------------------------------------------
work_nsi=$(mktemp -d)
tobrel_on_exit 'rm -rf "$work_nsi"'
makensis -V2 -INPUTCHARSET UTF8 -DVERSION=1.1 -DOUTFILE="$work_nsi/Tobrel5-1.1-setup.exe" "$build/apps/windows/setup.nsi" \
  >"$work_nsi/makensis.log" 2>&1 || fail "makensis could not make the setup of version 1.1: $(tail -5 "$work_nsi/makensis.log")"
timeout 120 "$WINE" "$work_nsi/Tobrel5-1.1-setup.exe" /S >/dev/null 2>&1 || fail "the setup 1.1 /S over 1.0 ended with status $?"
"$WINESERVER" -w
[ "$(installed_version)" = 1.1 ] || fail "the setup 1.1 did not update 1.0"
newer=$(state)
status=0
setup_run /S '/LOG=C:\retour.txt' || status=$?
[ "$status" = 2 ] || fail "the setup 1.0 /S over 1.1 ended with status $status, not 2"
grep -q 'Tobrel 5e 1.1 est déjà installé, plus récent que cette version 1.0.*/ALLOWDOWNGRADE' "$work_out" ||
  fail "the refusal of 1.0 over 1.1 does not say why: $(cat "$work_out")"
iconv -f UTF-16 -t UTF-8 "$c/retour.txt" | grep -q "Fin${nb}: statut 2" || fail "the log of the refusal does not end with status 2"
rm -f "$c/retour.txt"
[ "$(state)" = "$newer" ] || { echo "FAIL: the refused downgrade changed the prefix:"; diff <(echo "$newer") <(state) | head; exit 1; }
echo "PASS: the setup 1.0 over 1.1 is refused with status 2, saying so, and changes nothing"
setup_run /S /ALLOWDOWNGRADE || fail "the setup 1.0 /S /ALLOWDOWNGRADE over 1.1 ended with status $?"
[ "$(installed_version)" = 1.0 ] || fail "/ALLOWDOWNGRADE did not put 1.0 back"
for p in "${programs[@]}"; do
  cmp -s "$build/apps/$p.exe" "$dir/$p.exe" || fail "$p.exe is not 1.0's after /ALLOWDOWNGRADE"
done
echo "PASS: with /ALLOWDOWNGRADE the setup 1.0 replaces 1.1"
quiet_uninstall || fail "the uninstaller ended with status $?"
"$WINESERVER" -w
rm -f "$c/journal d'installation.txt"
[ "$(state)" = "$before" ] || { echo "FAIL: the prefix changed:"; diff <(echo "$before") <(state) | head -20; exit 1; }

# --- an older Windows ------------------------------------------------------------------------
tobrel_wine_windows win81 || fail "Wine could not be said to be Windows 8.1"
older=$(state)
status=0
setup_run /S || status=$?
[ "$status" = 2 ] || fail "on Windows 8.1 the setup /S ended with status $status, not 2"
grep -q "demande Windows${nb}10 ou plus récent, en 64${nb}bits" "$work_out" || fail "on Windows 8.1 the setup did not say why: $(cat "$work_out")"
[ ! -e "$dir" ] || fail "on Windows 8.1 the setup installed"
# Not silent: the refusal in a message box, which Enter closes, and the same status.
tobrel_launch "$WINE" "$setup"
window=$(tobrel_wait_window "Tobrel 5e 1.0 : installation") || fail "on Windows 8.1 the setup showed no message"
tobrel_settled_screen >/dev/null
import -window root "$shots/setup-windows-ancien.png" 2>/dev/null
# Read from the box alone, enlarged: its text is small for the OCR.
import -window "$window" -resize 300% "$shots/setup-windows-ancien-message.png" 2>/dev/null
text=$(tesseract "$shots/setup-windows-ancien-message.png" - 2>/dev/null | tr '\n' ' ')
grep -q 'Windows 10' <<<"$text" && grep -q 'version plus ancienne' <<<"$text" || fail "the message box does not read as the refusal: $text"
xdotool windowfocus "$window" 2>/dev/null
xdotool key Return
tobrel_wait_for "the setup to end" 20 tobrel_program_ended || fail "the setup did not end once its message was closed"
tobrel_program_status
[ "$TOBREL_PROGRAM_STATUS" = 2 ] || fail "on Windows 8.1 the setup ended with status $TOBREL_PROGRAM_STATUS once its message was closed, not 2"
"$WINESERVER" -w
[ "$(state)" = "$older" ] || { echo "FAIL: the refusal changed the prefix:"; diff <(echo "$older") <(state) | head; exit 1; }
echo "PASS: on Windows 8.1 the setup refuses with status 2, in a message box when not silent, and installs nothing"
