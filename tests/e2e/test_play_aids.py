#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The play aids on the real program: started under its own Xvfb, the legal-move dots
switched on from the Options menu by its mnemonics, a move played with the mouse and taken
back with Ctrl+Z, every step checked on screenshots.

usage: test_play_aids.py PATH/TO/tavolen [LOG_DIR]

A white dot reads as a white disc at a square's centre, so the board is expected to show
the four start discs and four more "W" where White may play. Exit status 0 means every
check held.
"""

import sys

import reversi_rules as rules
from test_real_window import (COMPUTER_ANSWERS_WITHIN, HUMAN, check, run_as_main, run_scenario,
                              show, start_position)


def with_dots(position, mover):
    """The position as the screen shows it with the legal-move dots on: a dot of the mover's
    colour on every square the mover may play."""
    rows = [list(row) for row in position]
    for row, col in rules.legal_squares(position, mover):
        rows[row - 1][col - 1] = mover
    return ["".join(row) for row in rows]


def scenario(game):
    game.locate(8)
    start = start_position(8)
    check(game.discs() == start, "the first game does not start from the modern opening")

    # Options, "Show &Legal Moves".
    game.menu("alt+o", "l")
    dotted = with_dots(start, HUMAN)
    game.wait_for("four dots at the start", lambda image: game.discs(image) == dotted, 5)
    check(sum(row.count("W") for row in dotted) == 2 + 4, "not four legal squares at the start")
    print("Show Legal Moves: four dots at the start", flush=True)

    row, col = rules.legal_squares(start, HUMAN)[0]
    played = rules.play(start, HUMAN, row, col)
    game.click_square(row, col)
    game.wait_for("White's move, the dots gone", lambda image: game.discs(image) == played, 5)
    answered = game.wait_for("the computer's answer and White's dots",
                             lambda image: game.discs(image) != played and game.discs(image),
                             COMPUTER_ANSWERS_WITHIN)
    check(answered != dotted, "the computer's answer left the start position:" + show(answered))
    print("played (%d, %d); the computer answered" % (row, col), flush=True)

    game.session.keys(game.window, "ctrl+z")
    game.wait_for("the start position again after Ctrl+Z",
                  lambda image: game.discs(image) == dotted, 5)
    print("Ctrl+Z: the start position again, with its four dots", flush=True)

    game.menu("alt+g", "q")


def run(tavolen, log_dir):
    run_scenario(scenario, tavolen, log_dir)


def main():
    return run_as_main(run, __doc__, "end-to-end test of the play aids passed")


if __name__ == "__main__":
    sys.exit(main())
