#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs on a Windows desktop with its taskbar (Wine's shell desktop, 1366x768), the
# taskbar kept on top of every window as Windows keeps it, of two sizes: Tobrel5 is maximised in the work area that the taskbar leaves, so that its inner
# area (both bands) is all in it and fills it; a drill takes the whole screen.
# Wine's taskbar stays at the bottom (its explorer takes the work area back from a taskbar
# put on another side), so that only the bottom is tried; the maximised state Windows
# gives does not depend on the side.
# Usage: taskbar.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix;
# TOBREL_KEEP_SHOTS=1 keeps the screenshots (their folder is printed).
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_need_x_tools
tobrel_wine_test
compiler=$(command -v x86_64-w64-mingw32-gcc || command -v x86_64-w64-mingw32-gcc-posix || true)
[ -n "$compiler" ] || { echo "the MinGW compiler is needed for the test's helper (package gcc-mingw-w64-x86-64)"; exit 77; }
tobrel_wine_shots
"$compiler" -O2 -Wall -o "$shots/screen.exe" "$here/screen.c" -luser32 || fail "the helper screen.c does not build"
tobrel_start_xvfb 1366x768x24 || exit 1
# Every program of the prefix opens in the shell desktop, with its taskbar.
"$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1 &&
  "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d 1366x768 /f >/dev/null 2>&1 ||
  fail "the shell desktop could not be chosen"
"$WINESERVER" -w

# shell_desktop: starts the shell desktop, with its taskbar, and waits for it. Made by a
# program's own start instead, the desktop would have no taskbar.
shell_desktop() {
  "$WINE" explorer /desktop=shell,1366x768 >/dev/null 2>&1 &
  tobrel_wait_window "shell - Wine desktop" >/dev/null || fail "Wine's shell desktop did not open"
}

# rect NAME: "L T R B" of the line NAME in the helper's report `report`.
rect() { sed -n "s/^$1 //p" <<<"$report" | tr -d '\r'; }

# run_case SIDE SIZE: Tobrel5 with the taskbar on SIDE, SIZE pixels thick.
run_case() {
  local side=$1 size=$2 wl wt wr wb cl ct cr cb
  "$WINE" "$shots/screen.exe" taskbar "$side" "$size" >"$shots/taskbar.txt" 2>&1 ||
    fail "the taskbar could not be put on the $side: $(cat "$shots/taskbar.txt")"
  tobrel_launch "$WINE" "$build/apps/Tobrel5.exe"
  report=$("$WINE" "$shots/screen.exe" window "Tobrel 5e" 2>&1) || fail "$side $size: $report"
  read -r wl wt wr wb <<<"$(rect work)"
  read -r cl ct cr cb <<<"$(rect client)"
  # The work area is what the taskbar leaves.
  case $side in
    bottom) [ "$wb" = $((768 - size)) ] ;;
    top) [ "$wt" = "$size" ] ;;
    left) [ "$wl" = "$size" ] ;;
    right) [ "$wr" = $((1366 - size)) ] ;;
  esac || fail "$side $size: the work area is $wl $wt $wr $wb"
  grep -q '^state maximized' <<<"$report" || fail "$side $size: Tobrel5 is not maximised: $(tr '\n' ' ' <<<"$report")"
  # The inner area lies in the work area and fills it but for the title bar above.
  [ "$cl" = "$wl" ] && [ "$cr" = "$wr" ] && [ "$cb" = "$wb" ] && [ "$ct" -ge "$wt" ] && [ "$ct" -le $((wt + 40)) ] ||
    fail "$side $size: the inner area $cl $ct $cr $cb does not fill the work area $wl $wt $wr $wb"
  import -window root "$shots/tobrel-$side-$size.png" 2>/dev/null
  xdotool key Escape
  tobrel_expect_end "$side $size: Escape did not end Tobrel5.exe"
  echo "PASS: taskbar $size px on the $side: Tobrel5 maximised, its inner area $cl $ct $cr $cb in the work area $wl $wt $wr $wb"
}

# The desktop stays for all the cases: the Wine server with it.
shell_desktop
run_case bottom 40
run_case bottom 72

# A drill takes the whole screen (Windows puts the taskbar behind a full-screen window).
"$WINE" "$shots/screen.exe" taskbar bottom 40 >/dev/null 2>&1 || fail "the taskbar could not be put back"
tobrel_launch "$WINE" "$build/apps/Pivra5_05.exe"
report=$("$WINE" "$shots/screen.exe" window "Pivra" 2>&1) || fail "drill: $report"
[ "$(rect window)" = "0 0 1366 768" ] && [ "$(rect client)" = "0 0 1366 768" ] ||
  fail "the drill does not take the whole screen: $(tr '\n' ' ' <<<"$report")"
import -window root "$shots/drill.png" 2>/dev/null
xdotool key alt+F4
tobrel_expect_end "Alt+F4 did not end Pivra5_05.exe"
echo "PASS: the drill takes the whole screen, 0 0 1366 768, the taskbar notwithstanding"
