#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Display scaling: at 125 % and 150 % (Wine's LogPixels 120 and 144, as Windows' display
# settings set it), Tobrel5's teacher's panel (Ctrl+P) is 1.25 and 1.5 times as large as at
# 100 %, its text with it, so that it stays as legible on a small screen; the window still
# fills the 1366x768 screen. Measured on screenshots: the panel's grey background.
# Usage: scaling.sh BUILD_DIR, with WINEPREFIX a prefix made by tobrel_wine_prefix;
# TOBREL_KEEP_SHOTS=1 keeps the screenshots (their folder is printed).
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/wine.sh"
tobrel_need_x_tools
tobrel_wine_test
tobrel_wine_shots
tobrel_start_xvfb 1366x768x24 || exit 1
panel_colour='srgb(224,224,224)'

# panel_size NAME: "WIDTH HEIGHT" of the panel's background on a new screenshot NAME, once
# the panel is on screen.
panel_shown() {
  import -window root "$shots/$1.png" 2>/dev/null || return 1
  size=$(convert "$shots/$1.png" -fill white -opaque "$panel_colour" -fill black +opaque white -trim \
    -format '%w %h' info: 2>/dev/null) || return 1
  [ "${size%% *}" -ge 200 ]
}

declare -A widths heights
for dpi in 96 120 144; do
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 &&
    "$WINE" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
      /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 || fail "LogPixels $dpi could not be set"
  "$WINESERVER" -w
  tobrel_launch "$WINE" "$build/apps/Tobrel5.exe"
  window=$(tobrel_wait_window "Tobrel 5e") || fail "$dpi dpi: Tobrel5 opened no window"
  geometry=$(xwininfo -id "$window")
  w=$(awk '/^  Width:/ {print $2}' <<<"$geometry")
  h=$(awk '/^  Height:/ {print $2}' <<<"$geometry")
  [ "$w" -ge 1340 ] && [ "$h" -ge 700 ] || fail "$dpi dpi: the window is ${w}x$h, not the screen's size"
  tobrel_settled_screen >/dev/null
  xdotool key --window "$window" ctrl+p 2>/dev/null
  tobrel_wait_for "the teacher's panel at $dpi dpi" 40 panel_shown "panel-$dpi" || fail "$dpi dpi: Ctrl+P showed no panel"
  read -r widths[$dpi] heights[$dpi] <<<"$size"
  xdotool key --window "$window" Escape 2>/dev/null
  tobrel_wait_for "the panel to close at $dpi dpi" "$TOBREL_STEP_LIMIT" eval '! panel_shown "closed-$dpi"' ||
    fail "$dpi dpi: Escape did not close the panel"
  xdotool key --window "$window" Escape 2>/dev/null
  tobrel_expect_end "$dpi dpi: Escape did not end Tobrel5.exe"
  echo "PASS: $dpi dpi: the window fills the screen (${w}x$h), the panel is ${widths[$dpi]}x${heights[$dpi]}"
done

# Each side in proportion to the scale, within 4 %.
for dpi in 120 144; do
  python3 -c '
import sys
w0, h0, w, h, dpi = map(float, sys.argv[1:])
scale = dpi / 96
sys.exit(0 if all(abs(b / a - scale) <= 0.04 * scale for a, b in ((w0, w), (h0, h))) else 1)' \
    "${widths[96]}" "${heights[96]}" "${widths[$dpi]}" "${heights[$dpi]}" "$dpi" ||
    fail "at $dpi dpi the panel is ${widths[$dpi]}x${heights[$dpi]}, not $dpi/96 of ${widths[96]}x${heights[96]}"
done
echo "PASS: the teacher's panel follows the display's scale: ${widths[96]}x${heights[96]}, ${widths[120]}x${heights[120]}, ${widths[144]}x${heights[144]}"
