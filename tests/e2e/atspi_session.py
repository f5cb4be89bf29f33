# SPDX-License-Identifier: GPL-3.0-or-later
"""A private D-Bus session with the accessibility bus on it, as a desktop gives a screen reader.

The session bus and the accessibility bus launcher each start in a process group of their
own; the launcher's accessibility bus and registry daemon stay in the launcher's group, so
stopping the two groups stops everything this module started, and nothing else."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from x_session import PrerequisiteMissing, require_tools

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def _read_line(fd, timeout, what):
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
        if not ready:
            raise RuntimeError("%s did not answer within %d s" % (what, timeout))
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError("%s exited before answering" % what)
        data += chunk
    return data.decode().strip()


def _stop_group(process, grace=5):
    """Ends the process group led by `process`, which this module started."""
    if process is None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        pass
    # Children of the leader (the accessibility bus, the registry) may outlive it briefly.
    deadline = time.monotonic() + grace
    while time.monotonic() < deadline:
        try:
            os.killpg(process.pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.05)
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    if process.poll() is None:
        process.wait()


class AccessibilityBus:
    """A session bus of its own and the accessibility bus registered on it; `environment()`
    adds both to the X session's, for the program and for the reader in this process."""

    def __init__(self, display, log_dir):
        self.display = display
        self.log_dir = log_dir
        self.address = None
        self._session_bus = None
        self._launcher = None
        self._runtime_dir = None

    def __enter__(self):
        require_tools("dbus-daemon")
        if not os.access(BUS_LAUNCHER, os.X_OK):
            raise PrerequisiteMissing("not installed: %s (package at-spi2-core; tools/setup "
                                      "installs it from tools/packages.txt)" % BUS_LAUNCHER)
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        # The buses' sockets and the launcher's state go in a folder of the test's own.
        self._runtime_dir = tempfile.mkdtemp(prefix="tavolen-atspi-")
        os.chmod(self._runtime_dir, 0o700)
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.log_dir, "session-bus.log"), "w")
        try:
            self._session_bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 "--address=unix:dir=" + self._runtime_dir, "--print-address=%d" % write_end],
                pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                start_new_session=True)
        finally:
            os.close(write_end)
        try:
            self.address = _read_line(read_end, 20, "the session bus")
        finally:
            os.close(read_end)
        log = open(os.path.join(self.log_dir, "atspi-bus.log"), "w")
        self._launcher = subprocess.Popen(
            [BUS_LAUNCHER, "--launch-immediately"], env=self.environment(), stdout=log,
            stderr=log, stdin=subprocess.DEVNULL, start_new_session=True)
        self._wait_for_bus()

    def _wait_for_bus(self, timeout=20):
        """Until the launcher answers with the accessibility bus's address."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self._launcher.poll() is not None:
                raise RuntimeError("the accessibility bus launcher exited; see atspi-bus.log")
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.environment(), capture_output=True, text=True, timeout=10)
            if result.returncode == 0 and result.stdout.strip():
                return result.stdout.strip()
            time.sleep(0.1)
        raise RuntimeError("the accessibility bus did not come up within %d s" % timeout)

    def __exit__(self, *exc):
        _stop_group(self._launcher)
        _stop_group(self._session_bus)
        if self._runtime_dir is not None:
            shutil.rmtree(self._runtime_dir, ignore_errors=True)
        return False

    def environment(self, base=None):
        env = dict(os.environ if base is None else base)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        env["DISPLAY"] = self.display
        env["XDG_RUNTIME_DIR"] = self._runtime_dir
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return env
