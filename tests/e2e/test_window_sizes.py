#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's sizes, keys and side windows on the real program, under its own Xvfb with a
window manager (openbox), at desktop scales 1.5 and 2 on a 1600 x 1280 screen, where Largest
fits at 1.5 and not at 2 (its 736 desktop pixels of layout need 1472 of the screen's 1280):

- Ctrl++ pressed again and again never makes the window outgrow the screen, and the Window
  Size menu's check mark, read off the open menu, is on the size the window has;
- Options -> Window Size -> Fit to Window, then a wide window: the panel goes beside the
  board, which takes the window's height, and stone meets the board's frame with no seam
  along its right and bottom edges;
- at 1.5, How to Play (F1) opens beside the window, not over it;
- at 2, Alt+G then one Escape gives the keys back to the board (Right shows the cursor
  ring), Options -> Animate Moves by its mnemonic makes a move flip through frames that are
  neither colour, and Ctrl+N starts a new game.

usage: test_window_sizes.py PATH/TO/tavolen [LOG_DIR]

Exit status 0 means every check held.
"""

import os
import re
import subprocess
import sys
import time

import screen_reading as screen
from test_fit_window import geometry, locate, shot, wait_for_window_manager
from test_real_window import check, run_as_main, show, start_position
from x_session import XSession, require_tools

SCREEN = (1600, 1280)
# The layout at Normal, Large and Largest, in desktop pixels, as (width, height) without the
# menu bar.
LAYOUTS = {"Normal": (250, 368), "Large": (375, 552), "Largest": (500, 736)}
SIZES = ["Normal", "Large", "Largest"]
# What Ctrl++ reaches on this screen: at 2 the screen is 640 desktop pixels high.
LARGEST_THAT_FITS = {"1.5": "Largest", "2": "Large"}
# A wide window for Fit to Window, in screen pixels.
WIDE = (1500, 800)


def on_screen(session, window):
    x, y, width, height = geometry(session, window, frame=True)
    return x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]


def settle(session, window, what, timeout=10):
    """Until the window's frame lies wholly on the screen and its size holds still."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        now = geometry(session, window, frame=True)
        if now == last and on_screen(session, window):
            return geometry(session, window)
        if time.monotonic() > deadline:
            raise AssertionError("%s: the window's frame %s does not lie on the %d x %d screen"
                                 % (what, now, SCREEN[0], SCREEN[1]))
        last = now
        time.sleep(0.3)


def size_of(client, scale):
    """Which fixed size a client area (in screen pixels) is, from its width."""
    for name in SIZES:
        if abs(client[2] - LAYOUTS[name][0] * float(scale)) <= 1:
            return name
    raise AssertionError("a client area %d pixels wide is none of the three sizes" % client[2])


def changed_box(before, after, left=0):
    """The bounding box of the pixels that differ between two screenshots, right of `left`."""
    xs, ys = [], []
    for y in range(0, after.height, 2):
        row_before = before.data[3 * y * after.width:3 * (y + 1) * after.width]
        row_after = after.data[3 * y * after.width:3 * (y + 1) * after.width]
        if row_before == row_after:
            continue
        for x in range(left, after.width):
            if row_before[3 * x:3 * x + 3] != row_after[3 * x:3 * x + 3]:
                xs.append(x)
                ys.append(y)
    check(xs, "nothing changed on the screen")
    return min(xs), min(ys), max(xs), max(ys)


def gray(colour):
    return sum(colour) // 3


def read_size_marks(session, window):
    """Opens Options -> Window Size by its mnemonics and reads which of its four items carry
    a check mark and which are greyed, from the picture of the open submenu; closes it."""
    closed = shot(session)
    session.xdotool("key", "alt+o")
    time.sleep(0.6)
    options = shot(session)
    menu = changed_box(closed, options)
    session.xdotool("key", "w")
    time.sleep(0.6)
    opened = shot(session)
    left, top, right, bottom = changed_box(options, opened, left=menu[2] + 1)
    session.xdotool("key", "Escape")
    session.xdotool("key", "Escape")
    time.sleep(0.3)
    band = (bottom - top + 1) / 4.0
    indicator = left + (right - left) // 8  # the check boxes' column
    marks, greyed = [], []
    for item in range(4):
        y0, y1 = int(top + item * band + band * 0.2), int(top + (item + 1) * band - band * 0.2)
        dark = sum(gray(opened.pixel(x, y)) < 60
                   for y in range(y0, y1) for x in range(left + 2, indicator))
        text = [opened.pixel(x, y) for y in range(y0, y1)
                for x in range(indicator, left + (right - left) // 2)]
        marks.append(dark)
        # Greyed text is light grey on the menu's light background: nothing dark in it.
        greyed.append(not any(gray(c) < 110 for c in text) and
                      not any(c[2] - c[0] > 60 for c in text))  # nor the blue highlight
    checked = [i for i, dark in enumerate(marks) if dark >= max(marks) * 0.5 and dark > 3]
    check(len(checked) == 1, "not one Window Size item carries a mark: dark pixels %s" % marks)
    return (SIZES + ["Fit to Window"])[checked[0]], greyed


def edge_pixels(image, board, scale):
    """Across the board's right edge along the row through each square of the last column,
    and down its bottom edge through each square of the last row: the pixels from the last
    stone one to the first of the window's background. A seam is anything there that is
    neither stone nor the frame's light lines."""
    seams = []
    size = board.size
    for index in range(1, size + 1):
        for across in (True, False):
            x, y = board.square_centre(index, size) if across else board.square_centre(size, index)
            step = (1, 0) if across else (0, 1)
            while screen.is_stone(image.pixel(x, y)):
                x, y = x + step[0], y + step[1]
            # At most two screen pixels of frame each desktop pixel of its two lines.
            for _ in range(int(2 * float(scale)) + 1):
                colour = image.pixel(x, y)
                if screen.is_stone(colour):
                    break
                if not (min(colour) >= 170 and max(colour) - min(colour) <= 8):
                    seams.append(((x, y), colour))
                    break
                x, y = x + step[0], y + step[1]
    return seams


def check_sizes(session, window, scale):
    """Ctrl++ three times: the window never outgrows the screen, stops at the largest size
    that fits, and the menu's mark says so."""
    client = settle(session, window, "at start")
    check(size_of(client, scale) == "Normal", "the window does not start at Normal")
    for press in range(1, 4):
        session.xdotool("key", "ctrl+plus")
        time.sleep(0.5)
        client = settle(session, window, "after Ctrl++ %d times" % press)
        now = size_of(client, scale)
        wanted = SIZES[min(press, SIZES.index(LARGEST_THAT_FITS[scale]))]
        check(now == wanted, "after Ctrl++ %d times the window is %s, not %s" % (press, now, wanted))
        print("scale %s: Ctrl++ %d times: %s, %d x %d, on the screen"
              % (scale, press, now, client[2], client[3]), flush=True)
    mark, greyed = read_size_marks(session, window)
    check(mark == LARGEST_THAT_FITS[scale], "the Window Size menu marks %s, the window is %s"
          % (mark, LARGEST_THAT_FITS[scale]))
    check(greyed[2] == (scale == "2"), "Largest is %sgreyed at scale %s"
          % ("" if greyed[2] else "not ", scale))
    print("scale %s: the Window Size menu marks %s; Largest %s" % (
        scale, mark, "greyed" if greyed[2] else "offered"), flush=True)


def wait_resizable(session, window, timeout):
    """Whether the window's size hints stop fixing its size (minimum and maximum apart)
    within `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        hints = subprocess.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"],
                               env=session.environment(), capture_output=True, text=True,
                               timeout=20).stdout
        minimum = re.search(r"minimum size: (\d+) by (\d+)", hints)
        maximum = re.search(r"maximum size: (\d+) by (\d+)", hints)
        if not (minimum and maximum and minimum.groups() == maximum.groups()):
            return True
        time.sleep(0.2)
    return False


def check_fit_wide(session, window, scale):
    """Fit to Window from the menu, then a wide window: the board takes the height, the panel
    stands beside it, and no seam runs along the board's right or bottom edge."""
    image, board = wait_for_board(session, geometry(session, window))
    position = screen.read_discs(image, board)
    # On a busy machine a key can reach a menu before it has opened; Fit to Window is on once
    # the window no longer asks the window manager for one fixed size, and until then, after
    # a while, the keys are sent again.
    for attempt in range(3):
        session.xdotool("key", "alt+o")
        time.sleep(0.3)
        session.xdotool("key", "w")
        time.sleep(0.3)
        session.xdotool("key", "f")
        if wait_resizable(session, window, 3):
            break
        session.xdotool("key", "Escape")
    session.xdotool("windowmove", "--sync", str(window), "0", "0")
    session.xdotool("windowsize", "--sync", str(window), str(WIDE[0]), str(WIDE[1]))
    deadline = time.monotonic() + 10
    while True:
        rect = geometry(session, window)
        try:
            check(abs(rect[2] - WIDE[0]) <= 2 and abs(rect[3] - WIDE[1]) <= 2, "not resized yet")
            time.sleep(0.3)
            image = shot(session)
            board, _ = locate(image, rect)
            check(board.size == 8, "no 8 x 8 board yet")
            break
        except AssertionError:
            if time.monotonic() > deadline:
                raise AssertionError("Fit to Window: no settled board in a %d x %d window"
                                     % WIDE)
            time.sleep(0.3)
    check(screen.read_discs(image, board) == position,
          "the position does not read right in the wide window:" +
          show(screen.read_discs(image, board)) + "\n  was" + show(position))
    # The client area less the menu bar (at most 30 desktop pixels) is the layout's room; with
    # the panel below, the board could have only 240/368 of it.
    room = rect[3] - 30 * float(scale)
    check(board.height >= 0.85 * room, "the board is %d of %d pixels high: it does not take the "
          "window's height" % (board.height, rect[3]))
    panel_x = board.left + board.width + int(12 * float(scale))
    panel_y = board.top + board.height // 4
    check(max(image.pixel(panel_x, panel_y)) < 30 and
          max(image.pixel(panel_x, board.top + board.height - 4)) > 150,
          "the black panel does not stand beside the board, level with its top")
    seams = edge_pixels(image, board, scale)
    check(not seams, "a seam along the board's right or bottom edge at scale %s: %s"
          % (scale, seams[:6]))
    print("scale %s: Fit to Window, %d x %d window: %d x %d board beside the panel, no seam"
          % (scale, rect[2], rect[3], board.width, board.height), flush=True)


def check_help_beside(session, window, scale):
    """F1 with the window at the screen's left: How to Play opens on its right."""
    session.xdotool("windowmove", "--sync", str(window), "0", "60")
    settle(session, window, "moved to the left")
    session.xdotool("key", "F1")
    session.wait_for_window("^How to Play$")
    help_window = session.wait_for_window("^How to Play$")
    deadline = time.monotonic() + 10
    while True:
        main = geometry(session, window, frame=True)
        beside = geometry(session, help_window, frame=True)
        if beside[0] >= main[0] + main[2] and on_screen(session, help_window):
            break
        if time.monotonic() > deadline:
            raise AssertionError("How to Play at %s is not beside the window at %s"
                                 % (beside, main))
        time.sleep(0.2)
    print("scale %s: How to Play opens beside the window: %s right of %s"
          % (scale, beside[:2], main[:2]), flush=True)
    session.xdotool("windowfocus", "--sync", str(help_window))
    session.xdotool("key", "Escape")
    deadline = time.monotonic() + 5
    while session.find_windows("^How to Play$"):
        check(time.monotonic() < deadline, "Escape did not close How to Play")
        time.sleep(0.1)
    session.xdotool("windowfocus", "--sync", str(window))


def wait_for_board(session, rect, timeout=10):
    """A screenshot showing the window's 8 x 8 board, and the board read off it."""
    deadline = time.monotonic() + timeout
    while True:
        image = shot(session)
        try:
            board, _ = locate(image, rect)
            if board.size == 8:
                return image, board
        except AssertionError:
            pass
        if time.monotonic() > deadline:
            raise AssertionError("no 8 x 8 board in the window within %d s" % timeout)
        time.sleep(0.2)


def ring_pixels(image, board):
    return sum(1 for y in range(board.top, board.top + board.height, 2)
               for x in range(board.left, board.left + board.width, 2)
               if image.pixel(x, y)[0] > 200 and image.pixel(x, y)[1] > 200 and
               image.pixel(x, y)[2] < 80)


def board_frames(session, board, seconds):
    """Screenshots of the board alone, as fast as they come, for `seconds`."""
    frames = []
    deadline = time.monotonic() + seconds
    crop = "%dx%d+%d+%d" % (board.width, board.height, board.left, board.top)
    while time.monotonic() < deadline:
        picture = subprocess.run(["import", "-display", session.display, "-window", "root",
                                  "-crop", crop, "-depth", "8", "ppm:-"],
                                 env=session.environment(), capture_output=True, timeout=20)
        frames.append(screen.Image(picture.stdout))
    return frames


def check_keys_and_moves(session, window, scale):
    """Escape after a menu, Animate Moves by keys and a move's frames, Ctrl+N."""
    rect = settle(session, window, "at start")
    image, board = wait_for_board(session, rect)
    check(ring_pixels(image, board) == 0, "a cursor ring before any key")

    # Alt+G opens the Game menu; one Escape must give the keys back to the board.
    session.xdotool("key", "alt+g")
    time.sleep(0.5)
    session.xdotool("key", "Escape")
    time.sleep(0.3)
    session.xdotool("key", "Right")
    time.sleep(0.5)
    image = shot(session)
    check(ring_pixels(image, board) > 10,
          "after Alt+G, Escape and Right the board shows no cursor: the keys stayed in the "
          "menu bar")
    check(screen.read_discs(image, board) == start_position(8), "the keys changed the board")
    print("scale %s: Alt+G, one Escape, Right: the cursor ring on the board" % scale, flush=True)

    # Options, "&Animate Moves"; then White's D3, which turns D4 from black to white.
    session.xdotool("key", "alt+o")
    time.sleep(0.5)
    session.xdotool("key", "a")
    time.sleep(0.5)
    session.xdotool("mousemove", "--sync", *map(str, board.square_centre(3, 4)))
    session.xdotool("click", "1")
    frames = board_frames(session, board, 0.7)
    shifted = screen.Board(0, 0, board.width, board.height,
                           [x - board.left for x in board.vertical_lines],
                           [y - board.top for y in board.horizontal_lines])
    seen = [screen.disc_at(frame, *shifted.square_centre(4, 4)) for frame in frames]
    print("scale %s: D4 in %d frames of the move: %s" % (scale, len(frames), "".join(seen)),
          flush=True)
    check(seen and seen[-1] == "W", "D4 did not turn white")
    between = [i for i, disc in enumerate(seen) if disc not in ("B", "W")]
    check(between and between[0] < len(seen) - 1,
          "no frame shows D4 between black and white: the move was not animated")
    played = shot(session)
    check(screen.read_discs(played, board)[2][3] == "W", "D3 was not played")

    # Ctrl+N: a new game, whatever the computer does meanwhile.
    session.xdotool("key", "ctrl+n")
    time.sleep(0.4)
    fresh = screen.read_discs(shot(session), board)
    check(fresh == start_position(8), "Ctrl+N did not start a new game:" + show(fresh))
    print("scale %s: Animate Moves by keys flips through frames; Ctrl+N starts a new game"
          % scale, flush=True)


def run_at_scale(tavolen, log_dir, scale):
    scale_dir = os.path.join(log_dir, "scale-" + scale)
    os.makedirs(scale_dir, exist_ok=True)
    with XSession(width=SCREEN[0], height=SCREEN[1], log_dir=scale_dir) as session:
        session.start(["openbox", "--sm-disable"], "openbox.log")
        wait_for_window_manager(session)
        program = session.start(["env", "QT_SCALE_FACTOR=" + scale, tavolen], "tavolen.log")
        window = session.wait_for_window("^Tavolen$")
        session.xdotool("windowfocus", "--sync", str(window))
        try:
            if scale == "2":
                check_keys_and_moves(session, window, scale)
            else:
                check_help_beside(session, window, scale)
            check_sizes(session, window, scale)
            check_fit_wide(session, window, scale)
        except BaseException:
            with open(os.path.join(scale_dir, "last-screen.ppm"), "wb") as out:
                out.write(session.screenshot())
            raise
        check(program.poll() is None, "the program ended (status %s)" % program.poll())


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo")
    for scale in ("1.5", "2"):
        run_at_scale(tavolen, log_dir, scale)


def main():
    return run_as_main(run, __doc__, "end-to-end test passed")


if __name__ == "__main__":
    sys.exit(main())
