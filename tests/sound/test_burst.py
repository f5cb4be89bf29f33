"""On a healthy private null sink, 100 "MOVE" cues at a person's pace through the real player:
every one must be heard (one onset each on the monitor), each replacing the one before.

Usage: test_burst.py PATH_TO_tavolen_play_cues LOG_DIR [CUES] [GAP_MS]"""

import os
import subprocess
import sys
import time

import sound_servers as sound


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    play_cues, log_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    cues = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    gap = int(sys.argv[4]) if len(sys.argv) > 4 else 300
    os.makedirs(log_dir, exist_ok=True)
    folder = sound.RuntimeFolder()
    pulse = sound.PrivatePulse(folder, log_dir)
    recorder = sound.Recorder(folder, os.path.join(log_dir, "burst.raw"))
    try:
        pulse.start()
        recorder.start()
        args = [play_cues]
        for _ in range(cues):
            args += ["move", "+%d" % gap]
        started = time.monotonic()
        subprocess.run(args, env=folder.environment(), check=True, timeout=cues * gap / 1000 + 60)
        took = time.monotonic() - started
        time.sleep(0.5)
        recorder.stop()
        found = sound.onsets(recorder.samples())
        gaps = [b - a for a, b in zip(found, found[1:])]
        print("%d cues %d ms apart in %.1f s: %d onsets heard; gaps %.3f to %.3f s" % (
            cues, gap, took, len(found), min(gaps) if gaps else 0, max(gaps) if gaps else 0))
        if len(found) != cues:
            print("FAIL: %d of %d cues heard" % (len(found), cues))
            return 1
    finally:
        recorder.stop()
        pulse.kill()
        folder.cleanup()
    print("all cues heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
