# SPDX-License-Identifier: GPL-3.0-or-later
"""A private PulseAudio server with a null sink, and recordings of what reaches its monitor."""

import array
import os
import shutil
import subprocess
import tempfile
import time

from x_session import PrerequisiteMissing, _end_with_parent, stop

SINK = "tavolen_install"
RATE = 11025


class SoundSink:
    """Starts its own server (runtime folder, home and socket in a temporary folder, no
    session bus), so it neither needs nor disturbs a desktop's, and sets the environment of
    this process so that every program started after it plays there."""

    def __init__(self, log_dir):
        self.log_dir = log_dir
        self._work = None
        self._server = None

    def __enter__(self):
        missing = [tool for tool in ("pulseaudio", "pactl", "parec") if shutil.which(tool) is None]
        if missing:
            raise PrerequisiteMissing("not installed: " + ", ".join(missing))
        self._work = tempfile.mkdtemp(prefix="tavolen-sink.")
        run = os.path.join(self._work, "run")
        home = os.path.join(self._work, "home")
        os.mkdir(run, 0o700)
        os.mkdir(home, 0o700)
        os.environ.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": run,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self._work, "no-bus"),
            "PULSE_SERVER": "unix:" + os.path.join(run, "native"),
        })
        for name in ("PULSE_SINK", "PULSE_SOURCE"):
            os.environ.pop(name, None)
        log = open(os.path.join(self.log_dir, "pulseaudio.log"), "w")
        # norewinds: the monitor must deliver the start of every stream (see
        # tests/sound/playback_e2e.sh).
        self._server = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--system=no", "--use-pid-file=no",
             "--exit-idle-time=-1", "--log-target=stderr",
             "--load=module-null-sink sink_name=%s norewinds=1" % SINK,
             "--load=module-native-protocol-unix socket=%s auth-anonymous=1"
             % os.path.join(run, "native")],
            stdin=subprocess.DEVNULL, stdout=log, stderr=log, preexec_fn=_end_with_parent)
        deadline = time.monotonic() + 10
        while subprocess.run(["pactl", "info"], capture_output=True).returncode != 0:
            if self._server.poll() is not None or time.monotonic() > deadline:
                self.__exit__(None, None, None)
                raise RuntimeError("pulseaudio did not start; see pulseaudio.log")
            time.sleep(0.1)
        return self

    def __exit__(self, *exc):
        if self._server is not None:
            stop(self._server)
        if self._work is not None:
            shutil.rmtree(self._work, ignore_errors=True)
        return False

    def record(self, action, seconds):
        """Records the sink's monitor while action() runs and for `seconds` after it began;
        returns the recording's 16-bit samples."""
        path = os.path.join(self._work, "recording.raw")
        with open(path, "wb") as out:
            recorder = subprocess.Popen(
                ["parec", "--device=%s.monitor" % SINK, "--raw", "--format=s16le",
                 "--rate=%d" % RATE, "--channels=1", "--latency-msec=20"],
                stdout=out, stderr=subprocess.DEVNULL, preexec_fn=_end_with_parent)
            try:
                deadline = time.monotonic() + 5
                while not subprocess.run(["pactl", "list", "short", "source-outputs"],
                                         capture_output=True, text=True).stdout.strip():
                    if time.monotonic() > deadline:
                        raise RuntimeError("parec did not connect to the monitor")
                    time.sleep(0.05)
                time.sleep(0.2)
                start = time.monotonic()
                action()
                time.sleep(max(0.0, seconds - (time.monotonic() - start)))
            finally:
                stop(recorder)
        samples = array.array("h")
        with open(path, "rb") as recording:
            data = recording.read()
        samples.frombytes(data[: len(data) // 2 * 2])
        return samples


def loudness(samples):
    """(peak, seconds above 1% of full scale) of a recording."""
    peak = max((abs(s) for s in samples), default=0)
    loud = sum(1 for s in samples if abs(s) > 327)
    return peak, loud / RATE
