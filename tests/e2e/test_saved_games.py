#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Save Game and Open Game on the real program: started under its own Xvfb with openbox and
read over AT-SPI, three moves played against the computer with the mouse, the game saved
and opened again through Qt's file dialogs by keys, then taken back with Ctrl+Z (the
computer must not play again), walked through with the Move List, and a file with a bad
line opened, whose message names the line while the game stays.

usage: test_saved_games.py PATH/TO/tavolen [LOG_DIR]

The program runs with a home folder of the test's own, whose Documents folder the Save
dialog must start in. Exit status 0 means every check held.
"""

import os
import shutil
import sys
import tempfile
import time

import reversi_rules as rules
from atspi_session import AccessibilityBus
from e2e_program import (accessible_environment, import_pyatspi, start_program,
                         start_window_manager)
from test_atspi import Reader, text_of
from test_real_window import (COMPUTER, COMPUTER_ANSWERS_WITHIN, HUMAN, check, run_as_main,
                              start_position)
from x_session import XSession, require_tools, stop

DISC = {"black": "B", "white": "W", "empty": "."}
COLOUR = {"B": "Black", "W": "White"}


def square_name(row, col):
    return "%s%d" % (chr(ord("A") + col - 1), row)


class Game:
    """The program as the test sees it: its window by xdotool, its board and texts by AT-SPI."""

    def __init__(self, session, reader, program):
        self.session = session
        self.reader = reader
        self.program = program
        self.window = session.wait_for_window("^Tavolen$")
        pyatspi = reader.pyatspi
        reader.find_application()
        self.board = reader.find(pyatspi.ROLE_TABLE, "Board")
        self.status = reader.find(pyatspi.ROLE_STATUS_BAR, "Status")
        self.message = reader.find(pyatspi.ROLE_LABEL, "Message")

    def alive(self):
        check(self.program.poll() is None, "the program ended (status %s)" % self.program.poll())

    def position(self):
        """The board as rows of 'B', 'W' and '.', from the squares' names ("D3, white")."""
        self.alive()
        table = self.board.queryTable()
        rows = []
        for row in range(table.nRows):
            rows.append("".join(DISC[table.getAccessibleAt(row, col).name.split(", ")[1]]
                                for col in range(table.nColumns)))
        return rows

    def wait_for(self, what, predicate, timeout=8):
        return self.reader.wait_until(what, lambda: self.alive() or predicate(), timeout)

    def wait_for_position(self, what, position, timeout=8):
        self.wait_for(what, lambda: self.position() == position, timeout)

    def status_text(self):
        return text_of(self.status)

    def click_square(self, row, col):
        cell = self.board.queryTable().getAccessibleAt(row - 1, col - 1)
        self.click(cell)

    def click(self, accessible):
        extents = accessible.queryComponent().getExtents(self.reader.pyatspi.DESKTOP_COORDS)
        self.session.click(extents.x + extents.width // 2, extents.y + extents.height // 2)

    def keys(self, *keys):
        self.session.keys(self.window, *keys)

    def dialog(self, title):
        """The id of the window titled `title` once it shows."""
        return self.session.wait_for_window("^%s$" % title)

    def type_into_dialog(self, title, text):
        """Types `text` into the file dialog titled `title` and presses Return until it goes."""
        dialog = self.dialog(title)
        time.sleep(0.3)  # the name field takes the keyboard as the dialog shows
        self.session.xdotool("windowfocus", "--sync", str(dialog))
        self.session.xdotool("type", "--delay", "20", text)
        deadline = time.monotonic() + 8
        # Return may first close the name field's completions.
        while dialog in self.session.find_windows("^%s$" % title):
            check(time.monotonic() < deadline, "the %s dialog stayed open" % title)
            self.session.xdotool("key", "Return")
            time.sleep(0.5)


def play_three_moves(game):
    """Three of White's moves, each answered by the computer: the positions before each of
    White's moves and after each turn, and the turns as a saved game writes them."""
    position = start_position(8)
    positions = [position]
    turns = []
    for move in range(3):
        row, col = rules.legal_squares(position, HUMAN)[0]
        played = rules.play(position, HUMAN, row, col)
        game.click_square(row, col)
        turn = 2 * move + 3
        game.wait_for("the computer's answer to %s" % square_name(row, col),
                      lambda: game.status_text().startswith("Turn # %d\nYour move" % turn),
                      COMPUTER_ANSWERS_WITHIN)
        answered = game.position()
        answers = [(r, c) for r, c in rules.legal_squares(played, COMPUTER)
                   if rules.play(played, COMPUTER, r, c) == answered]
        check(len(answers) == 1, "the computer's answer to %s is no legal move" %
              square_name(row, col))
        turns += [(HUMAN, row, col), (COMPUTER,) + answers[0]]
        positions += [played, answered]
        position = answered
    return positions, turns


def saved_moves(path):
    with open(path) as saved:
        lines = saved.read().splitlines()
    check(lines[0] == "Tavolen saved game, version 1", "%s is no saved game: %r" % (path, lines[:2]))
    return [line for line in lines if line[:1].isdigit()]


def scenario(game, documents):
    reader = game.reader
    pyatspi = reader.pyatspi
    check(game.position() == start_position(8), "the first game is not at the start")
    positions, turns = play_three_moves(game)
    final = positions[-1]
    expected_lines = ["%d %s %s" % (i + 1, COLOUR[disc], square_name(row, col))
                      for i, (disc, row, col) in enumerate(turns)]
    print("played %s" % ", ".join(expected_lines), flush=True)

    # Ctrl+S: the dialog starts in Documents; the name is typed without ".txt".
    game.keys("ctrl+s")
    game.type_into_dialog("Save Game", "kept-game")
    saved = os.path.join(documents, "kept-game.txt")
    game.wait_for("the saved file", lambda: os.path.exists(saved), 5)
    check(saved_moves(saved) == expected_lines, "the file holds %r" % saved_moves(saved))
    print("Ctrl+S, \"kept-game\" typed: %s holds the six turns" % saved, flush=True)

    game.keys("alt+g", "n")
    game.wait_for_position("New Game's start", start_position(8))

    # Ctrl+O: the dialog starts in the folder used last, so the name alone finds the file.
    game.keys("ctrl+o")
    game.type_into_dialog("Open Game", "kept-game.txt")
    game.wait_for_position("the opened game's position", final)
    check(game.status_text().startswith("Turn # 7\nYour move"),
          "the opened game's status says %r" % game.status_text())
    print("Ctrl+O, \"kept-game.txt\" typed: the six turns are on the board", flush=True)

    # The Move List lists every turn of the file.
    game.keys("alt+o", "t")
    moves = game.wait_for("the Move List", lambda: find(reader, pyatspi.ROLE_LIST, "Moves"))
    listed = ["%s. %s" % tuple(line.split(" ", 1)) for line in expected_lines]
    game.wait_for("the six turns in the Move List", lambda: list_lines(moves) == listed)
    print("Move List: %s" % list_lines(moves), flush=True)

    # Ctrl+Z takes back White's last move and the answer to it, and the computer does not
    # play again.
    game.keys("ctrl+z")
    game.wait_for_position("the position before White's third move", positions[4])
    time.sleep(3.0)
    check(game.position() == positions[4],
          "the computer played again after Ctrl+Z: the board is %r" % game.position())
    check(game.status_text().startswith("Turn # 5\nYour move"),
          "after Ctrl+Z the status says %r" % game.status_text())
    check(list_lines(moves) == listed, "after Ctrl+Z the Move List says %r" % list_lines(moves))
    print("Ctrl+Z: back before White's third move; 3 s later still White's turn", flush=True)

    # The Move List's second line, the computer's answer to White's first move, goes there
    # by undo, and nothing is played or forgotten from there; its last line brings the whole
    # game back.
    game.click(moves.getChildAtIndex(1))
    game.wait_for_position("the position after the computer's first answer", positions[2])
    time.sleep(2.5)
    check(game.position() == positions[2], "the computer played after the Move List's click")
    check(game.status_text().startswith("Turn # 3\nYour move"),
          "after the Move List's click the status says %r" % game.status_text())
    check(list_lines(moves) == listed, "the Move List lost turns: %r" % list_lines(moves))
    game.click(moves.getChildAtIndex(5))
    game.wait_for_position("the opened game's end again", final)
    print("Move List: line 2 went back to White's second move and stayed; line 6 came back",
          flush=True)

    # A file with an illegal move: the message names its line, and the game stays.
    with open(saved) as good:
        text = good.read()
    with open(os.path.join(documents, "bad.txt"), "w") as bad:
        bad.write(text.replace(expected_lines[1], "2 Black A1"))
    game.keys("ctrl+o")
    game.type_into_dialog("Open Game", "bad.txt")
    box = game.dialog("Open Game")
    said = game.wait_for("the message box's text", lambda: alert_text(reader, pyatspi))
    check("A1 is not a legal move for Black" in said, "the message says %r" % said)
    game.session.keys(box, "Return")
    game.wait_for("the message to close", lambda: not game.session.find_windows("^Open Game$"))
    check(game.position() == final, "the bad file changed the game on the board")
    print("bad.txt: the message said %r; the game stayed" % said.replace("\n", " / "), flush=True)

    game.keys("alt+g", "q")
    check(game.program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
    print("the program quit with status 0", flush=True)


def list_lines(moves):
    return [moves.getChildAtIndex(i).name for i in range(moves.childCount)]


def find(reader, role, name):
    """The object of the program with this role and name, or None while there is none."""
    return reader.pyatspi.findDescendant(
        reader.app, lambda acc: acc is not None and acc.getRole() == role and acc.name == name,
        breadth_first=True)


def alert_text(reader, pyatspi):
    """What the program's message box says (its label's name), or None while none shows."""
    app = reader.app
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None or window.getRole() != pyatspi.ROLE_ALERT:
            continue
        for j in range(window.childCount):
            part = window.getChildAtIndex(j)
            if part is not None and part.getRole() == pyatspi.ROLE_LABEL and part.name:
                return part.name
    return None


def run(tavolen, log_dir):
    require_tools("openbox")
    home = tempfile.mkdtemp(prefix="tavolen-saved-games-")
    try:
        documents = os.path.join(home, "Documents")
        os.makedirs(documents)
        with XSession(log_dir=log_dir) as session, \
                AccessibilityBus(session.display, log_dir) as bus:
            print("Xvfb on display %s" % session.display, flush=True)
            start_window_manager(session)
            pyatspi = import_pyatspi(bus)
            # A home of the test's own, and Qt's own file dialog whatever the desktop.
            env = accessible_environment(session, bus, home, own_file_dialog=True)
            program = start_program(tavolen, env, os.path.join(log_dir, "tavolen.log"))
            try:
                scenario(Game(session, Reader(pyatspi), program), documents)
            finally:
                stop(program)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of saved games passed")


if __name__ == "__main__":
    sys.exit(main())
