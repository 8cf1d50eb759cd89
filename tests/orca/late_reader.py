#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader that answers late, as Orca does when a key begins one of its own commands:
on the accessibility bus it keeps the press of the key with the keysym given (in decimal) at
once, and keeps its release only after SECONDS (0.3 by default), busy meanwhile. Every other
key is left to the program at once. Prints "listening" once the registry tells it the keys.
Usage: late_reader.py KEYSYM [SECONDS]"""
import sys
import time

import pyatspi


def main():
    keysym = int(sys.argv[1])
    delay = float(sys.argv[2]) if len(sys.argv) > 2 else 0.3

    def heard(event):
        if event.id != keysym:
            return False
        if event.type == pyatspi.KEY_RELEASED_EVENT:
            time.sleep(delay)
        return True

    pyatspi.Registry.registerKeystrokeListener(
        heard, mask=pyatspi.allModifiers(), kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True, preemptive=True)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
