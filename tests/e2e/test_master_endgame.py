#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Master's endgame on the real program: a saved game against Master Computer, opened from
Game -> Open Game... with 21 empty squares left and Master (Black) to move, must get the one
move that keeps the exact score, within the game's time.

usage: test_master_endgame.py PATH/TO/tavolen [LOG_DIR]

The program runs under its own Xvfb with openbox; the board is read off the screen. The
position's moves came from a seeded random game; every Black move's exact score is written
below, from `tavolen-analyze --exact` on the position after it. A1 alone keeps +24; E8,
which the deepening in front of the solver chose before Master had its endgame, gets +22.
Exit status 0 means every check held.
"""

import os
import shutil
import sys
import time

import reversi_rules as rules
from e2e_program import start_in_home, start_window_manager
from test_fit_window import geometry
from test_real_window import Game, check, run_as_main, show, start_position
from test_reply_timing import COMPUTER, game_file, open_game, parse_square
from x_session import XSession, require_tools

TURNS = ("WE6 BF6 WF5 BD6 WG7 BF3 WD3 BG6 WG2 BC2 WE3 BE2 WC3 BG4 WF1 BB3 WE7 BC5 WH6 BF8 "
         "WF4 BD7 WH4 BG5 WB2 BH1 WB4 BH5 WD8 BC8 WC4 BA2 WB6 BA7 WB1 BA3 WD2 BC6 WG3")
# Black's moves there and the final disc difference each leads to with best play.
EXACT = {"A1": 24, "E8": 22, "E1": 20, "H2": 20, "D1": 14, "H3": 14, "H8": 14, "F7": 10,
         "H7": 4, "G8": 0, "C1": -14, "F2": -20}
ANSWER_WITHIN = 4.0  # seconds: Master thinks at most 2.9 s, and the screen shows it after


def turns():
    return [(name[0], parse_square(name[1:])) for name in TURNS.split()]


def square_name(row, col):
    return "%s%d" % (chr(ord("A") + col - 1), row)


def scenario(game, log_dir):
    game.rect = geometry(game.session, game.window)
    game.locate(8)
    position = start_position(8)
    for colour, square in turns():
        position = rules.play(position, colour, *square)
    empties = sum(row.count(".") for row in position)
    check(empties == 21, "the game leaves %d empty squares, not 21" % empties)
    legal = {square_name(*s) for s in rules.legal_squares(position, COMPUTER)}
    check(legal == set(EXACT), "Black's moves are %s, not those scored here" % sorted(legal))
    path = os.path.join(log_dir, "master-endgame.txt")
    with open(path, "w") as out:
        out.write(game_file(8, turns()))
    opened = open_game(game, path, position)
    print("the game opened with 21 empties, Master to move:%s" % show(position), flush=True)

    answered = game.wait_for("Master's move", lambda image: game.discs(image) != position and
                             game.discs(image), ANSWER_WITHIN + 2)
    seconds = time.monotonic() - opened
    moves = [name for name in legal
             if rules.play(position, COMPUTER, *parse_square(name)) == answered]
    check(len(moves) == 1, "the board after Master's turn is no move of Black's:%s"
          % show(answered))
    move = moves[0]
    print("Master played %s (exact %+d) %.1f s after the game opened" % (move, EXACT[move],
                                                                        seconds), flush=True)
    check(EXACT[move] == max(EXACT.values()),
          "Master played %s, worth %+d; A1 keeps +24" % (move, EXACT[move]))
    check(seconds <= ANSWER_WITHIN, "Master took %.1f s" % seconds)
    game.menu("alt+g", "q")


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo")
    home = os.path.join(log_dir, "home")  # settings of this run's own, from nothing
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(os.path.join(home, "config"))
    with XSession(log_dir=log_dir) as session:
        start_window_manager(session)
        program = start_in_home(session, tavolen, home)
        game = Game(session, program, log_dir)
        try:
            scenario(game, log_dir)
        except BaseException:
            game.save_last("last-screen.ppm")
            raise
        check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")


def main():
    return run_as_main(run, __doc__, "end-to-end test of Master's endgame passed")


if __name__ == "__main__":
    sys.exit(main())
