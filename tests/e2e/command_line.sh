#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program started from a terminal answers as command-line programs do: --help and
# --version on standard output with status 0; any other argument, Qt's own options
# included, refused with one line naming it and the --help hint on standard error and status
# 2, before it looks for a display; and, without any display to open its window on, one line
# saying so on standard error and status 1 (no crash, no core).
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
name=$(basename "$program")
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

out=$("$program" --version) || fail "--version ended with status $?"
[ "$out" = "$name $version" ] || fail "--version printed '$out'"

out=$("$program" --help) || fail "--help ended with status $?"
[[ $out == "Usage : $name "* ]] || fail "--help printed '$out'"

# Refused without a display: a program that went on to open a window would say it has none
# (status 1) instead.
for arguments in "--foo|option inconnue « --foo »" "extra|argument en trop « extra »" \
  "-reverse|option inconnue « -reverse »" "-platform offscreen|option inconnue « -platform »" \
  "--version --foo|option inconnue « --foo »" "-h -|argument en trop « - »"; do
  says=${arguments#*|}
  read -r -a words <<<"${arguments%%|*}"
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "${words[@]}" 2>&1 >/dev/null)
  status=$?
  [ "$status" = 2 ] || fail "${words[*]}: status $status instead of 2"
  [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "${words[*]}: not one line but: $err"
  [[ $err == "$name : $says"*"$name --help"* ]] || fail "${words[*]}: '$err'"
done

err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "without a display: status $status instead of 1"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "without a display: not one line but: $err"
[[ $err == "$name : "*DISPLAY* ]] || fail "without a display: '$err'"
echo "PASS: $name answers --help, --version, refuses other arguments and says it has no display"
