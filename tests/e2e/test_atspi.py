#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears from the real program: it runs under its own Xvfb with a
D-Bus session and an accessibility bus of the test's own, and is read over AT-SPI with
pyatspi, as Orca would read it: the application and its window, the board as a table of
named squares, the score, status and message texts, and the events as the cursor moves
(keys by xdotool), a refused square, a move and the computer's answer change them, the
announcements of the two moves among them (test_orca.py hears Orca itself speak them).

usage: test_atspi.py PATH/TO/tavolen [LOG_DIR]

Exit status 0 means every check held.
"""

import os
import sys
import time

import reversi_rules as rules
from atspi_session import AccessibilityBus
from e2e_program import accessible_environment, import_pyatspi, start_program
from test_real_window import HUMAN, COMPUTER_ANSWERS_WITHIN, check, run_as_main, start_position
from x_session import XSession, stop

COLOUR_WORDS = {"B": "black", "W": "white", ".": "empty"}
START_STATUS = "Turn # 1\nYour move for White\n(point and click on desired square)"
REFUSED = "Invalid move!\nTry another square"


def square_name(row, col):
    return "%s%d" % (chr(ord("A") + col - 1), row)


def cell_name(position, row, col):
    return "%s, %s" % (square_name(row, col), COLOUR_WORDS[position[row - 1][col - 1]])


class Reader:
    """The screen reader's side: the accessible tree of the program, and the events it sends
    while the test acts, kept in the order they came."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        from gi.repository import GLib  # pyatspi's events arrive through GLib's main loop
        self.context = GLib.MainContext.default()
        self.events = []
        self.heard = []  # the events of the steps before, cleared from `events`
        self.times = []  # when each event came, in seconds from the start, heard and not
        self.started = time.monotonic()
        self.app = None

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.iteration(False):
                pass
            time.sleep(0.02)

    def wait_until(self, what, predicate, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            self.pump(0.05)
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what + "; events so far:\n    " +
                                     "\n    ".join(map(repr, self.events[-30:])))

    def find_application(self, timeout=20):
        def found():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Tavolen":
                    return app
            return None

        self.app = self.wait_until("the program on the accessibility bus", found, timeout)
        return self.app

    def find(self, role, name):
        """The first object under the application with this role and name."""
        def match(acc):
            return acc is not None and acc.getRole() == role and acc.name == name

        found = self.pyatspi.findDescendant(self.app, match, breadth_first=True)
        check(found is not None, "no %s named %r in the program" % (role, name))
        return found

    def listen(self, *kinds):
        self.pyatspi.Registry.registerEventListener(self._record, *kinds)

    def _record(self, event):
        source = event.source
        try:
            name = source.name
        except Exception:  # an object gone by the time it is read
            name = None
        data = event.any_data if isinstance(event.any_data, str) else None
        if event.type.startswith("object:state-changed:showing"):
            try:
                data = source.getRoleName()  # what showed: a notification, a label
            except Exception:
                data = None
        self.events.append((event.type, name, event.detail1, data))
        self.times.append(time.monotonic() - self.started)

    def clear(self):
        self.pump(0.2)
        self.heard.extend(self.events)
        self.events.clear()

    def write_heard(self, path):
        """Every event received, one a line, for the log folder."""
        with open(path, "w") as out:
            for when, (kind, name, detail, data) in zip(self.times, self.heard + self.events):
                out.write("%7.3f %s %r%s%s\n" % (when, kind, name, " %d" % detail if kind.startswith(
                    "object:state") else "", " %r" % data if data is not None else ""))

    def focused(self):
        """The names that took the focus, in order."""
        return [name for kind, name, detail, _ in self.events
                if kind == "object:state-changed:focused" and detail == 1]

    def inserted(self, name):
        """The texts put into the object named `name`, in order."""
        return [data for kind, source, _, data in self.events
                if kind == "object:text-changed:insert" and source == name]

    def removed(self, name):
        """The texts taken out of the object named `name`, in order."""
        return [data for kind, source, _, data in self.events
                if kind == "object:text-changed:delete" and source == name]

    def announced(self):
        """The texts of the notifications shown, in order."""
        return [name for kind, name, detail, role in self.events
                if kind == "object:state-changed:showing" and detail == 1
                and role == "notification"]

    def renamed(self):
        return [name for kind, name, _, _ in self.events
                if kind == "object:property-change:accessible-name"]


def changed_names(before, after):
    """The names of the squares that differ, as they are after, in row-major order."""
    size = len(before)
    return [cell_name(after, row, col) for row in range(1, size + 1) for col in range(1, size + 1)
            if before[row - 1][col - 1] != after[row - 1][col - 1]]


def count(position, disc):
    return sum(row.count(disc) for row in position)


def text_of(acc):
    return acc.queryText().getText(0, -1)


def check_board(reader, board, position, what):
    table = board.queryTable()
    size = len(position)
    check(table.nRows == size and table.nColumns == size,
          "the board table is %d x %d, not %d x %d" % (table.nRows, table.nColumns, size, size))
    check(board.childCount == size * size, "the board has %d cells" % board.childCount)
    wrong = []
    for row in range(1, size + 1):
        for col in range(1, size + 1):
            cell = table.getAccessibleAt(row - 1, col - 1)
            expected = cell_name(position, row, col)
            if cell.getRole() != reader.pyatspi.ROLE_TABLE_CELL or cell.name != expected:
                wrong.append("%s is %s %r" % (expected, cell.getRoleName(), cell.name))
    check(not wrong, what + ": " + "; ".join(wrong[:8]))


def scenario(session, program, reader):
    pyatspi = reader.pyatspi
    window_id = session.wait_for_window("^Tavolen$")
    app = reader.find_application()
    check(app.getRole() == pyatspi.ROLE_APPLICATION, "the program is no application")
    frame = reader.find(pyatspi.ROLE_FRAME, "Tavolen")
    print("application %r, window %r (%s)" % (app.name, frame.name, frame.getRoleName()),
          flush=True)

    board = reader.find(pyatspi.ROLE_TABLE, "Board")
    start = start_position(8)
    check_board(reader, board, start, "the start position")
    print("board: a table of 64 cells; D4 %r, E4 %r, D3 %r" % (
        board.queryTable().getAccessibleAt(3, 3).name, board.queryTable().getAccessibleAt(3, 4).name,
        board.queryTable().getAccessibleAt(2, 3).name), flush=True)

    labels = {name: reader.find(pyatspi.ROLE_LABEL, name)
              for name in ("Player 1 score", "Player 2 score", "Message", "Player 1 is",
                           "Player 2 is")}
    # The status panel is the window's status bar, read as text like the labels.
    labels["Status"] = reader.find(pyatspi.ROLE_STATUS_BAR, "Status")
    expected = {"Player 1 score": "2", "Player 2 score": "2", "Status": START_STATUS,
                "Message": "", "Player 1 is": "(Human)", "Player 2 is": "(Computer)"}
    for name, text in expected.items():
        check(text_of(labels[name]) == text,
              "%s says %r, not %r" % (name, text_of(labels[name]), text))
    print("texts: " + ", ".join("%s %r" % (n, text_of(labels[n])) for n in expected), flush=True)

    reader.listen("object:state-changed:focused", "object:text-changed",
                  "object:property-change:accessible-name", "object:state-changed:showing")
    # The program learns of the listeners through the registry; give that a moment. The
    # window takes the keyboard first, which gives the board the focus.
    reader.pump(1.0)
    session.xdotool("windowfocus", "--sync", str(window_id))
    reader.wait_until("the board's focus", lambda: "Board" in reader.focused())
    reader.clear()

    # The first arrow shows the cursor on D4; then to A1, each step taking the focus.
    session.keys(window_id, "Up", "Home", "Up", "Up", "Up")
    walk = ["D4, black", "A4, empty", "A3, empty", "A2, empty", "A1, empty"]
    reader.wait_until("the focus along " + ", ".join(walk),
                      lambda: reader.focused()[-len(walk):] == walk)
    check(reader.focused() == walk, "the focus went %r, not %r" % (reader.focused(), walk))
    cell = board.queryTable().getAccessibleAt(0, 0)
    check(cell.getState().contains(pyatspi.STATE_FOCUSED), "A1 is not focused")
    print("cursor: focus went " + " > ".join(reader.focused()), flush=True)

    # A refused square: the message says so.
    reader.clear()
    session.keys(window_id, "space")
    reader.wait_until("the refusal in the message", lambda: reader.inserted("Message"))
    check(reader.inserted("Message") == [REFUSED],
          "the message got %r" % reader.inserted("Message"))
    check(text_of(labels["Message"]) == REFUSED, "the message reads %r" % text_of(labels["Message"]))
    print("refused A1: Message %r" % REFUSED, flush=True)

    # White plays D3, and the computer answers 1.5 s later: each disc that appears or turns
    # renames its square, the scores and the status are said after each move.
    session.keys(window_id, "Down", "Down", "Right", "Right", "Right")
    reader.wait_until("the focus on D3", lambda: reader.focused()[-1:] == ["D3, empty"])
    reader.clear()
    played = rules.play(start, HUMAN, 3, 4)
    session.keys(window_id, "space")
    reader.wait_until("White's turn again in the status",
                      lambda: any(text.startswith("Turn # 3") for text in reader.inserted("Status")),
                      COMPUTER_ANSWERS_WITHIN)
    reader.pump(0.5)
    renamed = reader.renamed()
    answers = [(r, c) for r, c in rules.legal_squares(played, "B")
               if renamed == changed_names(start, played) +
               changed_names(played, rules.play(played, "B", r, c))]
    check(len(answers) == 1, "the squares renamed, %r, are not White's D3 and one answer of "
          "Black's" % renamed)
    answered = rules.play(played, "B", *answers[0])
    check(changed_names(start, played) == ["D3, white", "D4, white"], "D3 renamed no two squares")
    # White's squares are said with White's move, before anything of the computer's answer,
    # which comes 1.5 s after the status has said that it is the computer's move.
    answer_starts = next(i for i, (kind, name, _, data) in enumerate(reader.events)
                         if kind == "object:text-changed:insert" and name == "Status"
                         and data.startswith("Turn # 2"))
    white_renamed = [name for kind, name, _, _ in reader.events[:answer_starts]
                     if kind == "object:property-change:accessible-name"]
    check(white_renamed == ["D3, white", "D4, white"],
          "before the computer's answer only %r were renamed" % white_renamed)
    check_board(reader, board, answered, "after the computer's answer")
    scores = (reader.inserted("Player 1 score"), reader.inserted("Player 2 score"))
    check(scores == (["4", str(count(answered, "W"))], ["1", str(count(answered, "B"))]),
          "the scores said %r" % (scores,))
    # Each update takes out the text that was there, so that a reader's copy stays right.
    removed = (reader.removed("Player 1 score"), reader.removed("Player 2 score"))
    check(removed == (["2", "4"], ["2", "1"]), "the scores took out %r" % (removed,))
    statuses = reader.inserted("Status")
    check(statuses == ["Turn # 2\nComputer's move for Black", START_STATUS.replace("1", "3")],
          "the status said %r" % statuses)
    check(reader.inserted("Message") == [], "the message got %r" % reader.inserted("Message"))
    check(board.queryTable().getAccessibleAt(2, 3).getState().contains(pyatspi.STATE_FOCUSED),
          "D3 lost the focus")
    # "Announce Moves" is on while a reader listens: each turn is a notification in the
    # status bar, which a screen reader speaks as it shows.
    said = reader.announced()
    expected_said = ["White D3, 1 turned.",
                     "Black %s, %d turned. White %d, Black %d. Your move for White." % (
                         square_name(*answers[0]),
                         len(rules.captures(played, "B", *answers[0])), count(answered, "W"),
                         count(answered, "B"))]
    check(said == expected_said, "the announcements were %r, not %r" % (said, expected_said))
    print("announced: %r" % said, flush=True)
    print("played D3, the computer answered %s: renamed %s; scores said %s and %s; "
          "status said %r" % (square_name(*answers[0]), renamed, scores[0], scores[1], statuses),
          flush=True)

    session.keys(window_id, "alt+g", "q")
    check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
    print("the program quit with status 0", flush=True)


def run(tavolen, log_dir):
    with XSession(log_dir=log_dir) as session, \
            AccessibilityBus(session.display, log_dir) as bus:
        print("Xvfb on display %s, session bus %s" % (session.display, bus.address), flush=True)
        # The reader in this process uses the same buses; pyatspi connects as it is imported.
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
    return run_as_main(run, __doc__, "end-to-end test of what a screen reader hears passed")


if __name__ == "__main__":
    sys.exit(main())
