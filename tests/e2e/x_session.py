# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X display (Xvfb) with the program on it, driven by xdotool and read by screenshot."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import time

PR_SET_PDEATHSIG = 1


def _end_with_parent():
    """Run in each child before it starts: should the test itself be killed outright, the
    kernel ends Xvfb and the program too, so that nothing is left behind."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class PrerequisiteMissing(RuntimeError):
    """A tool the test needs is not installed: the test fails, it does not skip."""


def require_tools(*names):
    missing = [name for name in names if shutil.which(name) is None]
    if missing:
        raise PrerequisiteMissing("not installed: " + ", ".join(missing) +
                                  " (tools/setup installs them from tools/packages.txt)")


class XSession:
    """Starts Xvfb on a display number it picks itself among the free ones, and stops it and
    every program started on it when the session ends, whatever happened inside."""

    def __init__(self, width=800, height=600, log_dir=None):
        self.width = width
        self.height = height
        self.log_dir = log_dir or os.getcwd()
        self.display = None
        self._xvfb = None
        self._programs = []

    def __enter__(self):
        require_tools("Xvfb", "xdotool", "import")
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.log_dir, "xvfb.log"), "w")
        # -displayfd: Xvfb takes the first free display number and writes it once it is ready.
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (self.width, self.height), "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL,
            preexec_fn=_end_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        try:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
                if not ready:
                    raise RuntimeError("Xvfb did not report a display within 20 s")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb exited before reporting a display; see xvfb.log")
                number += chunk
        except BaseException:
            self.__exit__(None, None, None)
            raise
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        for program in self._programs:
            stop(program)
        if self._xvfb is not None:
            stop(self._xvfb)
        return False

    def environment(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        # The test suite runs widget tests offscreen; this program must reach the X display.
        env["QT_QPA_PLATFORM"] = "xcb"
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def start(self, argv, log_name):
        log = open(os.path.join(self.log_dir, log_name), "w")
        program = subprocess.Popen(argv, env=self.environment(), stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL, preexec_fn=_end_with_parent)
        self._programs.append(program)
        return program

    def xdotool(self, *args, timeout=20):
        result = subprocess.run(["xdotool", *args], env=self.environment(), timeout=timeout,
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError("xdotool %s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def find_windows(self, name_pattern):
        """Ids of the visible windows whose name matches the pattern, now (maybe none)."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern],
                                env=self.environment(), timeout=20, capture_output=True,
                                text=True)
        return [int(line) for line in result.stdout.split()]

    def wait_for_window(self, name_pattern, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.find_windows(name_pattern)
            if found:
                return found[0]
            time.sleep(0.1)
        raise AssertionError("no window named %r appeared within %d s" % (name_pattern, timeout))

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", str(window)).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "1")

    def keys(self, window, *keys):
        """Gives the window the keyboard, then types the keys one after another."""
        self.xdotool("windowfocus", "--sync", str(window))
        for key in keys:
            self.xdotool("key", "--delay", "50", key)
            time.sleep(0.15)

    def screenshot(self):
        """The whole screen as a binary PPM."""
        result = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                                env=self.environment(), timeout=30, capture_output=True)
        if result.returncode != 0:
            raise RuntimeError("import failed: " + result.stderr.decode(errors="replace"))
        return result.stdout


def stop(process, grace=5):
    """Ends a process we started: politely first, then for good."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
