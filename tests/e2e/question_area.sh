# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of Tobrel5's question area for the end-to-end tests. Sourced, not run; expects
# `shots`, a folder for the pictures, `window`, Tobrel5's window, by the first picture, and
# scripts/lib/xvfb.sh.
# Only the area between the top band and the bottom band is taken: the time bar, which
# moves by itself, is in the bottom band, so a difference means the question area changed.
# Each wait below ends on the picture it waits for, within TOBREL_STEP_LIMIT seconds, and
# at once when the program or the X server has ended.

# The question area of `window` (Tobrel5's), wherever the window stands and whatever room the
# desktop's panels leave it: the rows 60 to 660 of a window 767 pixels high, in proportion, as
# the layout scales with the height.
question_area_crop() {
  local x=0 y=0 w=0 h=0
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
    /^  Width:/ {print "w=" $2} /^  Height:/ {print "h=" $2}')"
  echo "${w}x$((h * 600 / 767))+$x+$((y + h * 60 / 767))"
}

# area NAME: takes the picture and prints its checksum.
area() {
  import -window root -crop "$(question_area_crop)" +repage "$shots/$1.png" && md5sum <"$shots/$1.png" | cut -d' ' -f1
}

# blinks: the pictures a waiting question gives over more than one blink of the answer's
# caret, one checksum a line. The pictures are spread over a span of time, which is what is
# sampled: there is nothing to wait for.
blinks() {
  local i
  for i in 1 2 3 4 5 6 7; do
    area "blink$i"
    sleep 0.2
  done | sort -u
}

# area_still NAME: the area once the program has finished drawing it: two pictures in a row
# the same; prints its sum.
area_same_twice() {
  local now
  now=$(area "$1")
  [ "$now" = "${AREA_SUM:-}" ] && return 0
  AREA_SUM=$now
  return 1
}
area_still() {
  AREA_SUM=
  tobrel_wait_for "the question area to be still ($1)" "$TOBREL_STEP_LIMIT" area_same_twice "$1" || return 1
  echo "$AREA_SUM"
}

area_outside() {
  AREA_SUM=$(area "$2")
  ! grep -qx "$AREA_SUM" <<<"$1"
}
area_differs() {
  AREA_SUM=$(area "$2")
  [ "$AREA_SUM" != "$1" ]
}
area_is() {
  AREA_SUM=$(area "$2")
  [ "$AREA_SUM" = "$1" ]
}

# area_not_among SEEN NAME: waits for a picture that is none of the pictures SEEN; fails when
# none comes.
area_not_among() {
  tobrel_wait_for "a picture other than the ones seen ($2)" "$TOBREL_STEP_LIMIT" area_outside "$1" "$2"
}

# area_changed_from REFERENCE NAME: takes the area again until it differs from the reference;
# prints the last picture's sum and fails when it never changed.
area_changed_from() {
  local status=0
  tobrel_wait_for "a change of the question area ($2)" "$TOBREL_STEP_LIMIT" area_differs "$1" "$2" || status=1
  echo "$AREA_SUM"
  return "$status"
}

# area_becomes REFERENCE NAME: takes the area again until it is the reference.
area_becomes() {
  tobrel_wait_for "the question area to come back ($2)" "$TOBREL_STEP_LIMIT" area_is "$1" "$2"
}

# press_until_changed WINDOW KEY REFERENCE NAME: presses KEY, again every second or two, until the
# area differs from REFERENCE; prints its sum. For a key that is refused until a pause of the
# program has ended: the program's clock may run late on a busy machine.
area_changed_within() {
  tobrel_wait_for "a change of the question area ($2)" 2 area_differs "$1" "$2" 2>/dev/null && return 0
  tobrel_check_running || return 2
  return 1
}
press_until_changed() {
  local window=$1 key=$2 reference=$3 name=$4 deadline status
  deadline=$(tobrel_deadline "$TOBREL_STEP_LIMIT")
  while :; do
    xdotool key --window "$window" "$key"
    area_changed_within "$reference" "$name"
    status=$?
    [ "$status" = 0 ] && { echo "$AREA_SUM"; return 0; }
    [ "$status" = 2 ] && return 1
    if [ "$(tobrel_now)" -ge "$deadline" ]; then
      echo "the key $key never changed the question area ($name)" >&2
      return 1
    fi
  done
}
