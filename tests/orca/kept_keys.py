#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, one a line, each key a program told the screen readers through AT-SPI and what
they answered, as read from dbus-monitor's output on the accessibility bus: the keysym in
decimal, "press" or "release", the modifiers in decimal, then "kept" (a screen reader took the
key for itself, the program must not have it), "given", "unanswered" (the bus answered with an
error) or "pending" (no answer yet)."""
import re
import sys

CALL = re.compile(r"^method call .* sender=(\S+) .* serial=(\d+) .*member=NotifyListenersSync")
RETURN = re.compile(r"^method return .* destination=(\S+) .*reply_serial=(\d+)")
ERROR = re.compile(r"^error .* destination=(\S+) .*reply_serial=(\d+)")


def main(path):
    calls = {}
    order = []
    with open(path, errors="replace") as log:
        lines = log.read().splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        call = CALL.match(line)
        answer = RETURN.match(line) or ERROR.match(line)
        if call:
            # The event's fields follow: kind, keysym, keycode, modifiers, time, text, is-text.
            values = []
            j = i + 1
            while j < len(lines) and not lines[j].startswith(("method", "signal", "error")):
                found = re.match(r"^\s+(?:uint32|int32)\s+(-?\d+)", lines[j])
                if found:
                    values.append(int(found.group(1)))
                j += 1
            if len(values) >= 4:
                key = (call.group(1), call.group(2))
                calls[key] = {"kind": "release" if values[0] else "press", "keysym": values[1],
                              "modifiers": values[3], "answer": "pending"}
                order.append(key)
            i = j
            continue
        if answer:
            key = (answer.group(1), answer.group(2))
            if key in calls:
                given = "given"
                if line.startswith("error"):
                    given = "unanswered"
                elif i + 1 < len(lines) and re.match(r"^\s+boolean true", lines[i + 1]):
                    given = "kept"
                calls[key]["answer"] = given
        i += 1
    for key in order:
        c = calls[key]
        print(f"{c['keysym']} {c['kind']} {c['modifiers']} {c['answer']}")


if __name__ == "__main__":
    main(sys.argv[-1])
