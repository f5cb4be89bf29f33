#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Remember Settings and the kept game through the real program, under its own Xvfb with a
window manager (openbox), started three times in a row.

usage: test_remembered.py PATH/TO/tavolen [LOG_DIR]

XDG_CONFIG_HOME and XDG_DATA_HOME must name folders of the test's own (CMake gives it some
under the build tree); their Tavolen folders are emptied first.

1. With what a killed save leaves planted beside the files, the first start clears it away;
   Remember Settings and Show Legal Moves are checked from the Options menu by keys, two
   moves are played with the mouse, and Ctrl+Q quits: the settings file and the kept game
   (the four turns played) are on disk.
2. The second start asks about the game; Return takes it up: the board (read off the screen)
   shows the position left, with the legal-move dots of the setting remembered. Fit to
   Window from the menu, the window resized, then maximized by a double click on its
   caption; Ctrl+Q.
3. The third start comes back maximized; Escape declines the game, which is forgotten;
   restored, the window has the size it had before it was maximized. A move, then SIGTERM,
   as a session that ends sends: the game and the settings are kept on the way out.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

import reversi_rules as rules
import screen_reading as screen
from test_fit_window import geometry, read_board, wait_for_window_manager
from test_play_aids import with_dots
from test_real_window import (COMPUTER, COMPUTER_ANSWERS_WITHIN, HUMAN, check, run_as_main, show,
                              start_position)
from x_session import XSession, require_tools

SCREEN = (1280, 1024)
FITTED = (520, 800)  # the client size the window is given before it is maximized
QUESTION_WITHIN = 10


def folders():
    config, data = os.environ.get("XDG_CONFIG_HOME"), os.environ.get("XDG_DATA_HOME")
    check(config and data, "XDG_CONFIG_HOME and XDG_DATA_HOME must name the test's own folders")
    return os.path.join(config, "Tavolen"), os.path.join(data, "Tavolen")


def wait_until(what, predicate, timeout):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.1)


def read_text(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return None


def ini(path):
    """The settings file as {"group/key": value}, "remember" without a group."""
    values, group = {}, ""
    for line in (read_text(path) or "").splitlines():
        if line.startswith("[") and line.endswith("]"):
            group = "" if line == "[General]" else line[1:-1] + "/"
        elif "=" in line:
            key, _, value = line.partition("=")
            values[group + key] = value
    return values


def square_name(row, col):
    return "%s%d" % (chr(ord("A") + col - 1), row)


def kept_turns(path):
    """The turn lines of the kept game: [(colour, square), ...]."""
    turns = []
    for line in (read_text(path) or "").splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0].isdigit():
            turns.append((parts[1], parts[2]))
    return turns


def window_state(session, window):
    result = subprocess.run(["xprop", "-id", str(window), "_NET_WM_STATE"],
                            env=session.environment(), capture_output=True, text=True, timeout=20)
    return result.stdout


def maximized(session, window):
    state = window_state(session, window)
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def double_click_caption(session, window):
    """openbox toggles maximization on a double click in a window's caption."""
    fx, fy, fw, _ = geometry(session, window, frame=True)
    _, cy, _, _ = geometry(session, window)
    session.xdotool("mousemove", "--sync", str(fx + fw // 2), str(fy + max(2, (cy - fy) // 2)))
    time.sleep(0.2)
    session.xdotool("click", "--repeat", "2", "--delay", "80", "1")


class Run:
    """One start of the program: its windows, its board on the screen, its keys."""

    def __init__(self, session, tavolen, name):
        self.session = session
        self.name = name
        self.program = session.start([tavolen], name + ".log")
        self.window = self.windows_by_size(1)[0]
        self.board = None

    def windows_by_size(self, count, timeout=20):
        """The visible windows named Tavolen, largest first, once there are `count`."""
        def found():
            check(self.program.poll() is None,
                  "%s: the program ended (status %s)" % (self.name, self.program.poll()))
            windows = self.session.find_windows("^Tavolen$")
            return windows if len(windows) >= count else None
        windows = wait_until("%d window(s) named Tavolen" % count, found, timeout)
        return sorted(windows, key=lambda w: -geometry(self.session, w)[2] *
                      geometry(self.session, w)[3])

    def question(self):
        """The question at start, shown over the game's window."""
        return [w for w in self.windows_by_size(2, QUESTION_WITHIN) if w != self.window][0]

    def shot(self):
        return screen.Image(self.session.screenshot())

    def discs(self, image=None):
        image = image or self.shot()
        if self.board is None:
            self.board, _ = read_board(image, geometry(self.session, self.window))
        return screen.read_discs(image, self.board)

    def wait_for_discs(self, what, expected, timeout=5):
        def seen():
            try:
                return self.discs() == expected
            except AssertionError:  # not drawn yet
                self.board = None
                return False
        try:
            wait_until(what, seen, timeout)
        except AssertionError:
            raise AssertionError("%s: the board shows%s\n  not%s" % (
                what, show(self.discs()), show(expected)))

    def keys(self, *keys):
        self.session.keys(self.window, *keys)

    def click_square(self, row, col):
        self.session.click(*self.board.square_centre(row, col))

    def move_and_answer(self, position):
        """Plays White's first legal square, then reads the computer's answer; returns the
        position with White to move again and the two turns made."""
        row, col = rules.legal_squares(position, HUMAN)[0]
        played = rules.play(position, HUMAN, row, col)
        self.click_square(row, col)
        self.wait_for_discs("White's move at %s" % square_name(row, col), played)
        answers = {square_name(r, c): rules.play(played, COMPUTER, r, c)
                   for r, c in rules.legal_squares(played, COMPUTER)}

        def answered():
            discs = self.discs()
            return next((name for name, after in answers.items()
                         if discs == with_dots(after, HUMAN)), None)
        answer = wait_until("the computer's answer", answered, COMPUTER_ANSWERS_WITHIN)
        return answers[answer], [("White", square_name(row, col)), ("Black", answer)]

    def ends_with_status_0(self, what):
        check(self.program.wait(timeout=10) == 0, "%s did not end the program with status 0" % what)


def first_start(session, tavolen, settings, kept):
    config, data = os.path.dirname(settings), os.path.dirname(kept)
    # What saves killed part-way left, and a copy of the user's own that must stay.
    leftovers = [os.path.join(config, ".tavolen.conf.AbCdEf"),
                 os.path.join(data, ".game-in-progress.txt.GhIjKl")]
    for path in leftovers:
        with open(path, "w") as f:
            f.write("[General]\nremember=tr")
    stale_lock = os.path.join(config, ".tavolen.conf.lock")
    with open(stale_lock, "w") as f:
        f.write("999999999\ntavolen\nnowhere\n")
    an_hour_ago = time.time() - 3600
    os.utime(stale_lock, (an_hour_ago, an_hour_ago))
    backup = os.path.join(config, "tavolen.conf.backup")
    with open(backup, "w") as f:
        f.write("[General]\nremember=false\n")

    run = Run(session, tavolen, "first-start")
    wait_until("the leftovers cleared", lambda: not any(
        os.path.exists(p) for p in leftovers + [stale_lock]), 5)
    check(os.path.exists(backup), "the user's own tavolen.conf.backup was removed")
    print("first start: what the killed saves left is cleared, the user's file kept", flush=True)

    start = start_position(8)
    run.wait_for_discs("the start position", start)
    run.keys("alt+o", "r")  # Options, "&Remember Settings"
    wait_until("remember=true in the settings file", lambda: ini(settings).get("remember") == "true", 5)
    run.keys("alt+o", "l")  # Options, "Show &Legal Moves"
    wait_until("showLegalMoves=true in the settings file",
               lambda: ini(settings).get("aids/showLegalMoves") == "true", 5)
    run.wait_for_discs("the legal-move dots", with_dots(start, HUMAN))
    print("Remember Settings and Show Legal Moves checked by keys; the file has both", flush=True)

    position, turns = run.move_and_answer(start)
    position, more = run.move_and_answer(position)
    turns += more
    print("played %s; the computer answered each" % " ".join(s for _, s in turns), flush=True)
    run.keys("ctrl+q")
    run.ends_with_status_0("Ctrl+Q")
    check(kept_turns(kept) == turns, "the kept game holds %s, not the turns played %s"
          % (kept_turns(kept), turns))
    values = ini(settings)
    check(values.get("remember") == "true" and values.get("aids/showLegalMoves") == "true",
          "the settings file after Ctrl+Q: %s" % values)
    print("Ctrl+Q: the settings file and the kept game (%d turns) are written" % len(turns),
          flush=True)
    return position, turns


def second_start(session, tavolen, settings, kept, position, turns):
    run = Run(session, tavolen, "second-start")
    question = run.question()
    print("second start: the question is up", flush=True)
    session.keys(question, "Return")
    wait_until("the question to close", lambda: question not in session.find_windows("^Tavolen$"), 5)
    run.wait_for_discs("the kept game, with its dots", with_dots(position, HUMAN))
    check(not os.path.exists(kept), "the kept game was not forgotten once taken up")
    print("Return: the game is back as it was left, the legal-move dots too", flush=True)

    run.keys("alt+o", "w", "f")  # Options, "&Window Size", "&Fit to Window"
    wait_until("size=FitToWindow in the settings file",
               lambda: ini(settings).get("window/size") == "FitToWindow", 5)
    session.xdotool("windowsize", "--sync", str(run.window), str(FITTED[0]), str(FITTED[1]))
    wait_until("the window at %d x %d" % FITTED,
               lambda: geometry(session, run.window)[2:] == FITTED, 5)
    double_click_caption(session, run.window)
    wait_until("the window maximized", lambda: maximized(session, run.window), 5)
    width, height = geometry(session, run.window)[2:]
    check(width > SCREEN[0] - 40 and height > SCREEN[1] - 100,
          "maximized, the window is only %d x %d" % (width, height))
    print("Fit to Window, resized to %d x %d, maximized to %d x %d" % (FITTED + (width, height)),
          flush=True)
    run.keys("ctrl+q")
    run.ends_with_status_0("Ctrl+Q")
    values = ini(settings)
    check(values.get("window/maximized") == "true", "maximized=%s" % values.get("window/maximized"))
    check((int(values["window/width"]), int(values["window/height"])) == FITTED,
          "the size to go back to is %s x %s, not %d x %d"
          % ((values.get("window/width"), values.get("window/height")) + FITTED))
    check(kept_turns(kept) == turns, "the game taken up was not kept again at quit")
    print("Ctrl+Q: kept as maximized, with %s x %s to go back to" % FITTED, flush=True)


def third_start(session, tavolen, settings, kept):
    run = Run(session, tavolen, "third-start")
    question = run.question()
    wait_until("the window maximized at start", lambda: maximized(session, run.window), 5)
    width, height = geometry(session, run.window)[2:]
    check(width > SCREEN[0] - 40 and height > SCREEN[1] - 100,
          "the window came back at %d x %d, not maximized" % (width, height))
    print("third start: maximized again (%d x %d)" % (width, height), flush=True)
    session.keys(question, "Escape")
    wait_until("the game declined and forgotten", lambda: not os.path.exists(kept), 5)
    start = start_position(8)
    double_click_caption(session, run.window)
    wait_until("the window restored", lambda: not maximized(session, run.window), 5)
    # A loaded machine may take the window manager a while to give the old size back.
    seen = []
    try:
        wait_until("the size from before maximizing",
                   lambda: seen.append(geometry(session, run.window)[2:]) or seen[-1] == FITTED,
                   15)
    except AssertionError as error:
        raise AssertionError("%s: the window stayed %s x %s, not %d x %d"
                             % ((error,) + tuple(seen[-1]) + FITTED)) from None
    run.wait_for_discs("a new game, with its dots", with_dots(start, HUMAN))
    print("Escape: a new game; restored, the window is %d x %d again" % FITTED, flush=True)

    row, col = rules.legal_squares(start, HUMAN)[0]
    run.click_square(row, col)
    run.wait_for_discs("White's move", rules.play(start, HUMAN, row, col))
    run.program.send_signal(signal.SIGTERM)
    run.ends_with_status_0("SIGTERM")
    check(kept_turns(kept)[:1] == [("White", square_name(row, col))],
          "after SIGTERM the kept game holds %s" % kept_turns(kept))
    check(ini(settings).get("window/maximized") == "false", "the restored window was kept maximized")
    print("SIGTERM: the game under way and the settings are kept", flush=True)


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo", "xprop")
    config, data = folders()
    for folder in (config, data):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    settings = os.path.join(config, "tavolen.conf")
    kept = os.path.join(data, "game-in-progress.txt")
    began = time.monotonic()
    with XSession(width=SCREEN[0], height=SCREEN[1], log_dir=log_dir) as session:
        session.start(["openbox", "--sm-disable"], "openbox.log")
        wait_for_window_manager(session)
        position, turns = first_start(session, tavolen, settings, kept)
        second_start(session, tavolen, settings, kept, position, turns)
        third_start(session, tavolen, settings, kept)
    print("%.0f s in all" % (time.monotonic() - began), flush=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of the remembered settings passed")


if __name__ == "__main__":
    sys.exit(main())
