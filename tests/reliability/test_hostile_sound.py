# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under its own Xvfb while its sound server misbehaves: the window must
answer every click at once and the computer must move on time, and sound must come back
once a working server is there.

Usage: test_hostile_sound.py PATH_TO_tavolen LOG_DIR SCENARIO
  hung       a server that accepts and never answers, for 45 s
  stopped    a PulseAudio null sink stopped (SIGSTOP) for 40 s, then resumed
  restarted  the server killed and started again; then a server that starts only after
             the first cue
Each scenario uses a runtime folder of its own. Fails, never skips, when a tool is missing.
"""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "sound"))

import reversi_rules as rules  # noqa: E402
import sound_servers as sound  # noqa: E402
from test_real_window import COMPUTER, HUMAN, Game, check  # noqa: E402
from x_session import XSession  # noqa: E402

# Seconds from a click (once xdotool has sent it) to the end of the first screenshot that
# shows its disc, or the strip: an upper bound, since a screenshot itself takes 50 to 100 ms.
CLICK_SHOWS_WITHIN = 0.200
COMPUTER_ANSWERS_WITHIN = 2.5   # its own pause is 1.5 s
HEARD_WITHIN = 5.0              # from a working server's return to a move on the monitor


class Player:
    """Plays White through the window and times every answer."""

    def __init__(self, game):
        self.game = game
        self.moves = 0
        self.refusals = 0
        self.slowest_click = 0.0
        self.slowest_answer = 0.0
        self.pointer_at = None

    def click(self, row, col):
        # xdotool's synchronous move waits for a motion event, which never comes when the
        # pointer is already there: step aside first.
        if self.pointer_at == (row, col):
            self.game.session.xdotool("mousemove", "--sync", "1", "1")
        self.game.click_square(row, col)
        self.pointer_at = (row, col)

    def timed_wait(self, what, predicate, limit):
        start = time.monotonic()
        while True:
            image = self.game.shot()
            if predicate(image):
                return time.monotonic() - start
            if time.monotonic() - start > limit + 5:
                raise AssertionError("%s: nothing on screen after %.1f s" % (what, limit + 5))

    def refused_click(self, position):
        """A click on an occupied square: the strip must say so at once."""
        occupied = [(r, c) for r in range(1, 9) for c in range(1, 9)
                    if position[r - 1][c - 1] != "."]
        row, col = occupied[self.refusals % len(occupied)]
        if self.game.strip_shown(self.game.shot()):
            return  # the strip still shows the last refusal; a new one would not change it
        self.click(row, col)
        took = self.timed_wait(
            "the strip after a refused click", self.game.strip_shown, CLICK_SHOWS_WITHIN)
        self.slowest_click = max(self.slowest_click, took)
        check(took <= CLICK_SHOWS_WITHIN,
              "a refused click took %.0f ms to show" % (1000 * took))
        self.refusals += 1

    def move(self):
        """One move of White and the computer's answer; False when the game is over."""
        position = self.game.discs()
        legal = rules.legal_squares(position, HUMAN)
        if not legal or self.game.result_box():
            return False
        if self.moves % 2 == 0:
            self.refused_click(position)
            position = self.game.discs()
        row, col = legal[len(legal) // 2]
        expected = rules.play(position, HUMAN, row, col)
        self.click(row, col)
        took = self.timed_wait(
            "the disc at (%d, %d)" % (row, col),
            lambda image: self.game.discs(image) == expected, CLICK_SHOWS_WITHIN)
        self.slowest_click = max(self.slowest_click, took)
        check(took <= CLICK_SHOWS_WITHIN,
              "the disc of a click took %.0f ms to show" % (1000 * took))
        self.moves += 1
        if not rules.legal_squares(expected, COMPUTER):
            return True
        waited = self.timed_wait("the computer's answer",
                                 lambda image: self.game.result_box() or
                                 self.game.discs(image) != expected, COMPUTER_ANSWERS_WITHIN)
        self.slowest_answer = max(self.slowest_answer, waited)
        check(waited <= COMPUTER_ANSWERS_WITHIN,
              "the computer answered after %.1f s" % waited)
        return True

    def play_for(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not self.move():
                self.new_game()

    def new_game(self):
        if self.game.result_box():
            self.game.session.xdotool("key", "--window", str(self.game.result_box()), "Return")
            time.sleep(0.5)
        self.game.menu("alt+g", "n")
        time.sleep(0.5)

    def report(self, label):
        print("%s: %d moves, %d refused clicks; slowest click to screen %.0f ms, slowest "
              "computer answer %.2f s" % (label, self.moves, self.refusals,
                                          1000 * self.slowest_click, self.slowest_answer),
              flush=True)


def heard_since(recorder, offset_samples):
    samples = recorder.samples()
    return sound.onsets(samples[offset_samples:])


def play_until_heard(player, recorder, label):
    """Plays on after a working server is back; a move must be on the monitor within
    HEARD_WITHIN seconds."""
    offset = len(recorder.samples())
    start = time.monotonic()
    while time.monotonic() - start < HEARD_WITHIN:
        if not player.move():
            player.new_game()
        found = heard_since(recorder, offset)
        if found:
            took = time.monotonic() - start
            print("%s: a move heard %.1f s after the server was back" % (label, took), flush=True)
            return
    raise AssertionError("%s: no cue heard within %.0f s of the server's return"
                         % (label, HEARD_WITHIN))


def start_program(session, tavolen):
    program = session.start([tavolen], "tavolen.log")
    game = Game(session, program, session.log_dir)
    game.locate(8)
    return game


def hung(tavolen, folder, session):
    server = sound.FakeServer(folder)
    server.start()
    try:
        player = Player(start_program(session, tavolen))
        player.play_for(45)
        player.report("hung server, 45 s")
        check(player.moves >= 10, "only %d moves in 45 s" % player.moves)
        check(server.accepted >= 2, "the program never tried the server again")
    finally:
        server.stop()


def stopped(tavolen, folder, session):
    pulse = sound.PrivatePulse(folder, session.log_dir)
    pulse.start()
    try:
        recorder = sound.Recorder(folder, os.path.join(session.log_dir, "monitor.raw")).start()
        player = Player(start_program(session, tavolen))
        play_until_heard(player, recorder, "healthy server")
        pulse.suspend()
        player.play_for(40)
        player.report("server stopped, 40 s")
        pulse.resume()
        play_until_heard(player, recorder, "server resumed")
        recorder.stop()
    finally:
        pulse.kill()


def restarted(tavolen, folder, session):
    pulse = sound.PrivatePulse(folder, session.log_dir)
    pulse.start()
    try:
        recorder = sound.Recorder(folder, os.path.join(session.log_dir, "monitor-1.raw")).start()
        player = Player(start_program(session, tavolen))
        play_until_heard(player, recorder, "healthy server")
        pulse.kill()
        recorder.stop()
        player.play_for(6)
        player.report("server killed, 6 s")
        pulse.start()
        recorder = sound.Recorder(folder, os.path.join(session.log_dir, "monitor-2.raw")).start()
        play_until_heard(player, recorder, "server started again")
        recorder.stop()
        player.game.session.xdotool("key", "--window", str(player.game.window), "alt+g")
    finally:
        pulse.kill()


def late(tavolen, folder, session):
    pulse = sound.PrivatePulse(folder, session.log_dir)
    try:
        player = Player(start_program(session, tavolen))
        player.play_for(3)  # the first cues find no server
        player.report("no server yet, 3 s")
        pulse.start()
        recorder = sound.Recorder(folder, os.path.join(session.log_dir, "monitor-late.raw"))
        recorder.start()
        play_until_heard(player, recorder, "server started after the first cue")
        recorder.stop()
    finally:
        pulse.kill()


SCENARIOS = {"hung": [hung], "stopped": [stopped], "restarted": [restarted, late]}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in SCENARIOS:
        print(__doc__)
        return 2
    tavolen = os.path.abspath(sys.argv[1])
    log_dir = os.path.abspath(sys.argv[2])
    for scenario in SCENARIOS[sys.argv[3]]:
        run_dir = os.path.join(log_dir, sys.argv[3], scenario.__name__)
        os.makedirs(run_dir, exist_ok=True)
        folder = sound.RuntimeFolder()
        os.environ.update(folder.environment())
        try:
            with XSession(log_dir=run_dir) as session:
                scenario(tavolen, folder, session)
        finally:
            folder.cleanup()
    print("all checks passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
