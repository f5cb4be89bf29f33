#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Options -> "Show Move Values" on the real program: started under its own Xvfb with
openbox, played with the mouse, read from screenshots.

usage: test_move_values.py PATH/TO/tavolen [LOG_DIR]

Two moves are played with the values off, timing the computer's answers; then the values are
switched on by the Options menu's mnemonic. On every one of White's turns after that, each
legal square (from the test's own copy of the rules) must show a value box with white digits
in it, green for at least one of them (the best) and the coach's blue for the others, and no
other square a box; the click on one clears every box at once, and the computer's answer
must come when it came with the values off: fifteen ticks of 100 ms, 1.5 s, after the turn
began. Exit status 0 means every check held.
"""

import os
import shutil
import sys
import time

import reversi_rules as rules
import screen_reading as screen
from e2e_program import start_in_home, start_window_manager
from test_fit_window import geometry
from test_real_window import HUMAN, Game, check, run_as_main, show, start_position
from test_reply_timing import click
from x_session import XSession, require_tools

COMPUTER = "B"
BEST = (0, 120, 0)  # ui::MoveValuesMarks::BestColour
OTHER = (32, 32, 96)  # ui::MoveValuesMarks::OtherColour
# The computer answers on the fifteenth 100 ms tick of its turn: never before 1.4 s, and with
# the values on no later than the slowest answer without them and a tick or two of screenshots.
EARLIEST = 1.4
LEEWAY = 0.35


def square_size(board):
    lines = board.vertical_lines
    return (lines[-1] - lines[0]) / (len(lines) - 1)


def box_colour(image, board, row, col):
    """The value box's colour on (row, col), from 3 x 3 pixels near the square's top-left
    corner, inside the box and clear of its digits; None without a box."""
    x, y = board.square_centre(row, col)
    inset = round(square_size(board) * 0.33)
    patch = {image.pixel(x - inset + dx, y - inset + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
    return next(iter(patch)) if len(patch) == 1 and next(iter(patch)) in (BEST, OTHER) else None


def white_in_box(image, board, row, col):
    x, y = board.square_centre(row, col)
    half = round(square_size(board) * 0.4)
    return screen.count_colour(image, (x - half, y - half, 2 * half, 2 * half),
                               lambda c: min(c) > 230)


def boxes(image, board):
    return {(row, col): colour
            for row in range(1, board.size + 1) for col in range(1, board.size + 1)
            for colour in [box_colour(image, board, row, col)] if colour is not None}


def read_discs(image, board):
    """The discs, a square under a value box read as empty (its digits are no disc)."""
    shown = boxes(image, board)
    return ["".join("." if (row, col) in shown else screen.disc_at(image, *board.square_centre(row, col))
                    for col in range(1, board.size + 1))
            for row in range(1, board.size + 1)]


def answer_time(game, clicked, position):
    """Seconds from the click to the first screenshot showing the computer's answer, and the
    position then (the computer never passes in these few opening moves)."""
    while True:
        taken = time.monotonic()
        discs = read_discs(game.shot(), game.board)
        if discs != position and sum(r.count(COMPUTER) for r in discs) > sum(
                r.count(COMPUTER) for r in position):
            return taken - clicked, discs
        check(taken - clicked < 8, "no answer within 8 s:" + show(discs))
        time.sleep(0.02)


def play_one(game, position, values_on):
    """White plays its first legal square; returns the answer's time and the new position."""
    legal = rules.legal_squares(position, HUMAN)
    check(legal, "White has no move:" + show(position))
    if values_on:
        image = game.wait_for("values on White's %d legal squares" % len(legal),
                              lambda image: set(boxes(image, game.board)) == set(legal) and image,
                              10)
        shown = boxes(image, game.board)
        check(BEST in shown.values(), "no best move marked: %s" % shown)
        for square in legal:
            check(white_in_box(image, game.board, *square) > 6,
                  "no digits in the box on %s" % (square,))
        print("  values on %s, the best on %s" % (
            sorted(legal), sorted(s for s, c in shown.items() if c == BEST)), flush=True)
    row, col = legal[0]
    played = rules.play(position, HUMAN, row, col)
    clicked = click(game, row, col)
    if values_on:
        # The first picture with White's disc has no box left.
        image = game.wait_for("White's disc", lambda image: read_discs(image, game.board) == played
                              and image, 5)
        check(not boxes(image, game.board), "value boxes left after the move: %s"
              % boxes(image, game.board))
    seconds, answered = answer_time(game, clicked, played)
    print("  White %s; the computer answered in %.2f s" % ((row, col), seconds), flush=True)
    return seconds, answered


def scenario(game):
    game.rect = geometry(game.session, game.window)
    game.locate(8)
    position = start_position(8)
    check(game.discs() == position, "the game does not start from the modern opening")
    off = []
    for _ in range(2):
        seconds, position = play_one(game, position, False)
        off.append(seconds)
    check(not boxes(game.shot(), game.board), "value boxes while the option is off")
    game.menu("alt+o", "v")
    print("Show Move Values on", flush=True)
    on = []
    for _ in range(3):
        seconds, position = play_one(game, position, True)
        on.append(seconds)
    for seconds in off + on:
        check(seconds >= EARLIEST, "the computer answered %.2f s after the click" % seconds)
    check(max(on) <= max(off) + LEEWAY,
          "with the values on the computer answered in %s, without in %s" % (on, off))
    print("answers without the values %s s, with them %s s" % (
        ", ".join("%.2f" % s for s in off), ", ".join("%.2f" % s for s in on)), flush=True)
    game.menu("alt+g", "q")


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo")
    home = os.path.join(log_dir, "home")  # the defaults, whatever another run left
    shutil.rmtree(home, ignore_errors=True)
    started = time.monotonic()
    with XSession(log_dir=log_dir) as session:
        start_window_manager(session)
        program = start_in_home(session, tavolen, home)
        game = Game(session, program, log_dir)
        try:
            scenario(game)
        except BaseException:
            game.save_last("last-screen.ppm")
            raise
        check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
    print("the whole run took %.0f s" % (time.monotonic() - started), flush=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of Show Move Values passed")


if __name__ == "__main__":
    sys.exit(main())
