#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
""""Show Move Values" heard through Orca: the real program under its own Xvfb and openbox,
on buses of the test's own, with Orca running headless as test_orca.py runs it. The values
are on from the start, as a settings file that remembers them says (the program's own
"Remember Settings"); by keys alone the cursor is moved to D3, one of
White's four opening squares, and Orca must say its value with its name, "D3, empty, value
-1, best." (the number signed); then the move is played and said.

usage: test_orca_move_values.py PATH/TO/tavolen [LOG_DIR]

Exit status 0 means every check held. LOG_DIR gets spoken.txt, every utterance in order.
"""

import os
import re
import shutil
import subprocess
import sys
import time

from atspi_session import AccessibilityBus
from orca_session import ScreenReader
from test_orca import SLOW, Player
from test_real_window import check, run_as_main
from x_session import XSession, _end_with_parent, require_tools, stop

# What Orca says of a valued square: its name, what is on it, then the value; Orca may read
# the true minus sign as a word.
VALUED = re.compile(r"^D3, empty, value (\+|\u2212|minus ?)?\d+(, best)?(, exact)?\.?$")


def scenario(session, program, reader):
    player = Player(session, reader, program)
    session.wait_for_window("^Tavolen$")
    player.hears("the window as it opens", "Tavolen frame.", "Board.")
    # The values of the opening come within a fraction of a second of the start.
    reader.wait_quiet(1.0, SLOW)
    player.heard = len(reader.spoken())
    # The first arrow shows the cursor on D4; the next moves it to D3.
    player.press("Up")
    player.hears("the cursor", "D4, black.")
    player.press("Up")
    said = reader.wait_for("D3 with its value",
                           lambda spoken: next((i + 1 for i, u in enumerate(spoken)
                                                if VALUED.match(u)), None), SLOW,
                           since=player.heard)
    utterance = reader.spoken()[player.heard + said - 1]
    print("the cursor on D3: Orca said %r" % utterance, flush=True)
    player.heard += said
    player.press("Return")
    player.hears("White's move", "White D3, 1 turned.")
    player.press("ctrl+q")
    check(program.wait(timeout=20) == 0, "Quit did not end the program with status 0")
    print("the program quit with status 0", flush=True)


def remembering_home(log_dir):
    """A home whose settings file remembers "Show Move Values" on; its folders, for the
    program's environment."""
    home = os.path.join(log_dir, "home")
    shutil.rmtree(home, ignore_errors=True)
    config = os.path.join(home, "config")
    os.makedirs(os.path.join(config, "Tavolen"))
    with open(os.path.join(config, "Tavolen", "tavolen.conf"), "w") as out:
        out.write("[General]\nremember=true\n\n[aids]\nshowMoveValues=true\n")
    return {"XDG_CONFIG_HOME": config, "XDG_DATA_HOME": os.path.join(home, "data")}


def run(tavolen, log_dir):
    require_tools("openbox")
    with XSession(log_dir=log_dir) as session, \
            AccessibilityBus(session.display, log_dir) as bus:
        session.start(["openbox", "--sm-disable"], "openbox.log")
        env = bus.environment(session.environment())
        env.update(remembering_home(log_dir))
        with ScreenReader(env, log_dir) as reader:
            started = time.monotonic()
            reader.wait_for("that it is on", lambda said: "Screen reader on." in said, 60)
            print("Orca is on after %.1f s" % (time.monotonic() - started), flush=True)
            log = open(os.path.join(log_dir, "tavolen.log"), "w")
            program = subprocess.Popen([tavolen], env=env, stdout=log, stderr=log,
                                       stdin=subprocess.DEVNULL, preexec_fn=_end_with_parent)
            try:
                scenario(session, program, reader)
            finally:
                stop(program)
                with open(os.path.join(log_dir, "spoken.txt"), "w") as out:
                    out.write("\n".join(reader.spoken()) + "\n")


def main():
    return run_as_main(run, __doc__, "end-to-end test of the move values heard with Orca passed")


if __name__ == "__main__":
    sys.exit(main())
