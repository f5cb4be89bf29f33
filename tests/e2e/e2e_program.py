# SPDX-License-Identifier: GPL-3.0-or-later
"""The start-up the end-to-end tests share: a window manager on the test's X display, the
test's own accessibility bus in reach of pyatspi, and the program started with its settings
and data in a home of the test's, its output in the run's log folder."""

import os
import subprocess

from test_fit_window import wait_for_window_manager
from x_session import _end_with_parent


def start_window_manager(session):
    """openbox on the session's display, once it manages windows."""
    session.start(["openbox", "--sm-disable"], "openbox.log")
    wait_for_window_manager(session)


def start_in_home(session, tavolen, home):
    """The program on the session's display, its settings under home/config and its data
    under home/data; its output in tavolen.log."""
    return session.start(["env", "XDG_CONFIG_HOME=" + os.path.join(home, "config"),
                          "XDG_DATA_HOME=" + os.path.join(home, "data"), tavolen],
                         "tavolen.log")


def import_pyatspi(bus):
    """pyatspi, talking to the test's own bus (it finds the bus when first imported)."""
    os.environ.update(bus.environment())
    try:
        import pyatspi
    except ImportError as missing:
        raise RuntimeError("pyatspi is not installed (package python3-pyatspi): %s" % missing)
    return pyatspi


def accessible_environment(session, bus, home=None, own_file_dialog=False):
    """The program's environment: the session's display and the bus, with Qt's accessibility
    on; with `home`, a home of the test's own for its settings and data; with
    `own_file_dialog`, Qt's own file dialog whatever the desktop."""
    env = bus.environment(session.environment())
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    if home is not None:
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"))
    if own_file_dialog:
        env.pop("QT_QPA_PLATFORMTHEME", None)
        env.pop("XDG_CURRENT_DESKTOP", None)
    return env


def start_program(tavolen, env, log_path):
    """The program in `env`, its output in the file `log_path`; it ends with the test."""
    log = open(log_path, "w")
    return subprocess.Popen([tavolen], env=env, stdout=log, stderr=log,
                            stdin=subprocess.DEVNULL, preexec_fn=_end_with_parent)
