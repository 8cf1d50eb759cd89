#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, one a line, each text that a screen reader sent to speech-dispatcher, as read from
speech-dispatcher's own log (log level 5): the SSML of every SPEAK command, marks and tags
removed."""
import html
import re
import sys


def spoken(log):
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
            text = re.sub(r"<[^>]*>", "", " ".join(message))
            yield html.unescape(text).strip()
            message = None
        else:
            message.append(data)


with open(sys.argv[1], errors="replace") as log:
    for text in spoken(log):
        print(text)
