#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Options > Board Look through the real program, under its own Xvfb with a window manager
(openbox), started twice.

usage: test_board_looks.py PATH/TO/tavolen [LOG_DIR]

XDG_CONFIG_HOME and XDG_DATA_HOME must name folders of the test's own; their Tavolen folders
are emptied first.

1. The first start shows the stone board. Remember Settings is checked by keys; Classic Green
   is chosen from Options > Board Look by its mnemonics, and the start position is read off
   the green felt; a move is played with the mouse and the computer's answer read there too.
   High Contrast, chosen the same way, shows the same position, read off its own board and
   thick light grid. Ctrl+Q: the settings file names the look.
2. The second start comes back in High Contrast: Return takes up the kept game, read off the
   high-contrast board. Stone, chosen by keys, shows it again on the stone; Ctrl+Q keeps that.
"""

import os
import shutil
import sys
import time

import reversi_rules as rules
import screen_reading as screen
from e2e_program import start_window_manager
from test_fit_window import geometry
from test_real_window import (COMPUTER, COMPUTER_ANSWERS_WITHIN, HUMAN, check, run_as_main,
                              start_position)
from test_remembered import Run, folders, ini, square_name, wait_until
from x_session import XSession, require_tools

SCREEN = (1024, 768)


class LookRun(Run):
    """A start of the program whose board is read in the look it shows."""

    def __init__(self, session, tavolen, name, look):
        super().__init__(session, tavolen, name)
        self.look = screen.LOOKS[look]

    def discs(self, image=None):
        image = image or self.shot()
        if self.board is None:
            self.board = screen.locate_board_in(image, geometry(self.session, self.window),
                                                self.look)
        return screen.read_discs_in(image, self.board, self.look)

    def choose_look(self, look, settings):
        """Options, "&Board Look", then the look's own mnemonic; the file follows."""
        self.look = screen.LOOKS[look]
        self.board = None
        self.keys("alt+o", "b", self.look.menu_key)
        wait_until("boardLook=%s in the settings file" % look,
                   lambda: ini(settings).get("window/boardLook") == look, 5)

    def move_and_answer(self, position):
        row, col = rules.legal_squares(position, HUMAN)[0]
        played = rules.play(position, HUMAN, row, col)
        self.click_square(row, col)
        self.wait_for_discs("White's move at %s" % square_name(row, col), played)
        answers = [rules.play(played, COMPUTER, r, c)
                   for r, c in rules.legal_squares(played, COMPUTER)]
        return wait_until("the computer's answer",
                          lambda: next((a for a in answers if self.discs() == a), None),
                          COMPUTER_ANSWERS_WITHIN)


def first_start(session, tavolen, settings):
    run = LookRun(session, tavolen, "first-start", "Stone")
    start = start_position(8)
    run.wait_for_discs("the start position on the stone", start)
    run.keys("alt+o", "r")  # Options, "&Remember Settings"
    wait_until("remember=true in the settings file",
               lambda: ini(settings).get("remember") == "true", 5)
    check("window/boardLook" in ini(settings) and ini(settings)["window/boardLook"] == "Stone",
          "the settings file does not name the stone look: %s" % ini(settings))
    print("first start: the stone board; Remember Settings checked by keys", flush=True)

    run.choose_look("ClassicGreen", settings)
    run.wait_for_discs("the start position on the green felt", start)
    position = run.move_and_answer(start)
    print("Classic Green by keys: the start, a move and its answer read off the felt",
          flush=True)

    run.choose_look("HighContrast", settings)
    run.wait_for_discs("the position on the high-contrast board", position)
    print("High Contrast by keys: the same position read off its board", flush=True)
    run.keys("ctrl+q")
    run.ends_with_status_0("Ctrl+Q")
    check(ini(settings).get("window/boardLook") == "HighContrast",
          "after Ctrl+Q the file holds boardLook=%s" % ini(settings).get("window/boardLook"))
    return position


def second_start(session, tavolen, settings, position):
    run = LookRun(session, tavolen, "second-start", "HighContrast")
    question = run.question()
    session.keys(question, "Return")
    wait_until("the question to close",
               lambda: question not in session.find_windows("^Tavolen$"), 5)
    run.wait_for_discs("the kept game on the high-contrast board", position)
    print("second start: High Contrast again, the kept game read off it", flush=True)
    run.choose_look("Stone", settings)
    run.wait_for_discs("the kept game on the stone", position)
    run.keys("ctrl+q")
    run.ends_with_status_0("Ctrl+Q")
    check(ini(settings).get("window/boardLook") == "Stone",
          "after Ctrl+Q the file holds boardLook=%s" % ini(settings).get("window/boardLook"))
    print("Stone by keys: the game on the stone again, and kept so", flush=True)


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo", "xprop")
    config, data = folders()
    for folder in (config, data):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    settings = os.path.join(config, "tavolen.conf")
    began = time.monotonic()
    with XSession(width=SCREEN[0], height=SCREEN[1], log_dir=log_dir) as session:
        start_window_manager(session)
        position = first_start(session, tavolen, settings)
        second_start(session, tavolen, settings, position)
    print("%.0f s in all" % (time.monotonic() - began), flush=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of the board looks passed")


if __name__ == "__main__":
    sys.exit(main())
