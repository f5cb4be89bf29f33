#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Master's opening book on the real program: the computer's replies to the first moves are
the book's, at the game's usual moment.

usage: test_master_book.py PATH/TO/tavolen BOOK_FILE [LOG_DIR]

The program runs under its own Xvfb with openbox; Master is chosen from Options -> Skill by
keys. White (the person) plays the book's best move read from BOOK_FILE (the book built
into the program), so that the game stays in the book; every reply of the computer read off
the screen must be one of the moves the book values within a disc of its best, and come no
sooner than about the game's 1.5 s pause after White's click. Exit status 0 means every check held.
"""

import os
import shutil
import struct
import sys
import time

import reversi_rules as rules
from e2e_program import start_in_home, start_window_manager
from test_real_window import Game, check, run_as_main, show, start_position
from test_reply_timing import choose_master
from x_session import XSession, require_tools

HUMAN = "W"  # Player 1 plays White and opens, as by default
COMPUTER = "B"
MARGIN = 100  # hundredths of a disc: the moves Master chooses among
PAUSE = 1.2  # seconds: the game's 1.5 s pause, less the time a click takes to arrive
REPLY_WITHIN = 3.2
TURNS = 4
BOOK_PATH = None  # from the command line


def read_book(path):
    """The book's positions: {(mine, theirs): [(square, value), ...]}, squares row * 8 + col."""
    data = open(path, "rb").read()
    at = data.index(b"TVOB") + 4
    version, size, _nodes, count = struct.unpack_from("<IIQI", data, at)
    check(version == 1 and size == 8, "not a version 1 book for 8 x 8")
    at += 20
    book = {}
    for _ in range(count):
        mine, theirs, moves = struct.unpack_from("<QQH", data, at)
        at += 18
        book[(mine, theirs)] = [struct.unpack_from("<Hi", data, at + 6 * i) for i in range(moves)]
        at += 6 * moves
    return book


def map_square(t, square):
    row, col = divmod(square, 8)
    if t & 1:
        col = 7 - col
    if t & 2:
        row = 7 - row
    if t & 4:
        row, col = col, row
    return row * 8 + col


def map_bits(t, bits):
    return sum(1 << map_square(t, s) for s in range(64) if bits >> s & 1)


def book_moves(book, rows, mover):
    """The book's (row, col) -> value for the position, both from 1; {} when not in it."""
    mine = sum(1 << (r * 8 + c) for r in range(8) for c in range(8) if rows[r][c] == mover)
    theirs = sum(1 << (r * 8 + c) for r in range(8) for c in range(8)
                 if rows[r][c] not in (mover, "."))
    for t in range(8):
        moves = book.get((map_bits(t, mine), map_bits(t, theirs)))
        if moves is None:
            continue
        return {((s // 8) + 1, (s % 8) + 1): value
                for stored, value in moves for s in range(64) if map_square(t, s) == stored}
    return {}


def scenario(game, book, config):
    game.locate(8)
    check(game.discs() == start_position(8), "the game does not start from the diagonals")
    choose_master(game, config)
    position = start_position(8)
    replies = 0
    for turn in range(TURNS):
        mine = book_moves(book, position, HUMAN)
        check(mine, "White's position is not in the book:" + show(position))
        row, col = max(mine, key=lambda square: (mine[square], -square[0], -square[1]))
        expected = rules.play(position, HUMAN, row, col)
        game.click_square(row, col)
        clicked = time.monotonic()
        game.wait_for("White's move", lambda image: game.discs(image) == expected, 5)
        theirs = book_moves(book, expected, COMPUTER)
        if not theirs:
            print("the book ends after White's move %d" % (turn + 1), flush=True)
            break
        answer = game.wait_for("the computer's answer",
                               lambda image: game.discs(image) != expected and game.discs(image),
                               REPLY_WITHIN)
        waited = time.monotonic() - clicked
        best = max(theirs.values())
        close = [square for square, value in theirs.items() if value >= best - MARGIN]
        made = [square for square in close if rules.play(expected, COMPUTER, *square) == answer]
        check(made, "the computer's reply is none of the book's %s:" % close + show(expected) +
              "\n  became" + show(answer))
        check(waited >= PAUSE, "the book's reply came %.2f s after the click" % waited)
        print("White %s%d; the book's reply %s%d of %d close moves, %.2f s after the click"
              % ("ABCDEFGH"[col - 1], row, "ABCDEFGH"[made[0][1] - 1], made[0][0], len(close),
                 waited), flush=True)
        replies += 1
        position = answer
    check(replies >= 2, "only %d replies came from the book" % replies)
    game.menu("alt+g", "q")


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo")
    book = read_book(BOOK_PATH)
    home = os.path.join(log_dir, "home")  # settings of this run's own, from nothing
    shutil.rmtree(home, ignore_errors=True)
    config = os.path.join(home, "config")
    os.makedirs(config)
    with XSession(log_dir=log_dir) as session:
        start_window_manager(session)
        program = start_in_home(session, tavolen, home)
        game = Game(session, program, log_dir)
        try:
            scenario(game, book, config)
        except BaseException:
            game.save_last("last-screen.ppm")
            raise
        check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")


def main():
    # The book's path comes second; run_as_main reads the program and the log folder.
    global BOOK_PATH
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        return 2
    BOOK_PATH = os.path.abspath(sys.argv[2])
    sys.argv = sys.argv[:2] + sys.argv[3:]
    return run_as_main(run, __doc__, "end-to-end test of Master's opening book passed")


if __name__ == "__main__":
    sys.exit(main())
