#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, one per line, the role and the text of every showing accessible object of the
application named as argument, as a screen reader on AT-SPI finds them: ROLE<TAB>TEXT.
With --press TEXT, runs instead the press action of the showing button whose name holds TEXT
(its own, or an announcement that says it), as an
assistive technology would, and fails when there is none. With --centre TEXT, prints the
screen position X Y of the middle of that button, for a mouse click."""
import sys

import pyatspi


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount) or node.name or ""
    except NotImplementedError:
        return node.name or ""


def walk(node, depth=0):
    if depth > 30:
        return
    try:
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return
    if showing:
        shown = text_of(node).replace("\n", "\\n")
        if shown:
            print(f"{node.getRoleName()}\t{shown}")
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def press(node, name, depth=0):
    if depth > 30:
        return False
    try:
        if node.getRoleName() == "push button" and name in (node.name or ""):
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    return action.doAction(i)
    except Exception:
        pass
    return any(press(child, name, depth + 1) for child in node if child is not None)


def button(node, name, depth=0):
    if depth > 30:
        return None
    try:
        if node.getRoleName() == "push button" and name in (node.name or "") and \
           node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    except Exception:
        return None
    for child in node:
        if child is not None:
            found = button(child, name, depth + 1)
            if found is not None:
                return found
    return None


def centre(app, name):
    found = button(app, name)
    if found is None:
        return 1
    box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)
    return 0


def main():
    name = sys.argv[1]
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            if len(sys.argv) > 3 and sys.argv[2] == "--press":
                return 0 if press(app, sys.argv[3]) else 1
            if len(sys.argv) > 3 and sys.argv[2] == "--centre":
                return centre(app, sys.argv[3])
            walk(app)
            return 0
    print(f"no application named {name}", file=sys.stderr)
    return 1


sys.exit(main())
