# SPDX-License-Identifier: GPL-3.0-or-later
"""On a healthy private null sink, 100 "MOVE" cues at a person's pace through the real player:
every one must be heard (one onset each on the monitor), each replacing the one before.
With LATE_MS, the player reaches the server through a go-between that hands each block of
samples over LATE_MS after the command before it (the flush of the clip before), as a
busy server does now and then: every cue must still be heard.

Usage: test_burst.py PATH_TO_tavolen_play_cues LOG_DIR [CUES] [GAP_MS] [LATE_MS]"""

import os
import subprocess
import sys
import time

import sound_servers as sound
from late_samples_proxy import LateSamplesProxy


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    play_cues, log_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    cues = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    gap = int(sys.argv[4]) if len(sys.argv) > 4 else 300
    late = int(sys.argv[5]) if len(sys.argv) > 5 else 0
    os.makedirs(log_dir, exist_ok=True)
    folder = sound.RuntimeFolder()
    pulse = sound.PrivatePulse(folder, log_dir)
    recorder = sound.Recorder(folder, os.path.join(log_dir, "burst.raw"))
    proxy = LateSamplesProxy(folder, folder.socket, late / 1000) if late else None
    try:
        pulse.start()
        recorder.start()
        player_env = proxy.start().environment() if proxy else folder.environment()
        args = [play_cues]
        for _ in range(cues):
            args += ["move", "+%d" % gap]
        started = time.monotonic()
        subprocess.run(args, env=player_env, check=True, timeout=cues * gap / 1000 + 60)
        took = time.monotonic() - started
        time.sleep(0.5)
        recorder.stop()
        found = sound.onsets(recorder.samples())
        gaps = [b - a for a, b in zip(found, found[1:])]
        print("%d cues %d ms apart in %.1f s: %d onsets heard; gaps %.3f to %.3f s" % (
            cues, gap, took, len(found), min(gaps) if gaps else 0, max(gaps) if gaps else 0))
        if proxy:
            print("samples reached the server %d ms late, %d times" % (late, proxy.samples_held))
            if proxy.samples_held < cues:
                print("FAIL: the go-between saw %d blocks of samples for %d cues" % (
                    proxy.samples_held, cues))
                return 1
        if len(found) != cues:
            print("FAIL: %d of %d cues heard" % (len(found), cues))
            return 1
    finally:
        if proxy:
            proxy.stop()
        recorder.stop()
        pulse.kill()
        folder.cleanup()
    print("all cues heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
