#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program end to end: started under its own Xvfb, played against the computer with
the mouse, its menus worked from the keyboard, every step checked on screenshots.

usage: test_real_window.py PATH/TO/tavolen [LOG_DIR]

It reads the board from the screen (the texture locates it, the grid lines give the squares,
the square centres give the discs), finds a legal square with its own copy of the rules and
clicks it, checks each of the computer's answers is a legal move, plays to the result box
and closes it, then changes the board size and starts new games through the menus'
mnemonics. Exit status 0 means every check held.
"""

import os
import signal
import sys
import time

import reversi_rules as rules
import screen_reading as screen
from x_session import XSession

HUMAN = "W"  # Player 1 plays White and opens the first game
COMPUTER = "B"
RESULT_BOX = "^(Board Full|Double Forfeit)$"
COMPUTER_ANSWERS_WITHIN = 8.0  # seconds; the computer answers 1.5 s after its turn begins


def start_position(size):
    rows = [["."] * size for _ in range(size)]
    m = size // 2
    rows[m - 1][m - 1] = rows[m][m] = "B"
    rows[m - 1][m] = rows[m][m - 1] = "W"
    return ["".join(row) for row in rows]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def show(rows):
    return "\n    " + "\n    ".join(rows)


class Game:
    """The program's window on the screen, as the test sees and works it."""

    def __init__(self, session, program, log_dir):
        self.session = session
        self.program = program
        self.log_dir = log_dir
        self.window = session.wait_for_window("^Tavolen$")
        self.rect = session.geometry(self.window)
        self.board = None
        self.last = None

    def shot(self):
        check(self.program.poll() is None, "the program ended (status %s)" % self.program.poll())
        self.last = screen.Image(self.session.screenshot())
        return self.last

    def save_last(self, name):
        if self.last is not None:
            with open(os.path.join(self.log_dir, name), "wb") as out:
                out.write(b"P6 %d %d 255\n" % (self.last.width, self.last.height) + self.last.data)

    def wait_for(self, what, predicate, timeout):
        """Screenshots until predicate(image) gives a true value, which is returned."""
        deadline = time.monotonic() + timeout
        while True:
            image = self.shot()
            value = predicate(image)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what)
            time.sleep(0.1)

    def locate(self, size):
        def found(image):
            try:
                board = screen.locate_board(image, self.rect)
            except AssertionError:
                return None
            return board if board.size == size else None

        self.board = self.wait_for("a %d x %d board" % (size, size), found, 10)
        return self.board

    def discs(self, image=None):
        return screen.read_discs(image or self.shot(), self.board)

    def panel(self):
        """The black panel under the board: scores, status panel and feedback strip."""
        x, y, width, height = self.rect
        top = self.board.top + self.board.height + 3
        return x, top, width, y + height - top

    def strip_shown(self, image):
        return screen.strip_pixels(image, self.rect) > 200

    def first_green_row(self, image):
        rows = screen.green_rows(image, self.panel())
        check(rows, "no green text in the status panel")
        return rows[0]

    def click_square(self, row, col):
        self.session.click(*self.board.square_centre(row, col))

    def result_box(self):
        found = self.session.find_windows(RESULT_BOX)
        return found[0] if found else None

    def menu(self, *keys):
        self.session.keys(self.window, *keys)


def play_to_the_end(game, first_green):
    """Plays White until the result box comes up. The box may cover the board, so the last
    turn is judged once it is closed: returns who moved last ("White", "Black" or nobody),
    the position before that turn and, for White, the position it must have made."""
    position = game.discs()
    moves = 0
    while True:
        legal = rules.legal_squares(position, HUMAN)
        if legal:
            row, col = legal[len(legal) // 2]
            expected = rules.play(position, HUMAN, row, col)
            game.click_square(row, col)
            outcome = game.wait_for("White's move at (%d, %d)" % (row, col),
                                    lambda image: "end" if game.result_box()
                                    else game.discs(image) == expected, 5)
            moves += 1
            if outcome == "end":
                return "White", position, expected, moves
            position = expected
            if rules.legal_squares(position, COMPUTER):
                # A legal move clears the strip; the panel names the computer's turn.
                check(not game.strip_shown(game.last), "the strip still shows after a legal move")
                check(game.first_green_row(game.last) <= first_green + 2, "no turn line")
        else:
            # Any click passes when White has no legal square.
            game.click_square(1, 1)
        if not rules.legal_squares(position, COMPUTER):
            if not legal:
                game.wait_for("the end after two passes", lambda image: game.result_box(), 8)
                return "nobody", position, position, moves
            continue  # the computer passes at once; White is to move again
        before = position
        outcome = game.wait_for("the computer's answer",
                                lambda image: "end" if game.result_box()
                                else (game.discs(image) != before and game.discs(image)),
                                COMPUTER_ANSWERS_WITHIN)
        if outcome == "end":
            return "Black", before, None, moves
        check_black_move(before, outcome)
        position = outcome


def check_black_move(before, after):
    size = len(before)
    made = [(r, c) for r in range(1, size + 1) for c in range(1, size + 1)
            if rules.captures(before, COMPUTER, r, c)
            and rules.play(before, COMPUTER, r, c) == after]
    check(made, "the board after the computer's turn is no legal move of Black:" +
          show(before) + "\n  became" + show(after))


def run(tavolen, log_dir):
    run_scenario(scenario, tavolen, log_dir)


def run_scenario(scenario, tavolen, log_dir):
    """Plays `scenario(game)` on the program under a fresh Xvfb; the scenario ends by quitting."""
    with XSession(log_dir=log_dir) as session:
        print("Xvfb on display " + session.display, flush=True)
        program = session.start([tavolen], "tavolen.log")
        game = Game(session, program, log_dir)
        try:
            scenario(game)
        except BaseException:
            game.save_last("last-screen.ppm")
            raise
        check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
        print("the program quit with status 0", flush=True)


def scenario(game):
    x, y, width, height = game.rect
    print("window at (%d, %d), %d x %d" % (x, y, width, height), flush=True)
    board = game.locate(8)
    print("board at (%d, %d), %d x %d, %d x %d squares" % (
        board.left, board.top, board.width, board.height, board.size, board.size), flush=True)
    image = game.shot()
    check(game.discs(image) == start_position(8),
          "the first game does not start from the modern opening:" + show(game.discs(image)))
    check(not game.strip_shown(image), "the feedback strip shows at start-up")
    first_green = game.first_green_row(image)

    # An occupied square is refused, and the strip says so.
    game.click_square(4, 4)
    game.wait_for("the feedback strip after a refused click", game.strip_shown, 5)
    check(game.discs(game.last) == start_position(8), "a refused click changed the board")
    print("a refused click shows the strip", flush=True)

    last, before, expected, moves = play_to_the_end(game, first_green)
    print("  played %d moves for White; the result box is up" % moves, flush=True)
    game.session.keys(game.result_box(), "Return")
    game.wait_for("the result box to close", lambda image: game.result_box() is None, 5)
    image = game.shot()
    final = game.discs(image)
    if last == "Black":
        check_black_move(before, final)
    else:
        check(final == expected, "the last position is not the one White's turn made:" +
              show(final))
    check("".join(final).count(".") == 0 or not (rules.legal_squares(final, HUMAN) or
                                          rules.legal_squares(final, COMPUTER)),
          "the game ended with a legal square left:" + show(final))
    check(game.strip_shown(image), "the strip does not show \"Game Over\"")
    check(game.first_green_row(image) > first_green + 12,
          "the status panel still shows a turn line after the end")
    print("after the result box: strip shown, panel shows the score difference", flush=True)

    # Options, first item: Player1 1st, so that White opens the next games.
    game.menu("alt+o", "Return")
    # Game, "&10 x 10 Board": a new size starts a new game.
    game.menu("alt+g", "1")
    game.locate(10)
    image = game.shot()
    check(game.discs(image) == start_position(10),
          "10 x 10 does not start from four centre discs:" + show(game.discs(image)))
    check(not game.strip_shown(image), "the strip shows at the start of a new game")
    check(abs(game.first_green_row(image) - first_green) <= 2, "no turn line on a new game")
    time.sleep(2.5)
    check(game.discs() == start_position(10), "the computer moved although White opens")
    print("10 x 10 from the Game menu: four centre discs, White to move", flush=True)

    position = start_position(10)
    row, col = rules.legal_squares(position, HUMAN)[0]
    expected = rules.play(position, HUMAN, row, col)
    game.click_square(row, col)
    game.wait_for("White's move", lambda image: game.discs(image) == expected, 5)
    game.wait_for("the computer's answer", lambda image: game.discs(image) != expected,
                  COMPUTER_ANSWERS_WITHIN)
    game.menu("alt+g", "n")
    game.wait_for("New Game's start position",
                  lambda image: game.discs(image) == start_position(10), 5)
    check(not game.strip_shown(game.last), "the strip shows after New Game")
    print("New Game from the Game menu: back to the start position", flush=True)

    game.menu("alt+g", "q")


def run_as_main(run, doc, passed):
    """The command line shared by the end-to-end scripts: PROGRAM [LOG_DIR]; `run(program,
    log_dir)` raises on the first failed check. Returns the exit status."""
    if len(sys.argv) not in (2, 3):
        print(doc)
        return 2
    tavolen = os.path.abspath(sys.argv[1])
    log_dir = os.path.abspath(sys.argv[2] if len(sys.argv) == 3 else os.getcwd())
    os.makedirs(log_dir, exist_ok=True)
    # A time-out ends the test with SIGTERM: unwind, so that Xvfb and the program are stopped.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAILED: stopped from outside"))
    if not os.access(tavolen, os.X_OK):
        print("FAILED: no program at " + tavolen)
        return 1
    try:
        run(tavolen, log_dir)
    except Exception as failure:  # reported, never skipped
        print("FAILED: %s: %s" % (type(failure).__name__, failure))
        print("logs and the last screen are in " + log_dir)
        return 1
    print(passed)
    return 0


def main():
    return run_as_main(run, __doc__, "end-to-end test passed")


if __name__ == "__main__":
    sys.exit(main())
