#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, one a line, each text that speech-dispatcher gave its voice, as read from its own
log (log level 5): what the voice says once speech-dispatcher has read the symbols, marks and
tags removed, a character on its own. With --sent, prints instead what the screen reader sent (each SPEAK command)."""
import html
import re
import sys


def tidy(text):
    return re.sub(r"\s+", " ", html.unescape(re.sub(r"<[^>]*>", " ", text))).strip()


def sent(log):
    message = None
    for line in log:
        found = re.search(r"\d+:DATA:\|(.*)$", line.rstrip("\n"))
        if not found:
            continue
        data = found.group(1)
        if message is None:
            if data == "SPEAK":
                message = []
        elif data == ".":
            yield tidy(" ".join(message))
            message = None
        else:
            message.append(data)


def voiced(log):
    # A text with line breaks spans several lines of the log, up to its closing tag; a
    # character (a key echoed, one rubbed out) comes after the command CHAR, without tags.
    message = None
    character = False
    for line in log:
        line = line.rstrip("\n")
        if message is None:
            if "Command sent to output module: |CHAR" in line:
                character = True
                continue
            found = re.search(r"Command sent to output module: \|(.+)\| \(0\)$", line)
            if character and found and not found.group(1).startswith("<speak>"):
                character = False
                yield tidy(found.group(1))
                continue
            found = re.search(r"Command sent to output module: \|(<speak>.*)$", line)
            if not found:
                continue
            message = [found.group(1)]
        else:
            message.append(line)
        if "</speak>" in message[-1]:
            yield tidy(" ".join(message).rsplit("</speak>", 1)[0])
            message = None


read = sent if "--sent" in sys.argv[1:] else voiced
with open(sys.argv[-1], errors="replace") as log:
    for text in read(log):
        print(text)
