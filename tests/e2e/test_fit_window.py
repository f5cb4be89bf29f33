#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fit to Window on a real X display with a window manager (openbox), at desktop scales 1,
1.5 and 2 on a 1920 x 1080 screen: the window resized to several sizes, each time the board
read off a screenshot must fill the window with square cells and show the start position
(with the panel beside the board in a wide window);
made larger than the screen, the window must stay wholly on it; and the fixed sizes that
cannot fit the screen at that scale must be reported as such (the ones a menu greys).

usage: test_fit_window.py PATH/TO/window_options_probe [LOG_DIR]
"""

import os
import subprocess
import sys
import time

import screen_reading as screen
from test_real_window import check, run_as_main, show, start_position
from x_session import XSession, require_tools

SCREEN = (1920, 1080)
# The fixed sizes that fit a 1080-pixel screen at each scale: 1080 / 1.5 = 720 desktop
# pixels are too few for Largest's 736 of layout, 540 too few for Large's 552.
FITS = {
    "1": "fits Normal=yes Large=yes Largest=yes",
    "1.5": "fits Normal=yes Large=yes Largest=no",
    "2": "fits Normal=yes Large=no Largest=no",
}
# Client sizes in screen pixels, tall and wide.
SIZES = [(700, 1000), (1300, 760)]


def merged(lines):
    """Runs of neighbouring pixel columns (or rows) as one line each, at the run's middle: at
    scale 1.5 a line one desktop pixel wide covers one or two screen pixels."""
    runs = []
    for x in lines:
        if runs and x == runs[-1][-1] + 1:
            runs[-1].append(x)
        else:
            runs.append([x])
    return [run[0] + (len(run) - 1) / 2 for run in runs], [len(run) for run in runs]


def dark(colour):
    return max(colour) < 40


def grid_lines(image, left, top, right, bottom, across):
    """The pixel columns (across) or rows of the board between those bounds that are dark
    for most of their length and cross nothing but dark or non-stone pixels."""
    found = []
    outer = range(left + 1, right) if across else range(top + 1, bottom)
    for i in outer:
        inner = range(top, bottom + 1) if across else range(left, right + 1)
        pixels = [image.pixel(i, j) if across else image.pixel(j, i) for j in inner]
        if (all(dark(c) or not screen.is_stone(c) for c in pixels) and
                sum(dark(c) for c in pixels) > 0.6 * len(pixels)):
            found.append(i)
    return found


def locate(image, rect):
    """The board in `rect`, as screen_reading.locate_board finds it, but with each grid line
    taken as the run of screen pixels it covers: at scale 1.5 a line one desktop pixel wide
    covers one screen pixel or two. The board's sunken border can fall across half a screen
    pixel there too and blend with the stone into a row or column of stone-like colour along
    the edge, which no line crosses: such an edge is left out."""
    x0, y0, width, height = rect
    rows = [y for y in range(y0, y0 + height)
            if sum(screen.is_stone(image.pixel(x, y)) for x in range(x0, x0 + width)) > width // 3]
    check(rows, "no board texture in the window")
    top, bottom = rows[0], rows[-1]
    columns = [x for x in range(x0, x0 + width)
               if sum(screen.is_stone(image.pixel(x, y)) for y in range(top, bottom + 1))
               > (bottom - top) // 3]
    left, right = columns[0], columns[-1]
    for inset in (0, 1):
        l, t, r, b = left + inset, top + inset, right - inset, bottom - inset
        vertical, widths = merged(grid_lines(image, l, t, r, b, True))
        horizontal, heights = merged(grid_lines(image, l, t, r, b, False))
        if len(vertical) >= 1 and len(vertical) == len(horizontal):
            return screen.Board(l, t, r - l + 1, b - t + 1, vertical, horizontal), widths + heights
    raise AssertionError("could not find the grid: %d vertical and %d horizontal lines"
                         % (len(vertical), len(horizontal)))


def read_board(image, rect):
    return locate(image, rect)


def wait_for_window_manager(session):
    """openbox makes windows of its own class once it manages the screen."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--classname", "openbox"],
                               env=session.environment(), capture_output=True, timeout=20)
        if found.returncode == 0 and found.stdout.strip():
            return
        time.sleep(0.1)
    raise AssertionError("openbox did not take the screen within 20 s")


def wait_for_line(path, prefix, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open(path) as log:
            for line in log:
                if line.startswith(prefix):
                    return line.strip()
        time.sleep(0.1)
    raise AssertionError("the program printed no %r line within %d s" % (prefix, timeout))


def xwininfo(session, window, *options):
    result = subprocess.run(["xwininfo", "-id", str(window), *options],
                            env=session.environment(), capture_output=True, text=True, timeout=20)
    if result.returncode != 0:
        raise RuntimeError("xwininfo failed: " + result.stderr.strip())
    values = {}
    for line in result.stdout.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return {key: int(value) for key, value in values.items()
            if key in ("Absolute upper-left X", "Absolute upper-left Y", "Relative upper-left X",
                       "Relative upper-left Y", "Width", "Height")}


def geometry(session, window, frame=False):
    """(x, y, width, height) of the window's client area on the screen, or with `frame` of the
    window manager's frame around it, from xwininfo (xdotool adds the frame's offset twice).
    The client lies at its relative position inside the frame."""
    client = xwininfo(session, window)
    x, y = client["Absolute upper-left X"], client["Absolute upper-left Y"]
    if not frame:
        return x, y, client["Width"], client["Height"]
    outer = xwininfo(session, window, "-frame")
    return (x - client["Relative upper-left X"], y - client["Relative upper-left Y"],
            outer["Width"], outer["Height"])


def shot(session):
    return screen.Image(session.screenshot())


def check_filled(session, window, scale, wanted):
    """Resizes the window's client area to `wanted` and checks the board it then shows."""
    session.xdotool("windowsize", "--sync", str(window), str(wanted[0]), str(wanted[1]))
    deadline = time.monotonic() + 10
    while True:
        rect = geometry(session, window)
        x, y, width, height = rect
        on_screen = x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]
        try:
            if not on_screen:
                raise AssertionError("not yet wholly on the screen")
            board, runs = read_board(shot(session), rect)
            # At scale 1.5 a size in screen pixels rounds to whole desktop pixels.
            near = abs(width - wanted[0]) <= 2 and abs(height - wanted[1]) <= 2
            if board.size == 8 and near:
                time.sleep(0.3)  # one more frame, so that the board is the settled one
                image = shot(session)
                board, runs = read_board(image, rect)
                if board.size == 8:
                    break
        except AssertionError:
            pass
        if time.monotonic() > deadline:
            raise AssertionError("no settled 8 x 8 board in a %d x %d window at scale %s"
                                 % (wanted[0], wanted[1], scale))
        time.sleep(0.2)

    discs = screen.read_discs(image, board)
    check(discs == start_position(8), "the start position does not read right at %dx%d, "
          "scale %s:%s" % (wanted[0], wanted[1], scale, show(discs)))
    across = [b - a for a, b in zip(board.vertical_lines, board.vertical_lines[1:])]
    down = [b - a for a, b in zip(board.horizontal_lines, board.horizontal_lines[1:])]
    # Square cells: the grid as wide as it is high, to a desktop pixel, and each square's
    # sides within one desktop pixel of every other's, where the lines' whole pixels fall.
    sides = across + down
    step = float(scale)
    check(len(across) == len(down) and abs(sum(across) - sum(down)) <= step and
          max(sides) - min(sides) <= step + 0.5,
          "the squares are not square at %dx%d, scale %s: %s across, %s down"
          % (wanted[0], wanted[1], scale, across, down))
    # Crisp lines: a line is a whole number of screen pixels of solid dark, one or two wide
    # for the one desktop pixel it is at these scales (two at the largest layouts).
    check(max(runs) <= 2 * float(scale) + 1, "blurred or doubled grid lines: runs %s" % runs)
    # The layout fills the client area below the menu bar along one side: 250 x 368 desktop
    # pixels at Normal with the panel below the board, or 497 x 244 with it beside the board,
    # whichever gives the board (244 of either width) more room; the menu bar is at most 30
    # desktop pixels high.
    factor = float(scale)
    width, height = rect[2:]

    def filling(room_height):
        return max(min(width / 250, room_height / 368), min(width / 497, room_height / 244))

    largest = filling(height)
    smallest = filling(height - 30 * factor)
    check(244 * smallest - 4 - factor <= board.width <= 244 * largest + 4,
          "the board is %d pixels wide in a %dx%d window at scale %s: it does not fill it"
          % (board.width, width, height, scale))
    return board


def run_at_scale(probe, log_dir, scale):
    scale_dir = os.path.join(log_dir, "scale-" + scale)
    os.makedirs(scale_dir, exist_ok=True)
    with XSession(width=SCREEN[0], height=SCREEN[1], log_dir=scale_dir) as session:
        session.start(["openbox", "--sm-disable"], "openbox.log")
        wait_for_window_manager(session)
        session.start(["env", "QT_SCALE_FACTOR=" + scale, probe, "--fit", "--report-fits"],
                      "probe.log")
        window = session.wait_for_window("^Tavolen$")
        fits = wait_for_line(os.path.join(scale_dir, "probe.log"), "fits ")
        check(fits == FITS[scale], "at scale %s the program says %r, not %r"
              % (scale, fits, FITS[scale]))
        print("scale %s: %s" % (scale, fits), flush=True)

        for wanted in SIZES:
            board = check_filled(session, window, scale, wanted)
            print("scale %s: %d x %d window, %d x %d board, start position read right"
                  % (scale, wanted[0], wanted[1], board.width, board.height), flush=True)

        # Towards the bottom-right corner, then asked to be twice the screen's size.
        session.xdotool("windowmove", "--sync", str(window), "1200", "600")
        session.xdotool("windowsize", str(window), str(2 * SCREEN[0]), str(2 * SCREEN[1]))
        deadline = time.monotonic() + 10
        while True:
            x, y, width, height = geometry(session, window, frame=True)
            if x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]:
                break
            if time.monotonic() > deadline:
                raise AssertionError("the window's frame lies partly off the screen at scale %s: "
                                     "(%d, %d) %d x %d" % (scale, x, y, width, height))
            time.sleep(0.2)
        print("scale %s: kept on the screen at (%d, %d) %d x %d" % (scale, x, y, width, height),
              flush=True)


def run(probe, log_dir):
    require_tools("openbox", "xwininfo")
    for scale in ("1", "1.5", "2"):
        run_at_scale(probe, log_dir, scale)


def main():
    return run_as_main(run, __doc__, "end-to-end test passed")


if __name__ == "__main__":
    sys.exit(main())
