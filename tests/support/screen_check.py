#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a screenshot of a whole screen (an X server's, a compositor's output) and checks what
the programs show on it.

screen_check.py tobrel IMAGE [SHARE]
                                  the window of Tobrel5 whole on the screen, both bands visible;
                                  with SHARE, its frame as wide as that share of the screen
screen_check.py options IMAGE     the middle of the link to the size panel in Tobrel5's top band
screen_check.py panel IMAGE       the top left corner of Tobrel5's open size panel
screen_check.py activity IMAGE    the same, during an activity: its time bar in the bottom band
screen_check.py drill IMAGE       a drill covering the screen edge to edge, no title bar, its
                                  logo whole; prints the middle of its start text ("x y") for
                                  a click
screen_check.py cover IMAGE       a drill covering the screen edge to edge, no title bar, its
                                  logo whole
screen_check.py drillbar IMAGE    the same, with its whole time bar on the screen
screen_check.py logo IMAGE        the logo of a drill whole on the screen
screen_check.py differ A B        the two screenshots differ (a key changed the screen)

Prints one line saying what it found and exits 1 when a check fails.
"""
import subprocess
import sys

LINE = (149, 157, 255)  # the thin line along the middle of Tobrel5's frame, and a drill's logo
BAND = (200, 204, 255)  # Tobrel5's bands, and the background of the drills
GREEN_TOBREL = (0, 255, 0)  # the time bar of Tobrel5
GREEN_DRILL = (0, 128, 0)  # the time bar of a drill
NAVY = (0, 0, 128)  # the start text of a drill
PANEL = (224, 224, 224)  # the size panel of Tobrel5
WHITE = (255, 255, 255)


class Image:
    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
        self.width, self.height = (int(v) for v in size.stdout.split()[:2])
        self.data = data
        if len(data) != self.width * self.height * 3:
            sys.exit(f"{path}: cannot read its pixels")

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def row(self, y):
        return [self.pixel(x, y) for x in range(self.width)]

    def column(self, x):
        return [self.pixel(x, y) for y in range(self.height)]


def longest_run(pixels, colour):
    best = run = 0
    for p in pixels:
        run = run + 1 if p == colour else 0
        best = max(best, run)
    return best


def share(pixels, colour):
    return sum(1 for p in pixels if p == colour) / max(1, len(pixels))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def tobrel_frame(image):
    """The frame's line must be whole, and both bands visible above and below it."""
    rows = [y for y in range(image.height) if longest_run(image.row(y), LINE) >= 0.4 * image.width]
    columns = [x for x in range(image.width) if longest_run(image.column(x), LINE) >= 0.4 * image.height]
    if not rows or not columns:
        fail(f"the frame of Tobrel5 is not whole on the screen (lines found: {len(rows)} rows, {len(columns)} columns)")
    top, bottom, left, right = rows[0], rows[-1], columns[0], columns[-1]
    if bottom - top < 0.5 * image.height or right - left < 0.5 * image.width:
        fail(f"only part of the frame is on the screen: {left},{top} to {right},{bottom}")

    def band_rows(ys):
        return sum(1 for y in ys if share(image.row(y)[left:right + 1], BAND) >= 0.6)

    above = band_rows(range(0, top))
    below = band_rows(range(bottom + 1, image.height))
    # The bottom band is 360/315 as high as the top one: a window cut off at the bottom, or
    # with a panel over its last rows, shows less of it. Each band's edges are rounded to
    # whole pixels: one row either way.
    if above < 10:
        fail(f"the top band is not visible ({above} rows)")
    if below < round(above * 360 / 315) - 1:
        fail(f"the bottom band is cut off: {below} rows below the frame, {above} in the top band")
    return top, bottom, left, right, above, below


def options_link(image):
    """The first text right of the middle of the top band: the link that opens the size panel."""
    top, bottom, left, right, above, below = tobrel_frame(image)
    rows = [y for y in range(0, top) if share(image.row(y)[left:right + 1], BAND) >= 0.6]
    inked = {}
    for x in range((left + right) // 2, right):
        ys = [y for y in rows if image.pixel(x, y) not in (BAND, LINE)]
        if ys:
            inked[x] = ys
    if not inked:
        fail("no text in the right half of the top band")
    xs = sorted(inked)
    first = [xs[0]]
    for x in xs[1:]:
        if x - first[-1] > 6:
            break
        first.append(x)
    ys = [y for x in first for y in inked[x]]
    return (first[0] + first[-1]) // 2, (min(ys) + max(ys)) // 2


def size_panel(image):
    """The panel is a grey box at least 150 pixels wide (a title bar may have its grey too)."""
    corners = []
    for y in range(0, image.height // 2):
        run = 0
        for x, p in enumerate(image.row(y)):
            run = run + 1 if p == PANEL else 0
            if run == 150:
                corners.append((x - 149, y))
                break
    if len(corners) < 30:
        fail(f"the size panel is not open ({len(corners)} rows of it)")
    return min(c[0] for c in corners), corners[0][1]


def drill_fills(image):
    edges = {
        "top": image.row(0),
        "bottom": image.row(image.height - 1),
        "left": image.column(0),
        "right": image.column(image.width - 1),
    }
    for name, pixels in edges.items():
        if share(pixels, BAND) < 0.9:
            fail(f"the drill does not reach the {name} edge of the screen ({share(pixels, BAND):.0%} of it)")
    # The white frame of the header runs along the top of the screen.
    if not any(longest_run(image.row(y), WHITE) >= 0.9 * image.width for y in range(0, 8)):
        fail("the header of the drill is not at the top of the screen")


def drill_logo(image):
    """The logo's figure, in the bottom right corner, is a square of four units a side in that
    colour (the only one there), closed at the top and at the bottom by lines two units long,
    with its caption below it in the same colour."""
    left, top = int(0.7 * image.width), int(0.6 * image.height)
    points = [(x, y) for y in range(top, image.height) for x in range(left, image.width) if image.pixel(x, y) == LINE]
    if len(points) < 20:
        fail("the logo of the drill is not on the screen")
    # The caption is narrower than the figure: the figure's sides are its extremes.
    x0, x1, y0 = min(p[0] for p in points), max(p[0] for p in points), min(p[1] for p in points)
    width = x1 - x0 + 1
    lines = [y for y in range(y0, image.height) if longest_run(image.row(y)[x0:x1 + 1], LINE) >= width // 3]
    height = lines[-1] - y0 + 1
    if x1 >= image.width - 1 or abs(width - height) > 2:
        fail(f"the logo of the drill is cut off: its figure {width} x {height} pixels from {x0},{y0}")
    if not any(p[1] > lines[-1] + 1 for p in points):
        fail("the caption below the logo of the drill is not on the screen")
    return x0, y0, width, height


def main():
    kind = sys.argv[1]
    if kind == "differ":
        a, b = Image(sys.argv[2]), Image(sys.argv[3])
        changed = sum(1 for i in range(0, len(a.data), 3) if a.data[i:i + 3] != b.data[i:i + 3])
        if changed < 500:
            fail(f"the screen did not change ({changed} pixels)")
        print(f"ok: {changed} pixels changed")
        return
    image = Image(sys.argv[2])
    if kind == "options":
        print("%d %d" % options_link(image))
        return
    if kind == "panel":
        print("%d %d" % size_panel(image))
        return
    if kind in ("tobrel", "activity"):
        top, bottom, left, right, above, below = tobrel_frame(image)
        if len(sys.argv) > 3:
            wanted, found = float(sys.argv[3]), (right - left + 1) / image.width
            if abs(found - wanted) > 0.06:
                fail(f"the frame is {found:.0%} of the screen's width, not {wanted:.0%}")
        if kind == "activity":
            bar = sum(1 for y in range(bottom + 1, image.height) for p in image.row(y)[left:right + 1] if p == GREEN_TOBREL)
            if bar < 50:
                fail("the time bar of the activity is not visible in the bottom band")
        print(f"ok: frame {left},{top} to {right},{bottom}; bands of {above} and {below} rows")
    elif kind == "logo":
        print("ok: the logo of the drill is whole, at %d,%d, %d x %d" % drill_logo(image))
    elif kind in ("drill", "drillbar", "cover"):
        drill_fills(image)
        drill_logo(image)
        if kind == "cover":
            print("ok: the drill covers the screen")
            return
        if kind == "drillbar":
            ys = [y for y in range(image.height) if GREEN_DRILL in image.row(y)]
            if len(ys) < 5:
                fail("the time bar of the drill is not visible")
            if ys[-1] >= image.height - 2:
                fail("the time bar of the drill is cut off at the bottom")
            print(f"ok: the drill fills the screen, its time bar on rows {ys[0]} to {ys[-1]}")
            return
        # The start text: navy text in the lower part of the screen, below the question area.
        points = [(x, y) for y in range(int(0.7 * image.height), int(0.95 * image.height))
                  for x in range(0, image.width, 2) if image.pixel(x, y) == NAVY]
        if not points:
            fail("the start text of the drill is not on the screen")
        x = sum(p[0] for p in points) // len(points)
        y = sum(p[1] for p in points) // len(points)
        print(f"{x} {y}")
    else:
        sys.exit(f"unknown check {kind}")


if __name__ == "__main__":
    main()
