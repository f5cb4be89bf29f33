# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays an installed program under a private X display and sound server, and listens."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import reversi_rules as rules  # noqa: E402
from sound_sink import SoundSink, loudness  # noqa: E402
from test_real_window import Game, check, start_position  # noqa: E402
from x_session import XSession  # noqa: E402

NO_SOUND_LINE = "tavolen: playing without sound"
# A cue is heard when the monitor carries clearly more than the server's silence.
HEARD_PEAK = 1000
HEARD_SECONDS = 0.005


def heard(samples):
    peak, seconds = loudness(samples)
    return peak >= HEARD_PEAK and seconds >= HEARD_SECONDS, peak, seconds


def play(program, log_dir, expect_sound):
    """Starts `program`, listens to a quiet moment, a refused click and a move, and checks
    that the window answers both clicks; the clicks must be heard when expect_sound is true
    and must not be otherwise. Returns the program's standard error."""
    os.makedirs(log_dir, exist_ok=True)
    log_name = "tavolen-%s.log" % ("sound" if expect_sound else "silent")
    with SoundSink(log_dir) as sink, XSession(log_dir=log_dir) as session:
        process = session.start([program], log_name)
        game = Game(session, process, log_dir)
        try:
            game.locate(8)
            board = start_position(8)
            check(game.discs() == board, "the game does not open on the modern opening")

            quiet, peak, _ = heard(sink.record(lambda: None, 0.6))
            check(not quiet, "the sink carries sound before any click (peak %d)" % peak)

            # An occupied square: refused, the strip says so and the refusal cue sounds.
            refused, peak, seconds = heard(sink.record(lambda: game.click_square(4, 4), 1.0))
            game.wait_for("the feedback strip after a refused click", game.strip_shown, 5)
            check(game.discs(game.last) == board, "a refused click changed the board")
            print("refused click: peak %d, %.3f s loud" % (peak, seconds), flush=True)

            # A legal move; recorded for less than the computer's 1.5 s pause, so only the
            # person's own move cue can be in it.
            row, col = rules.legal_squares(board, "W")[0]
            after = rules.play(board, "W", row, col)
            moved, peak2, seconds2 = heard(sink.record(lambda: game.click_square(row, col), 1.0))
            game.wait_for("the move on the board", lambda image: game.discs(image) == after, 5)
            print("move at (%d, %d): peak %d, %.3f s loud" % (row, col, peak2, seconds2),
                  flush=True)
            check(refused == expect_sound,
                  "the refused click was %s" % ("not heard" if expect_sound else "heard"))
            check(moved == expect_sound, "the move was %s" % ("not heard" if expect_sound else "heard"))
        except BaseException:
            game.save_last("last-screen-%s.ppm" % ("sound" if expect_sound else "silent"))
            raise
    with open(os.path.join(log_dir, log_name)) as log:
        errors = log.read()
    lines = [line for line in errors.splitlines() if line.startswith(NO_SOUND_LINE)]
    if expect_sound:
        check(not lines, "the program says it has no sound: " + "\n".join(lines))
    else:
        check(len(lines) == 1, "expected one line about the missing module, got:\n" + errors)
    return errors


def main_guard(run):
    """Runs a test's body; failures are reported, never skipped."""
    try:
        run()
    except Exception as failure:
        print("FAILED: %s: %s" % (type(failure).__name__, failure), flush=True)
        return 1
    return 0
