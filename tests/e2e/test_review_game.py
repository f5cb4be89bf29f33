#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Game → Review Game on the real program: started under its own Xvfb with openbox and read
over AT-SPI and off the screen. A game whose 49th turn throws 18 discs away (White's B2,
where A1 keeps White 2 ahead: the exact solver's answer) is opened by keys and reviewed;
its Move List line says so, the graph's description too, and the board rings A1 once that
turn is chosen. The game is saved with its review and opened again after a new game: the
marks come back without a review. Reviewing again and pressing Cancel as soon as the bar
moves leaves the game, its turns and its marks as they were.

usage: test_review_game.py PATH/TO/tavolen [LOG_DIR]

Exit status 0 means every check held.
"""

import os
import shutil
import sys
import tempfile
import time

from atspi_session import AccessibilityBus
from e2e_program import (accessible_environment, import_pyatspi, start_program,
                         start_window_manager)
from screen_reading import Image, locate_board
from test_atspi import Reader
from test_real_window import check, run_as_main
from test_saved_games import Game, find, list_lines
from x_session import XSession, require_tools, stop

# Random moves to 14 empties, then the exact solver's best every turn but White's B2 at
# turn 49 (tests/review/ReviewFixtures.h holds the same game).
BLUNDER_GAME = ("d3c5d6c7e6d2c2f3d1f4e3f7g2f6g5f2c6c3f5h2b8g3g8d7f1b1g6b5h4e2e7d8h3e8e1"
                "g1c4h7g4b7g7c1b6f8h1h8b3a6b2a1a5c8a8h6h5a7b4a2a4a3")
BLUNDER_LINE = "49. White B2 (blunder, best A1)"
REVIEWED_LINE = "#review 49 White B2 -16.0 A1 +2.0 18.0 blunder"
# The review at its default strength takes some 5 s on 15 cores, 15 s on 2.
REVIEW_WITHIN = 90
BEST_RING = (0, 90, 255)


def saved_game_text():
    """The game as a saved game for two people; White opens, and no turn is a pass."""
    lines = ["Tavolen saved game, version 1", "Board: 8x8", "Opening: modern",
             "First: Player 1", "Player 1 colour: White", "Player 1: person",
             "Player 2: person", ""]
    squares = [BLUNDER_GAME[i:i + 2].upper() for i in range(0, len(BLUNDER_GAME), 2)]
    for i, square in enumerate(squares):
        lines.append("%d %s %s" % (i + 1, "White" if i % 2 == 0 else "Black", square))
    lines += ["", "Result: Black wins 40-24", ""]
    return "\n".join(lines)


def ring_pixels(game, row, col):
    """How many pixels of the review's best-move blue lie on square (row, col) of the board."""
    image = Image(game.session.screenshot())
    board = locate_board(image, game.session.geometry(game.window))
    x, y = board.square_centre(row, col)
    half = (board.vertical_lines[1] - board.vertical_lines[0]) // 2
    return sum(1 for px in range(x - half, x + half) for py in range(y - half, y + half)
               if all(abs(a - b) < 40 for a, b in zip(image.pixel(px, py), BEST_RING)))


def open_file(game, name):
    game.keys("ctrl+o")
    game.type_into_dialog("Open Game", name)


def review_dialog(game):
    return find(game.reader, game.reader.pyatspi.ROLE_DIALOG, "Review Game")


def scenario(game, documents):
    reader = game.reader
    pyatspi = reader.pyatspi
    with open(os.path.join(documents, "blunder.txt"), "w") as out:
        out.write(saved_game_text())
    open_file(game, "blunder.txt")
    game.wait_for("the opened game's end", lambda: "Game Over" in game.status_text() or
                  game.position()[0].count(".") == 0)
    print("Ctrl+O, \"blunder.txt\": the 60 turns are on the board", flush=True)

    # Alt+G, V: Review Game. Its box shows, and closes once every turn is reviewed.
    started = time.monotonic()
    game.keys("alt+g", "v")
    game.wait_for("the review's box", lambda: review_dialog(game), 10)
    game.wait_for("the review to end", lambda: not review_dialog(game), REVIEW_WITHIN)
    print("Review Game: done in %.1f s" % (time.monotonic() - started), flush=True)
    moves = game.wait_for("the Move List", lambda: find(reader, pyatspi.ROLE_LIST, "Moves"))
    lines = game.wait_for("the marks", lambda: list_lines(moves)
                          if BLUNDER_LINE in list_lines(moves) else None)
    check(len(lines) == 60, "the Move List has %d lines" % len(lines))
    check(lines[48] == BLUNDER_LINE, "turn 49 is listed as %r" % lines[48])
    check(all(not line.endswith(")") for line in lines[49:]),
          "a turn of the solver's own best play is marked: %r" % lines[49:])
    print("Move List: %r; turns 50-60 unmarked" % lines[48], flush=True)

    # Turn 49 chosen in the list: the graph describes it, and A1 is ringed on the board.
    game.click(moves.getChildAtIndex(48))
    graph = reader.pyatspi.findDescendant(
        reader.app, lambda a: a is not None and a.name == "Game graph", breadth_first=True)
    check(graph is not None, "no game graph in the Move List")
    said = game.wait_for("the graph at turn 49", lambda: graph.description
                         if graph.description.startswith("After turn 49:") else None)
    check(said == "After turn 49: Player 1 -16.0 discs, blunder", "the graph says %r" % said)
    game.wait_for("A1 ringed", lambda: ring_pixels(game, 1, 1) > 20)
    ringed = ring_pixels(game, 1, 1)
    print("turn 49 chosen: the graph says %r; %d blue pixels ring A1" % (said, ringed), flush=True)
    game.click(moves.getChildAtIndex(49))
    game.wait_for("the graph at turn 50",
                  lambda: graph.description.startswith("After turn 50:"))
    time.sleep(0.3)
    check(ring_pixels(game, 1, 1) < 5, "A1 is still ringed after turn 50, the best move played")

    # Saved with its review, and opened again after a new game.
    game.keys("ctrl+s")
    game.type_into_dialog("Save Game", "reviewed")
    saved = os.path.join(documents, "reviewed.txt")
    game.wait_for("the saved file", lambda: os.path.exists(saved), 5)
    with open(saved) as kept:
        text = kept.read()
    check(REVIEWED_LINE in text.splitlines(), "the saved file has no review of turn 49")
    game.keys("alt+g", "n")
    game.wait_for("the new game's empty Move List", lambda: list_lines(moves) == [])
    open_file(game, "reviewed.txt")
    game.wait_for("the reopened review", lambda: len(list_lines(moves)) == 50 and
                  list_lines(moves)[48] == BLUNDER_LINE)
    print("saved with the review and opened again: %r" % list_lines(moves)[48], flush=True)

    # Review Game again, cancelled as soon as the bar moves: nothing changes.
    before_position = game.position()
    before_status = game.status_text()
    before_lines = list_lines(moves)
    game.keys("alt+g", "v")
    game.wait_for("the review's box", lambda: review_dialog(game), 10)
    bar = game.wait_for("the progress bar", lambda: find(reader, pyatspi.ROLE_PROGRESS_BAR,
                                                         "Review progress"))
    game.wait_for("the bar to move", lambda: bar.queryValue().currentValue >= 1, 30)
    done = bar.queryValue().currentValue
    cancel = find(reader, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
    game.click(cancel)
    cancelled = time.monotonic()
    game.wait_for("the box to close", lambda: not review_dialog(game), 5)
    print("Cancel after %d of 50 turns: the box closed in %.2f s" %
          (done, time.monotonic() - cancelled), flush=True)
    check(done < 50, "the review was over before Cancel")
    time.sleep(0.5)
    check(game.position() == before_position, "the cancel changed the board")
    check(game.status_text() == before_status, "the cancel changed the status")
    check(list_lines(moves) == before_lines, "the cancel changed the Move List: %r"
          % list_lines(moves))
    print("the game, its status and its marks are as before", flush=True)

    game.keys("alt+g", "q")
    check(game.program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
    print("the program quit with status 0", flush=True)


def run(tavolen, log_dir):
    require_tools("openbox")
    home = tempfile.mkdtemp(prefix="tavolen-review-game-")
    try:
        documents = os.path.join(home, "Documents")
        os.makedirs(documents)
        with XSession(log_dir=log_dir) as session, \
                AccessibilityBus(session.display, log_dir) as bus:
            print("Xvfb on display %s" % session.display, flush=True)
            start_window_manager(session)
            pyatspi = import_pyatspi(bus)
            env = accessible_environment(session, bus, home, own_file_dialog=True)
            program = start_program(tavolen, env, os.path.join(log_dir, "tavolen.log"))
            try:
                scenario(Game(session, Reader(pyatspi), program), documents)
            finally:
                stop(program)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of Review Game passed")


if __name__ == "__main__":
    sys.exit(main())
