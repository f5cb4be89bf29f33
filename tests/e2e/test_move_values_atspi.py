#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
""""Show Move Values" as a screen reader hears it: the real program under its own Xvfb,
D-Bus session and accessibility bus, read over AT-SPI with pyatspi as test_atspi.py reads it.

usage: test_move_values_atspi.py PATH/TO/tavolen [LOG_DIR]

With "Show Legal Moves" (Ctrl+L) and "Show Move Values" (Alt+O, V) on, every legal square of
White's must be named "D3, empty, legal, value +4" (a signed value, ", best" on at least one
of them and on no square a higher value than the best, ", exact" only together with every
other's) and renamed as its value comes; every other square keeps its plain name. White's
move by keys clears every value on the computer's turn; after its answer White's new legal
squares have theirs. Exit status 0 means every check held.
"""

import os
import re
import sys

import reversi_rules as rules
from atspi_session import AccessibilityBus
from e2e_program import accessible_environment, import_pyatspi, start_program
from test_atspi import Reader, cell_name
from test_real_window import HUMAN, COMPUTER_ANSWERS_WITHIN, check, run_as_main, start_position
from x_session import XSession, stop

VALUE = re.compile(r"^(?P<plain>[A-H][1-8], empty, legal), value (?P<value>[+\u2212]?\d+)"
                   r"(?P<best>, best)?(?P<exact>, exact)?$")


def names(board, size):
    table = board.queryTable()
    return {(row, col): table.getAccessibleAt(row - 1, col - 1).name
            for row in range(1, size + 1) for col in range(1, size + 1)
}

def valued(board, position):
    """The value of each legal square of White's, read from its name; None until all have one,
    after checking that every other square has its plain name."""
    legal = set(rules.legal_squares(position, HUMAN))
    read = {}
    for (row, col), name in names(board, len(position)).items():
        if (row, col) not in legal:
            check(name == cell_name(position, row, col), "%r is not a plain name" % name)
            continue
        found = VALUE.match(name)
        if found is None:
            check(name == cell_name(position, row, col) + ", legal", "%r is no legal square's name"
                  % name)
            return None
        check(found.group("plain") == cell_name(position, row, col) + ", legal",
              "%r names another square" % name)
        read[(row, col)] = (int(found.group("value").replace("\u2212", "-")),
                            bool(found.group("best")), bool(found.group("exact")), name)
    return read


def settled(board, position):
    """The values once two readings in a row agree: the coach refines them a ply at a time,
    and the squares are read one after another, so a single reading may mix two depths."""
    first = valued(board, position)
    if first is None:
        return None
    second = valued(board, position)
    return first if second == first else None


def check_values(read):
    best = max(value for value, _, _, _ in read.values())
    for square, (value, is_best, _, name) in read.items():
        check(is_best == (value == best), "%r: best is the highest value, %d" % (name, best))
    exact = {is_exact for _, _, is_exact, _ in read.values()}
    check(len(exact) == 1, "some values exact, some not: %r" % sorted(read.values()))


def scenario(session, program, reader):
    pyatspi = reader.pyatspi
    window_id = session.wait_for_window("^Tavolen$")
    reader.find_application()
    board = reader.find(pyatspi.ROLE_TABLE, "Board")
    position = start_position(8)
    reader.listen("object:state-changed:focused", "object:property-change:accessible-name")
    reader.pump(1.0)
    session.xdotool("windowfocus", "--sync", str(window_id))
    reader.wait_until("the board's focus", lambda: "Board" in reader.focused())
    check(all("value" not in name for name in names(board, 8).values()),
          "a value before the option is on")
    reader.clear()

    session.keys(window_id, "ctrl+l", "alt+o", "v")
    read = reader.wait_until("every legal square's value", lambda: settled(board, position))
    check_values(read)
    # Each square is renamed as its first value comes (a reader's copy of the names stays
    # right); the deepening refines them without a word until the search ends.
    renamed = set(name.split(",")[0] for kind, name, _, _ in reader.events
                  if kind == "object:property-change:accessible-name" and "value" in name)
    legal_names = set(name.split(",")[0] for _, _, _, name in read.values())
    check(legal_names <= renamed, "not every value was announced: %r" % sorted(renamed))
    print("values: " + "; ".join(name for _, _, _, name in read.values()), flush=True)

    # The first arrow shows the cursor on D4, the next goes to D3, which White may play.
    session.keys(window_id, "Up", "Up")
    reader.wait_until("the focus on D3", lambda: (reader.focused()[-1:] or [""])[0].startswith(
        "D3, empty, legal, value "))
    played = rules.play(position, HUMAN, 3, 4)
    session.keys(window_id, "space")
    reader.wait_until("White's disc on D3", lambda: names(board, 8)[(3, 4)] == "D3, white")
    now = names(board, 8)
    check(all("value" not in name for name in now.values()),
          "values on the computer's turn: %r" % [n for n in now.values() if "value" in n])
    print("White D3: no value left on the computer's turn", flush=True)

    def answered():
        for r, c in rules.legal_squares(played, "B"):
            after = rules.play(played, "B", r, c)
            if all(names(board, 8)[(row, col)].startswith(cell_name(after, row, col))
                   for row in range(1, 9) for col in range(1, 9)):
                return after
        return None

    position = reader.wait_until("the computer's answer", answered, COMPUTER_ANSWERS_WITHIN)
    read = reader.wait_until("the values after the answer", lambda: settled(board, position))
    check_values(read)
    print("after the answer: " + "; ".join(name for _, _, _, name in read.values()), flush=True)

    session.keys(window_id, "alt+g", "q")
    check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
    print("the program quit with status 0", flush=True)


def run(tavolen, log_dir):
    with XSession(log_dir=log_dir) as session, \
            AccessibilityBus(session.display, log_dir) as bus:
        print("Xvfb on display %s, session bus %s" % (session.display, bus.address), flush=True)
        pyatspi = import_pyatspi(bus)
        env = accessible_environment(session, bus)
        program = start_program(tavolen, env, os.path.join(log_dir, "tavolen.log"))
        reader = Reader(pyatspi)
        try:
            scenario(session, program, reader)
        finally:
            stop(program)
            reader.write_heard(os.path.join(log_dir, "heard.txt"))


def main():
    return run_as_main(run, __doc__, "end-to-end test of the move values' names passed")


if __name__ == "__main__":
    sys.exit(main())
