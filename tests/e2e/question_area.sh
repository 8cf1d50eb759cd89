# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of Tobrel5's question area for the end-to-end tests. Sourced, not run; expects
# `shots`, a folder for the pictures.
# Only the area between the top band and the bottom band is taken: the time bar, which
# moves by itself, is in the bottom band, so a difference means the question area changed.

# area NAME: takes the picture and prints its checksum.
area() {
  import -window root -crop 1024x600+0+60 +repage "$shots/$1.png" && md5sum <"$shots/$1.png" | cut -d' ' -f1
}

# blinks: the pictures a waiting question gives over more than one blink of the answer's
# caret, one checksum a line.
blinks() {
  local i
  for i in 1 2 3 4 5 6 7; do
    area "blink$i"
    sleep 0.2
  done | sort -u
}

# area_not_among SEEN NAME: waits (up to 3 s, for a busy machine) for a picture that is none
# of the pictures SEEN; fails when none comes.
area_not_among() {
  local seen=$1 name=$2 sum
  for _ in $(seq 1 15); do
    sum=$(area "$name")
    grep -qx "$sum" <<<"$seen" || return 0
    sleep 0.2
  done
  return 1
}

# Takes the area again until it differs from the reference, for a program slowed down by a
# busy machine; prints the last picture's sum and fails when it never changed.
area_changed_from() {
  local reference=$1 name=$2 sum
  for _ in $(seq 1 15); do
    sum=$(area "$name")
    [ "$sum" != "$reference" ] && break
    sleep 0.2
  done
  echo "$sum"
  [ "$sum" != "$reference" ]
}

# Takes the area again until it is the reference, for a slowed-down program.
area_becomes() {
  local reference=$1 name=$2
  for _ in $(seq 1 15); do
    [ "$(area "$name")" = "$reference" ] && return 0
    sleep 0.2
  done
  return 1
}
