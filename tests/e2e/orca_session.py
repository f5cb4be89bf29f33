# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader, headless, on the test's own buses: speech-dispatcher with its dummy
output module (its sound goes to ALSA's null device, as no sound card exists here) and Orca
itself, whose debug log lists every utterance as a "SPEECH OUTPUT" line.

Orca is started through its Python package with Debian's own interpreter (the one that has
pyatspi and Orca's modules), not through /usr/bin/orca, which refuses to start while any
other process named orca runs on the machine. Everything it reads and writes (its settings,
its debug log, its caches) lives in a folder of the test's own."""

import json
import os
import re
import subprocess
import tempfile
import time

from atspi_session import _stop_group
from x_session import PrerequisiteMissing

SPEECH_DISPATCHER = "/usr/bin/speech-dispatcher"
DUMMY_MODULE = "/usr/lib/speech-dispatcher-modules/sd_dummy"
SYSTEM_PYTHON = "/usr/bin/python3"

# Orca's own start-up, as /usr/bin/orca does it less the check for other Orcas and the
# renaming of the process: debug output to a file, the settings from a folder of our own.
ORCA_LAUNCHER = r"""
import sys
prefs, debug_path = sys.argv[1], sys.argv[2]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_path, "w", buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# What a new user's Orca does, less what needs hardware this machine lacks: no braille
# display, no sound card for its own earcons.
ORCA_SETTINGS = {
    "enableSpeech": True,
    "enableBraille": False,
    "enableBrailleMonitor": False,
    "enableSound": False,
    "speechServerFactory": "orca.speechdispatcherfactory",
}

# The text ends at the quote before the voice Orca names after it, if any: a voice's
# settings ({...}), a list of them ([{...}]) or its name.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{| ?\[\{| voice=|$)")


def require_orca():
    for path in (SPEECH_DISPATCHER, DUMMY_MODULE, SYSTEM_PYTHON):
        if not os.access(path, os.X_OK):
            raise PrerequisiteMissing("not installed: %s (packages orca, speech-dispatcher; "
                                      "tools/setup installs them from tools/packages.txt)" % path)
    result = subprocess.run([SYSTEM_PYTHON, "-c", "import importlib.util as u, sys; "
                             "sys.exit(not (u.find_spec('orca.orca') and u.find_spec('speechd')))"],
                            capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        raise PrerequisiteMissing("Orca's Python modules are missing (packages orca, "
                                  "python3-speechd): " + result.stderr.strip()[-300:])


class ScreenReader:
    """speech-dispatcher and Orca, started on the given environment (an X display, a session
    bus with the accessibility bus); `spoken()` is every utterance so far, in order."""

    def __init__(self, environment, log_dir):
        self.log_dir = log_dir
        self.home = tempfile.mkdtemp(prefix="tavolen-orca-")
        self.debug_path = os.path.join(log_dir, "orca-debug.txt")
        self.env = dict(environment)
        for name, sub in (("HOME", ""), ("XDG_CONFIG_HOME", "config"),
                          ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache")):
            self.env[name] = os.path.join(self.home, sub)
            os.makedirs(self.env[name], exist_ok=True)
        self.socket = os.path.join(self.home, "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + self.socket
        self._speechd = None
        self._orca = None

    def __enter__(self):
        require_orca()
        try:
            self._start_speech_dispatcher()
            self._start_orca()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        _stop_group(self._orca)
        _stop_group(self._speechd)
        return False

    def _start_speech_dispatcher(self):
        conf = os.path.join(self.home, "speechd")
        os.makedirs(conf)
        with open(os.path.join(conf, "speechd.conf"), "w") as out:
            out.write('LogLevel 3\nLogDir "%s"\nAudioOutputMethod "alsa"\n'
                      'AudioALSADevice "null"\nAddModule "dummy" "sd_dummy" ""\n'
                      'DefaultModule dummy\n' % self.log_dir)
        log = open(os.path.join(self.log_dir, "speech-dispatcher.log"), "w")
        self._speechd = subprocess.Popen(
            [SPEECH_DISPATCHER, "--run-single", "--timeout", "0", "--config-dir", conf,
             "--communication-method", "unix_socket", "--socket-path", self.socket,
             "--pid-file", os.path.join(self.home, "speechd.pid")],
            env=self.env, stdout=log, stderr=log, stdin=subprocess.DEVNULL,
            start_new_session=True)
        deadline = time.monotonic() + 20
        while not os.path.exists(self.socket):
            if self._speechd.poll() is not None:
                raise RuntimeError("speech-dispatcher exited; see speech-dispatcher.log")
            if time.monotonic() > deadline:
                raise RuntimeError("speech-dispatcher made no socket within 20 s")
            time.sleep(0.05)

    def _start_orca(self):
        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as out:
            json.dump({"general": dict(ORCA_SETTINGS), "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": dict(ORCA_SETTINGS, profile=["Default", "default"])}},
                      out)
        log = open(os.path.join(self.log_dir, "orca.log"), "w")
        self._orca = subprocess.Popen(
            [SYSTEM_PYTHON, "-c", ORCA_LAUNCHER, prefs, self.debug_path], env=self.env,
            stdout=log, stderr=log, stdin=subprocess.DEVNULL, start_new_session=True)

    def running(self):
        return self._orca is not None and self._orca.poll() is None

    def spoken(self):
        """Every utterance Orca has made so far, in order."""
        try:
            with open(self.debug_path, errors="replace") as log:
                return [m.group(1) for m in map(SPOKEN.search, log) if m]
        except FileNotFoundError:
            return []

    def dropped(self):
        """How often Orca threw events away unread, as its log says: a flood or a deluge of
        events behind the one at hand, where it drops what is not about the focus."""
        signs = ("due to flood", "events pruned", "due to deluge")
        counts = dict.fromkeys(signs, 0)
        try:
            with open(self.debug_path, errors="replace") as log:
                for line in log:
                    for sign in signs:
                        if sign in line:
                            counts[sign] += 1
        except FileNotFoundError:
            pass
        return "Orca's log: " + ", ".join("%d lines '%s'" % (n, s) for s, n in counts.items())

    def wait_quiet(self, quiet, timeout):
        """Waits until Orca has said nothing new for `quiet` seconds (at most `timeout`)."""
        deadline = time.monotonic() + timeout
        count, since = len(self.spoken()), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < quiet:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count, since = now, time.monotonic()

    def wait_for(self, what, predicate, timeout=20, since=0):
        """Waits until `predicate(utterances)` holds for the utterances from index `since`
        on, and returns its value; fails with what was said when it does not in time."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.spoken()[since:]
            value = predicate(said)
            if value:
                return value
            if not self.running():
                raise RuntimeError("Orca exited; see orca.log and orca-debug.txt")
            if time.monotonic() > deadline:
                raise AssertionError("Orca did not speak %s within %d s; it said:\n    %s\n%s" % (
                    what, timeout, "\n    ".join(map(repr, said[-30:])), self.dropped()))
            time.sleep(0.1)
