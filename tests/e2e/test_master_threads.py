#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Master on several cores in the real program: its helper threads while it thinks, a refused
click shown at once meanwhile, Master's answer in time, and no thread left after it.

usage: test_master_threads.py PATH/TO/tavolen [LOG_DIR]

The program runs under its own Xvfb with openbox and a settings home of its own. Master is
chosen from Options -> Skill by keys, and the 10 x 10 board from the Game menu (on 8 x 8 the
opening book answers the first moves without a search). For four of White's moves (random legal squares read
off the screen), 0.4 s after the click the program's threads are read from /proc: as many
run at the lower priority (nice 5) as Master has helpers (Master thinks on one thread less
than the cores the program may use, at most 8, at least 1), and 0.8 s later they have used
processor time. A click on an occupied square must then show the feedback strip within
0.5 s, and Master's disc come within 6 s of White's move (the refused click arms the
computer's timer again). Once Master has moved, no thread of the lower priority is left.
Exit status 0 means every check held.
"""

import os
import random
import shutil
import sys
import time

import reversi_rules as rules
from e2e_program import start_in_home, start_window_manager
from test_real_window import Game, check, run_as_main, start_position
from test_fit_window import geometry
from test_reply_timing import HUMAN, choose_master, click, shown_after
from x_session import XSession, require_tools

MASTER_THREAD_CAP = 8  # ui/ThreadedMoveSource.h, MasterThreadCap
HELPER_NICE = 5  # search/SearchThreads.h, SearchThreads::NicerBy
STRIP_WITHIN = 0.5
REPLY_WITHIN = 6.0
SEED = 7
SIZE = 10


def expected_helpers():
    cores = len(os.sched_getaffinity(0))  # the program inherits this test's affinity
    return max(1, min(cores - 1, MASTER_THREAD_CAP)) - 1


def niced_threads(pid):
    """{thread id: processor time in clock ticks} of the program's threads at the lower
    priority (nice above 0; the program starts at the test's own, 0)."""
    found = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/stat" % (pid, tid)) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue  # ended meanwhile
        # Fields from the state on: utime and stime are the 14th and 15th of the line, the
        # nice value the 19th.
        if int(fields[16]) == HELPER_NICE:
            found[tid] = int(fields[11]) + int(fields[12])
    return found


def scenario(game, config):
    game.rect = geometry(game.session, game.window)
    game.locate(8)
    choose_master(game, config)
    # Master answers the first moves of an 8 x 8 game from its book, without a search: on
    # 10 x 10 it searches every move.
    game.menu("alt+g", "1")  # Game, "&10 x 10 Board"
    game.locate(SIZE)
    helpers = expected_helpers()
    print("%d cores usable: Master should have %d helper threads"
          % (len(os.sched_getaffinity(0)), helpers), flush=True)
    check(os.getpriority(os.PRIO_PROCESS, 0) == 0, "the test runs at nice %d, not 0"
          % os.getpriority(os.PRIO_PROCESS, 0))
    rng = random.Random(SEED)
    position = start_position(SIZE)
    pid = game.program.pid
    for turn in range(1, 5):
        legal = rules.legal_squares(position, HUMAN)
        check(legal, "White has no square on turn %d" % turn)
        row, col = rng.choice(legal)
        expected = rules.play(position, HUMAN, row, col)
        since = click(game, row, col)
        _, _, shown, ended = shown_after(game, lambda d: d == expected, 5)
        check(not ended, "the game ended on turn %d" % turn)
        time.sleep(max(0.0, since + 0.4 - time.monotonic()))
        first = niced_threads(pid)
        time.sleep(0.8)
        second = niced_threads(pid)
        used = sum(second.get(tid, 0) - ticks for tid, ticks in first.items())
        print("  turn %d: %d threads at nice %d while Master thinks, %d ticks of processor "
              "time in 0.8 s" % (turn, len(first), HELPER_NICE, used), flush=True)
        check(len(first) == helpers, "turn %d: %d threads at the lower priority, not %d"
              % (turn, len(first), helpers))
        check(helpers == 0 or used > 0, "turn %d: the helpers used no processor time" % turn)
        # An occupied square while Master thinks: refused, and the strip says so at once.
        refused = click(game, SIZE // 2, SIZE // 2)
        seen = game.wait_for("the strip after a refused click", game.strip_shown, 5)
        took = time.monotonic() - refused
        print("  turn %d: the refused click showed on the screen within %.2f s" % (turn, took),
              flush=True)
        check(seen and took <= STRIP_WITHIN, "turn %d: the strip came %.2f s after the click"
              % (turn, took))
        _, answered, shown, ended = shown_after(game, lambda d: d != expected, REPLY_WITHIN)
        check(not ended, "the game ended on turn %d" % turn)
        print("  turn %d: Master answered %.2f s after White's move"
              % (turn, answered - since), flush=True)
        position = shown
        time.sleep(0.1)
        check(not niced_threads(pid), "turn %d: threads of the lower priority are left after "
              "Master's answer" % turn)
    game.menu("alt+g", "q")


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo")
    home = os.path.join(log_dir, "home")  # settings of this run's own, from nothing
    shutil.rmtree(home, ignore_errors=True)
    config = os.path.join(home, "config")
    os.makedirs(config)
    started = time.monotonic()
    with XSession(log_dir=log_dir) as session:
        start_window_manager(session)
        program = start_in_home(session, tavolen, home)
        game = Game(session, program, log_dir)
        try:
            scenario(game, config)
        except BaseException:
            game.save_last("last-screen.ppm")
            raise
        check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
    print("the whole run took %.0f s" % (time.monotonic() - started), flush=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of Master's threads passed")


if __name__ == "__main__":
    sys.exit(main())
