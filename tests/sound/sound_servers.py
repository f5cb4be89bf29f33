# SPDX-License-Identifier: GPL-3.0-or-later
"""Sound servers for the tests, each in a private runtime folder: a PulseAudio with a null sink
that can be stopped, resumed, killed and started again, a fake server that accepts and never
answers, a recorder of the null sink's monitor, and onset counting on its recording."""

import array
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time

SINK = "tavolen_test"
RATE = 11025


class PrerequisiteMissing(RuntimeError):
    """A tool the test needs is not installed (tools/setup installs them)."""


def require_tools(*names):
    missing = [name for name in names if shutil.which(name) is None]
    if missing:
        raise PrerequisiteMissing("not installed: " + ", ".join(missing))


class RuntimeFolder:
    """A private XDG_RUNTIME_DIR, home and socket path, and the environment that points a
    sound client there with no session bus, so nothing reaches a desktop's own server."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="tavolen-sound-")
        self.run = os.path.join(self.root, "run")
        self.home = os.path.join(self.root, "home")
        os.mkdir(self.run, 0o700)
        os.mkdir(self.home, 0o700)
        os.mkdir(os.path.join(self.run, "pulse"), 0o700)
        self.socket = os.path.join(self.run, "pulse", "native")

    def environment(self, base=None):
        env = dict(base if base is not None else os.environ)
        env.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.run,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "PULSE_RUNTIME_PATH": os.path.join(self.run, "pulse"),
            "PULSE_SERVER": "unix:" + self.socket,
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.root, "no-bus"),
        })
        for name in ("PULSE_SINK", "PULSE_SOURCE", "PULSE_COOKIE"):
            env.pop(name, None)
        return env

    def cleanup(self):
        shutil.rmtree(self.root, ignore_errors=True)


class PrivatePulse:
    """pulseaudio with a null sink (no rewinds, so the monitor keeps every sample) on the
    folder's socket. start() may be called again after kill() to bring it back."""

    def __init__(self, folder, log_dir):
        require_tools("pulseaudio", "pactl", "parec")
        self.folder = folder
        self.log_dir = log_dir
        self.process = None
        self.starts = 0

    def start(self, timeout=10):
        self.starts += 1
        log = open(os.path.join(self.log_dir, "pulseaudio-%d.log" % self.starts), "w")
        if os.path.exists(self.folder.socket):
            os.unlink(self.folder.socket)
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--system=no", "--use-pid-file=no",
             "--exit-idle-time=-1", "--log-target=stderr", "--log-level=notice",
             "--load=module-null-sink sink_name=%s norewinds=1" % SINK,
             "--load=module-native-protocol-unix socket=%s auth-anonymous=1" % self.folder.socket],
            env=self.folder.environment(), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("pulseaudio exited at start-up; see its log")
            if self.pactl("info").returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError("pulseaudio did not answer within %d s" % timeout)

    def pactl(self, *args):
        return subprocess.run(["pactl", *args], env=self.folder.environment(),
                              capture_output=True, text=True, timeout=10)

    def suspend(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def kill(self):
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.kill()
            self.process.wait()
        self.process = None

    stop = kill


class FakeServer:
    """A Unix socket at the folder's server path that accepts every connection and never
    says a word, as a hung sound server does."""

    def __init__(self, folder):
        self.folder = folder
        self.listener = None
        self.connections = []
        self.accepted = 0
        self._thread = None
        self._stopping = False

    def start(self):
        if os.path.exists(self.folder.socket):
            os.unlink(self.folder.socket)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.folder.socket)
        self.listener.listen(64)
        self.listener.settimeout(0.2)
        self._thread = threading.Thread(target=self._accept, daemon=True)
        self._thread.start()

    def _accept(self):
        while not self._stopping:
            try:
                connection, _ = self.listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            self.connections.append(connection)  # held open, read from never
            self.accepted += 1

    def stop(self):
        self._stopping = True
        if self._thread is not None:
            self._thread.join()
        for connection in self.connections:
            connection.close()
        if self.listener is not None:
            self.listener.close()
        if os.path.exists(self.folder.socket):
            os.unlink(self.folder.socket)


class Recorder:
    """Records the null sink's monitor as 16-bit mono samples at RATE into a file. A 100 ms
    fragment keeps a recorder starved of CPU (a busy CI machine) from losing samples."""

    def __init__(self, folder, path):
        self.folder = folder
        self.path = path
        self.process = None

    def start(self, timeout=10):
        out = open(self.path, "wb")
        self.process = subprocess.Popen(
            ["parec", "--device=%s.monitor" % SINK, "--raw", "--format=s16le",
             "--rate=%d" % RATE, "--channels=1", "--latency-msec=100"],
            env=self.folder.environment(), stdout=out, stderr=subprocess.DEVNULL,
            stdin=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            listed = subprocess.run(["pactl", "list", "short", "source-outputs"],
                                    env=self.folder.environment(), capture_output=True,
                                    text=True, timeout=10)
            if listed.stdout.strip():
                time.sleep(0.2)
                return self
            time.sleep(0.05)
        raise RuntimeError("parec did not connect to the monitor")

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        self.process = None

    def samples(self):
        data = array.array("h")
        with open(self.path, "rb") as raw:
            content = raw.read()
        data.frombytes(content[:len(content) - len(content) % 2])
        return data


def onsets(samples, threshold=0.05, quiet_seconds=0.12):
    """Times (seconds from the recording's start) where sound rises above `threshold` of full
    scale after at least `quiet_seconds` below it: one per cue heard."""
    level = int(threshold * 32767)
    quiet_needed = int(quiet_seconds * RATE)
    found = []
    quiet = quiet_needed
    for index, sample in enumerate(samples):
        if abs(sample) >= level:
            if quiet >= quiet_needed:
                found.append(index / RATE)
            quiet = 0
        else:
            quiet += 1
    return found
