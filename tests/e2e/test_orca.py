#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's game with Orca: the real program under its own Xvfb and openbox, on a
D-Bus session and an accessibility bus of the test's own, with Orca 43 running headless on
speech-dispatcher's dummy output (orca_session.py). The test plays the end of a game by keys
alone, as a player who cannot see the board would, and reads what Orca spoke from its debug
log: a saved game four squares from its end is opened through Game > Open Game (Ctrl+O), an
occupied square is refused, a move is played and the computer answers, the player has no
square and passes, the computer moves again, the last square fills the board and the result
box opens, and Orca's flat review reads the scores, the status and the strip.

usage: test_orca.py PATH/TO/tavolen [LOG_DIR]

Exit status 0 means every check held. LOG_DIR gets spoken.txt, every utterance in order.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import reversi_rules as rules
from atspi_session import AccessibilityBus
from orca_session import ScreenReader
from test_real_window import check, run_as_main, start_position
from x_session import XSession, _end_with_parent, require_tools, stop

# A game of 56 turns from the modern opening, White (Player 1) first against Poor Computer,
# that leaves B1, C1, H2 and H7 empty with White to move. From there every turn is forced or
# chosen by the test: White H7; Black's one square, H2; White has none and passes; Black's
# one square, B1; White C1 fills the board.
OPENING_TURNS = ("c4c5e6c3b4f6d3a3g6e3a4a5b5g7f2b6a7b7b3h6a6d6c6d2e2a2c8g2a1b8g1f3a8d7b2f1"
                 "f7h1h5e7c7g5e1d1e8d8g8h8f4f5c2g4f8h4h3g3")

SLOW = 30  # seconds for anything Orca should say; generous for a slow two-core machine


def squares(turns):
    return [(int(turns[i + 1]), ord(turns[i]) - ord("a") + 1) for i in range(0, len(turns), 2)]


def square_name(row, col):
    return "%s%d" % (chr(ord("A") + col - 1), row)


def saved_game(path):
    """Writes the game above in Tavolen's saved-game format; returns the position it reaches."""
    position, colour = start_position(8), "W"
    lines = ["Tavolen saved game, version 1", "Board: 8x8", "Opening: modern", "First: Player 1",
             "Player 1 colour: White", "Player 1: person", "Player 2: Poor Computer", ""]
    for number, (row, col) in enumerate(squares(OPENING_TURNS), 1):
        check(rules.captures(position, colour, row, col), "the saved game is not legal")
        lines.append("%d %s %s" % (number, "White" if colour == "W" else "Black",
                                   square_name(row, col)))
        position, colour = rules.play(position, colour, row, col), rules.other(colour)
    lines += ["", "Result: unfinished", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))
    return position


def count(position, disc):
    return sum(row.count(disc) for row in position)


def scores(position):
    return "White %d, Black %d." % (count(position, "W"), count(position, "B"))


def move_said(position, colour, row, col):
    return "%s %s, %d turned." % ("White" if colour == "W" else "Black", square_name(row, col),
                                  len(rules.captures(position, colour, row, col)))


class Player:
    """Keys to the program by xdotool, as the window manager gave it the keyboard, and what
    Orca says after each, read from its log from where the last step left off."""

    def __init__(self, session, reader, program):
        self.session = session
        self.reader = reader
        self.program = program
        self.heard = 0  # utterances before this index belong to earlier steps

    def press(self, *keys):
        for key in keys:
            self.session.xdotool("key", "--delay", "40", key)
            time.sleep(0.08)

    def hears(self, what, *utterances, timeout=SLOW):
        """Waits until Orca has said each of `utterances`, in this order, since the last step;
        moves past the last of them and returns everything said up to it."""
        def found(said):
            at = 0
            for utterance in utterances:
                try:
                    at = said.index(utterance, at) + 1
                except ValueError:
                    return None
            return at

        end = self.reader.wait_for(what, found, timeout, since=self.heard)
        said = self.reader.spoken()[self.heard:self.heard + end]
        self.heard += end
        print("%s: Orca said %s" % (what, " / ".join(repr(u) for u in said[-len(utterances):])),
              flush=True)
        return said

    def windows(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.program.pid)], env=self.session.environment(),
                                capture_output=True, text=True, timeout=20)
        return result.stdout.split()

    def open_game(self, path):
        """Game > Open Game by its keys: Ctrl+O, the path typed in the name field, Return."""
        before = len(self.windows())
        self.press("ctrl+o")
        self.hears("the Open Game dialog", "Open Game dialog Files of type:")
        self.session.xdotool("type", "--delay", "20", path)
        # Orca echoes every letter; with more than 100 events waiting it drops what is not
        # about the focus, an announcement among them. It catches up first, as a player's
        # Orca has long done by the time they press Return.
        self.reader.wait_quiet(1.5, SLOW)
        # The name field's completion list pops up as a window of its own, g.txt in it; the
        # player presses Return with it up, as one who cannot see it would. (Should the
        # dialog close under the list, Qt would never see the window get the keyboard back
        # and Orca would hear nothing more of the focus: the game closes the list first.)
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline and len(self.windows()) <= before + 1:
            time.sleep(0.1)
        print("the completion list is %s" % ("up" if len(self.windows()) > before + 1 else
                                             "not up"), flush=True)
        self.press("Return")


def scenario(session, program, reader, saved, position, log_dir):
    player = Player(session, reader, program)
    session.wait_for_window("^Tavolen$")
    player.hears("the window as it opens", "Tavolen frame.", "Board.")

    # The window says itself as it gets the keyboard back, then the game it opened: made any
    # sooner, the announcement would be lost in the reader's queue of the dialog's closing.
    player.open_game(saved)
    player.hears("the game opened", "Tavolen frame.", scores(position) + " Your move for White.")

    # The first arrow shows the cursor on D4; Return there is refused.
    player.press("Up")
    player.hears("the cursor", "D4, %s." % {"W": "white", "B": "black"}[position[3][3]])
    player.press("Return")
    player.hears("the refusal", "Invalid move! Try another square.")

    # To H7, the move; the computer's only answer, H2, with the scores and whose move it is.
    check(rules.legal_squares(position, "W") and rules.captures(position, "W", 7, 8),
          "H7 is not White's")
    player.press("Right", "Right", "Right", "Right", "Down", "Down", "Down")
    player.hears("the cursor on H7", "H7, empty.")
    player.press("Return")
    white_moved = rules.play(position, "W", 7, 8)
    answers = rules.legal_squares(white_moved, "B")
    check(answers == [(2, 8)], "Black's answers to H7 are %r, not H2 alone" % answers)
    black_moved = rules.play(white_moved, "B", 2, 8)
    player.hears("White's move and the computer's answer", move_said(position, "W", 7, 8),
                 move_said(white_moved, "B", 2, 8) + " " + scores(black_moved) +
                 " Your move for White.")

    # White has no square: Return on any square passes; the computer plays B1.
    check(not rules.legal_squares(black_moved, "W"), "White has a square after H2")
    answers = rules.legal_squares(black_moved, "B")
    check(answers == [(1, 2)], "Black's squares after White's pass are %r, not B1" % answers)
    after_pass = rules.play(black_moved, "B", 1, 2)
    player.press("Return")
    player.hears("the pass and the computer's move", "Pass ! You have no legal move.",
                 move_said(black_moved, "B", 1, 2) + " " + scores(after_pass) +
                 " Your move for White.")

    # C1, the last square: the result box says the move, the result and the final score.
    player.press(*(["Up"] * 6 + ["Left"] * 5))
    player.hears("the cursor on C1", "C1, empty.")
    final = rules.play(after_pass, "W", 1, 3)
    check(all("." not in row for row in final), "C1 does not fill the board")
    won = count(final, "W") > count(final, "B")
    player.press("Return")
    player.hears("the result box", "alert Board Full.",
                 move_said(after_pass, "W", 1, 3) + (" You Won! " if won else
                                                      " The Computer is the Winner. ") +
                 scores(final), "OK push button.")
    player.press("Return")
    player.hears("the end", "Game Over.")

    # Flat review, line by line from the top of the window: the values, not the names.
    player.press("KP_Subtract")
    player.hears("flat review", "Entering flat review.")
    reviewed = []
    difference = "Score Difference = %d" % abs(count(final, "W") - count(final, "B"))
    deadline = time.monotonic() + SLOW
    while not any("Game Over" in line for line in reviewed):
        check(time.monotonic() < deadline, "flat review never reached the strip; it read " +
              repr(reviewed))
        before = len(reader.spoken())
        player.press("KP_Page_Up")
        reader.wait_for("the next line", lambda said: said, SLOW, since=before)
        time.sleep(0.3)
        reviewed.extend(reader.spoken()[before:])
    player.heard = len(reader.spoken())
    review = " | ".join(reviewed)
    print("flat review read: " + review, flush=True)
    for shown in (str(count(final, "W")), str(count(final, "B")), difference, "Game Over",
                  "(Human)", "(Computer)"):
        check(shown in review, "flat review did not read %r: %s" % (shown, review))
    for name in ("Player 1 score", "Player 2 score", "Message"):
        check(name not in review, "flat review read the name %r, not its text: %s" % (name, review))
    player.press("KP_Subtract")

    player.press("ctrl+q")
    check(program.wait(timeout=20) == 0, "Quit did not end the program with status 0")
    print("the program quit with status 0", flush=True)


def run(tavolen, log_dir):
    require_tools("openbox")
    with XSession(log_dir=log_dir) as session, \
            AccessibilityBus(session.display, log_dir) as bus:
        session.start(["openbox", "--sm-disable"], "openbox.log")
        env = bus.environment(session.environment())
        # A short path, few letters to type: see Player.open_game.
        folder = tempfile.mkdtemp(prefix="g")
        saved = os.path.join(folder, "g.txt")
        position = saved_game(saved)
        shutil.copy(saved, os.path.join(log_dir, "four-squares-left.txt"))
        with ScreenReader(env, log_dir) as reader:
            started = time.monotonic()
            reader.wait_for("that it is on", lambda said: "Screen reader on." in said, 60)
            print("Orca is on after %.1f s" % (time.monotonic() - started), flush=True)
            # Orca switches the bus's accessibility on; the program sees it as it starts.
            log = open(os.path.join(log_dir, "tavolen.log"), "w")
            program = subprocess.Popen([tavolen], env=env, stdout=log, stderr=log,
                                       stdin=subprocess.DEVNULL, preexec_fn=_end_with_parent)
            try:
                scenario(session, program, reader, saved, position, log_dir)
            finally:
                stop(program)
                with open(os.path.join(log_dir, "spoken.txt"), "w") as out:
                    out.write("\n".join(reader.spoken()) + "\n")
                shutil.rmtree(folder, ignore_errors=True)
        with open(os.path.join(log_dir, "tavolen.log")) as out:
            warnings = [line for line in out if "ValueChanged event and no ValueInterface" in line]
        check(not warnings, "Qt could not send a value change: " + "".join(warnings[:3]))


def main():
    return run_as_main(run, __doc__, "end-to-end test of a game played with Orca passed")


if __name__ == "__main__":
    sys.exit(main())
