#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Game > Statistics… through the real program, under its own Xvfb with openbox, read over
AT-SPI.

usage: test_statistics.py PATH/TO/tavolen [LOG_DIR]

1. A damaged statistics file: the program says so in one line on standard error and the
   box shows no game.
2. Remember Settings on and a two-person game kept one move before its end: the start takes
   it up, the last move is clicked, the result box closed. The box lists the game (won or
   lost by its margin) and the file holds it. Undo takes the result back from the file, redo
   brings it back once.
3. Reset asks first; Yes empties the box and the file. With Remember Settings off, the
   game's end played again counts in the box (and a new game adds nothing) but the file is
   not written.
"""

import os
import random
import shutil
import sys
import tempfile
import time

import reversi_rules as rules
from atspi_session import AccessibilityBus
from e2e_program import (accessible_environment, import_pyatspi, start_program,
                         start_window_manager)
from test_atspi import Reader
from test_real_window import check, run_as_main, start_position
from x_session import XSession, require_tools, stop

HEADING = "Tavolen statistics 1\n"
DAMAGED = HEADING + "8 genius 4 1\n"


def square_name(row, col):
    return "%s%d" % (chr(ord("A") + col - 1), row)


def game_one_move_from_its_end(seed):
    """A legal 8 x 8 game, White first, whose last turn is a move that ends it: the turns
    before that move, the move, and the final position."""
    chooser = random.Random(seed)
    while True:
        position = ["".join(row) for row in start_position(8)]
        colour, turns = "W", []
        while True:
            squares = rules.legal_squares(position, colour)
            if not squares:
                if not rules.legal_squares(position, rules.other(colour)):
                    break
                turns.append((colour, "pass"))
                colour = rules.other(colour)
                continue
            row, col = chooser.choice(squares)
            before = position
            position = rules.play(position, colour, row, col)
            turns.append((colour, square_name(row, col), (row, col), before))
            colour = rules.other(colour)
        last = turns[-1]
        if last[1] != "pass":
            return turns[:-1], last, position


def kept_game_text(turns, to_move):
    lines = ["Tavolen saved game, version 1", "Board: 8x8", "Opening: modern", "First: Player 1",
             "Player 1 colour: White", "Player 1: person", "Player 2: person", ""]
    for number, turn in enumerate(turns, 1):
        lines.append("%d %s %s" % (number, "White" if turn[0] == "W" else "Black", turn[1]))
    lines += ["", "Result: unfinished", ""]
    return "\n".join(lines)


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return None


class Program:
    def __init__(self, session, reader, tavolen, env, log_path):
        self.session, self.reader = session, reader
        self.log_path = log_path
        self.process = start_program(tavolen, env, log_path)
        self.window = session.wait_for_window("^Tavolen$")
        reader.find_application()
        self.board = reader.find(reader.pyatspi.ROLE_TABLE, "Board")

    def wait_for(self, what, predicate, timeout=8):
        def alive_and(predicate=predicate):
            check(self.process.poll() is None, "the program ended (%s)" % self.process.poll())
            return predicate()
        return self.reader.wait_until(what, alive_and, timeout)

    def keys(self, *keys):
        self.session.keys(self.window, *keys)

    def click(self, accessible):
        extents = accessible.queryComponent().getExtents(self.reader.pyatspi.DESKTOP_COORDS)
        self.session.click(extents.x + extents.width // 2, extents.y + extents.height // 2)

    def find(self, role, name):
        pyatspi = self.reader.pyatspi
        return pyatspi.findDescendant(
            self.reader.app,
            lambda acc: acc is not None and acc.getRole() == role and acc.name == name,
            breadth_first=True)

    def statistics_rows(self):
        """Opens Game > Statistics… by keys and reads its table: a list of rows of cells, or
        [] when the box says no game has been finished. Leaves the box open."""
        pyatspi = self.reader.pyatspi
        self.keys("alt+g", "t")
        self.session.wait_for_window("^Statistics$")
        table = self.wait_for("the statistics table",
                              lambda: self.find(pyatspi.ROLE_TABLE, "Statistics"))
        empty = self.find(pyatspi.ROLE_LABEL, "No game has been finished yet.")
        if empty is not None and empty.getState().contains(pyatspi.STATE_SHOWING):
            return []
        cells = table.queryTable()
        return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
                for r in range(cells.nRows)]

    def close_statistics(self):
        window = self.session.wait_for_window("^Statistics$")
        self.session.keys(window, "Escape")
        self.wait_for("the statistics box to close",
                      lambda: window not in self.session.find_windows("^Statistics$"))

    def quit(self):
        self.keys("ctrl+q")
        check(self.process.wait(timeout=10) == 0, "Ctrl+Q did not end the program with status 0")


def scenario(session, reader, tavolen, env, home, log_dir):
    pyatspi = reader.pyatspi
    config = os.path.join(home, "config", "Tavolen")
    data = os.path.join(home, "data", "Tavolen")
    os.makedirs(config)
    os.makedirs(data)
    statistics = os.path.join(data, "statistics.txt")

    # 1. A damaged file.
    with open(statistics, "w") as f:
        f.write(DAMAGED)
    program = Program(session, reader, tavolen, env, os.path.join(log_dir, "damaged.log"))
    rows = program.statistics_rows()
    check(rows == [], "a damaged file's box shows %s" % rows)
    program.close_statistics()
    program.quit()
    said = [line for line in read(program.log_path).splitlines() if "statistics" in line]
    check(len(said) == 1 and "is damaged" in said[0] and "line 2" in said[0],
          "standard error about the damaged file: %s" % said)
    check(read(statistics) == DAMAGED, "the damaged file was written over without a result")
    print("a damaged file: one line on stderr (%s), an empty box" % said[0], flush=True)

    # 2. A game ended by a click, undone, redone, and a new game.
    turns, last, final = game_one_move_from_its_end(7)
    with open(os.path.join(config, "tavolen.conf"), "w") as f:
        f.write("[General]\nremember=true\n")
    with open(os.path.join(data, "game-in-progress.txt"), "w") as f:
        f.write(kept_game_text(turns, last[0]))
    program = Program(session, reader, tavolen, env, os.path.join(log_dir, "played.log"))
    question = program.wait_for("the question about the kept game", lambda: [
        w for w in session.find_windows("^Tavolen$") if w != program.window])[0]
    session.keys(question, "Return")
    row, col = last[2]
    cell = program.board.queryTable().getAccessibleAt(row - 1, col - 1)
    program.wait_for("the kept game on the board", lambda: cell.name.endswith("empty"))
    program.click(cell)
    result = session.wait_for_window("^(Board Full|Double Forfeit)$")
    margin = sum(r.count("W") for r in final) - sum(r.count("B") for r in final)
    check(read(statistics) == HEADING + "8 person %d 1\n" % margin,
          "the file after the game's end: %r" % read(statistics))
    session.keys(result, "Return")
    program.wait_for("the result box to close",
                     lambda: result not in session.find_windows("^(Board Full|Double Forfeit)$"))
    won, lost, drawn = int(margin > 0), int(margin < 0), int(margin == 0)
    shown = "+%d" % margin if margin > 0 else str(margin)
    expected = [["Two people", "8 x 8", "1", str(won), str(lost), str(drawn), shown, shown]]
    rows = program.statistics_rows()
    check(rows == expected, "the box shows %s, not %s" % (rows, expected))
    program.close_statistics()
    print("%s at %s ended the game %d discs apart: the box and the file hold it"
          % (last[0], last[1], margin), flush=True)

    program.keys("ctrl+z")
    program.wait_for("the result taken back", lambda: read(statistics) == HEADING)
    program.keys("ctrl+shift+z")
    program.wait_for("the result back once", lambda: read(statistics) == HEADING +
                     "8 person %d 1\n" % margin)
    print("Ctrl+Z takes the result back from the file, Ctrl+Shift+Z counts it again once",
          flush=True)

    # 3. Reset asks first; with Remember Settings off nothing is written.
    program.statistics_rows()
    program.click(program.find(pyatspi.ROLE_PUSH_BUTTON, "Reset…"))
    session.wait_for_window("^Reset Statistics$")
    yes = program.wait_for("the question's Yes button",
                           lambda: program.find(pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    program.click(yes)
    program.wait_for("the file emptied", lambda: read(statistics) == HEADING)
    program.close_statistics()
    check(program.statistics_rows() == [], "the box still lists games after Reset")
    program.close_statistics()
    print("Reset asked first and emptied the box and the file", flush=True)

    program.keys("alt+o", "r")  # Options, "&Remember Settings" off
    program.wait_for("remember=false in the settings file", lambda: "remember=false" in (
        read(os.path.join(config, "tavolen.conf")) or ""))
    program.keys("ctrl+z")
    program.wait_for("the last move taken back", lambda: cell.name.endswith("empty"))
    program.click(cell)
    result = session.wait_for_window("^(Board Full|Double Forfeit)$")
    session.keys(result, "Return")
    program.wait_for("the result box to close",
                     lambda: result not in session.find_windows("^(Board Full|Double Forfeit)$"))
    rows = program.statistics_rows()
    check(rows == expected, "with Remember Settings off the box shows %s, not %s"
          % (rows, expected))
    program.close_statistics()
    program.keys("ctrl+n")
    rows = program.statistics_rows()
    check(rows == expected, "a new game changed the box to %s" % rows)
    program.close_statistics()
    program.quit()
    check(read(statistics) == HEADING, "with Remember Settings off the file became %r"
          % read(statistics))
    print("with Remember Settings off the game ended again counts in the box, once through "
          "a new game, and the file stays as it was", flush=True)


def run(tavolen, log_dir):
    require_tools("openbox")
    home = tempfile.mkdtemp(prefix="tavolen-statistics-")
    try:
        with XSession(log_dir=log_dir) as session, \
                AccessibilityBus(session.display, log_dir) as bus:
            start_window_manager(session)
            pyatspi = import_pyatspi(bus)
            env = accessible_environment(session, bus, home)
            scenario(session, Reader(pyatspi), tavolen, env, home, log_dir)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of the statistics passed")


if __name__ == "__main__":
    sys.exit(main())
