#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A drill on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2 on a 2048 x 1536 screen)
# against the same drill at 1024 x 768: scaled down, the high-density screen is the ordinary
# one (same layout), and its kept pictures (the centre of the window, the logo) and text are drawn
# at the full density: not 1x pixels scaled up, whose 2 x 2 blocks would all be uniform.
# Usage: high_dpi.sh PROGRAM CAPTION
set -uo pipefail
program=$1
caption=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tobrel_need_x_tools
command -v compare >/dev/null || { echo "imagemagick's compare is needed"; exit 77; }
pid=""
shots=$(mktemp -d)
tobrel_on_exit '[ -n "${TOBREL_KEEP:-}" ] && cp "$shots"/*.png "$TOBREL_KEEP"/; rm -rf "$shots"'

# shoot SCREEN SCALE FILE: the program's first screen on a screen of that size and scale.
shoot() {
  (
    tobrel_start_xvfb "$1x24" || exit 1
    QT_SCALE_FACTOR=$2 tobrel_launch "$program"
    tobrel_wait_window "$caption" >/dev/null || fail "no window captioned '$caption' at scale $2"
    xdotool mousemove 1 1
    tobrel_settled_screen >/dev/null || fail "the screen at scale $2 never settles"
    import -window root "$3"
    tobrel_stop_program
    true
  ) || exit 1
}
shoot 1024x768 1 "$shots/one.png"
shoot 2048x1536 2 "$shots/two.png"

# rmse A B: the normalised root-mean-square difference of two pictures.
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Softened a little, so that the finer anti-aliasing of the letters does not count: a control
# out of place by a few pixels still does.
convert "$shots/two.png" -filter box -resize 50% -blur 0x1.5 "$shots/two-down.png"
convert "$shots/one.png" -blur 0x1.5 "$shots/one-soft.png"
same=$(rmse "$shots/one-soft.png" "$shots/two-down.png")
above 0.02 "$same" || fail "scaled down, the high-density screen differs from the 1x one by $same"

# Each region, in 1x pixels: its difference from its own 2 x 2 blocks.
for region in "centre 960x320+30+230" "logo 100x110+930+660" "whole 1024x767+0+0"; do
  set -- $region
  geometry=$(awk -v g="$2" 'BEGIN { split(g, a, /[x+]/); printf "%dx%d+%d+%d", 2*a[1], 2*a[2], 2*a[3], 2*a[4] }')
  convert "$shots/two.png" -crop "$geometry" +repage "$shots/$1.png"
  convert "$shots/$1.png" -sample 50% -sample 200% "$shots/$1-blocks.png"
  detail=$(rmse "$shots/$1.png" "$shots/$1-blocks.png")
  above "$detail" 0.01 || fail "the $1 at scale 2 is 1x pixels scaled up (detail $detail)"
  echo "$1: detail $detail at scale 2"
done
echo "PASS: $(basename "$program") at scale 2 has the 1x layout (difference $same) and sharp pictures"
