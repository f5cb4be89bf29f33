#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in the desktop's language, under its own Xvfb with openbox, read over AT-SPI.

usage: test_languages.py PATH/TO/tavolen [LOG_DIR]

Each start sets the desktop's variables and reads the menu bar, the Game menu's items and the
status panel:
1. LANGUAGE=ar with LANG=en_US.UTF-8: every caption Arabic, as translations/tavolen_ar.ts
   gives it, and the menu bar runs right to left: the Game menu stands right of Help.
2. LANGUAGE=de with LANG=C.UTF-8: German captions and status, left to right.
3. LANGUAGE=de with LANG=C, as gettext reads it, and LANG=en_US.UTF-8 alone: the English
   texts as they have always been.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from atspi_session import AccessibilityBus
from test_atspi import Reader, START_STATUS, text_of
from test_fit_window import wait_for_window_manager
from test_real_window import check, run_as_main
from x_session import XSession, _end_with_parent, require_tools, stop

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                            "translations")
BAR = ["&Game", "&Options", "&About", "< Pass >", "&Help"]
GAME_ITEMS = ["&New Game", "&Undo Move", "&Hint", "&Quit"]


def without_accelerator(caption):
    return re.sub(r"\(&.\)", "", caption).replace("&", "").strip()


def translation(language):
    """The translations of `language`'s file, by context and English source."""
    if language is None:
        return lambda context, source: source
    root = ET.parse(os.path.join(TRANSLATIONS, "tavolen_%s.ts" % language)).getroot()
    table = {}
    for context in root.iter("context"):
        for message in context.iter("message"):
            table[(context.findtext("name"), message.findtext("source"))] = \
                message.findtext("translation")
    return lambda context, source: table[(context, source)]


def read_start(session, reader, tavolen, env, log_path):
    """Starts the program, reads its menus and status over AT-SPI, quits it."""
    pyatspi = reader.pyatspi
    with open(log_path, "w") as log:
        process = subprocess.Popen([tavolen], env=env, stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL, preexec_fn=_end_with_parent)
    try:
        window = session.wait_for_window("^Tavolen$")
        reader.app = None
        reader.find_application()
        bar = pyatspi.findDescendant(reader.app, lambda a: a is not None and
                                     a.getRole() == pyatspi.ROLE_MENU_BAR)
        check(bar is not None, "no menu bar")
        menus = []
        for i in range(bar.childCount):
            child = bar.getChildAtIndex(i)
            extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            menus.append((child.name, extents.x, extents.width, child))
        # The Game menu's items, under its popup.
        popup = menus[0][3].getChildAtIndex(0)
        items = [popup.getChildAtIndex(i).name for i in range(popup.childCount)]
        # Found by its role: its name is in the program's language too.
        panel = pyatspi.findDescendant(reader.app, lambda a: a is not None and
                                       a.getRole() == pyatspi.ROLE_STATUS_BAR)
        check(panel is not None, "no status panel")
        status = reader.wait_until("the status panel's text", lambda: text_of(panel))
        spoken = panel.name
        screen = session.screenshot()
        session.keys(window, "ctrl+q")
        process.wait(timeout=10)
        return menus, items, status, spoken, screen
    finally:
        stop(process)


def expect(session, reader, tavolen, base_env, log_dir, name, variables, language, rtl):
    env = dict(base_env)
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        env.pop(variable, None)
    env.update(variables)
    menus, items, status, spoken, screen = read_start(session, reader, tavolen, env,
                                              os.path.join(log_dir, name + ".log"))
    with open(os.path.join(log_dir, name + ".ppm"), "wb") as f:
        f.write(screen)
    tr = translation(language)
    wanted_bar = [without_accelerator(tr("ui::Menu", caption)) for caption in BAR]
    check([menu[0] for menu in menus] == wanted_bar,
          "%s: the menu bar reads %s, not %s" % (name, [m[0] for m in menus], wanted_bar))
    for caption in GAME_ITEMS:
        wanted = without_accelerator(tr("ui::Menu", caption))
        check(wanted in items, "%s: the Game menu has no %r among %s" % (name, wanted, items))
    check(spoken == tr("ui::Spoken", "Status"),
          "%s: the status panel is called %r" % (name, spoken))
    first_line = tr("engine::StatusText", "Turn # %1").replace("%1", " 1 ").strip()
    check(status.split("\n")[0] == " ".join(first_line.split()),
          "%s: the status panel says %r, not %r first" % (name, status, first_line))
    if language is None:
        check(status == START_STATUS, "%s: the status panel says %r" % (name, status))
    game_x, help_x = menus[0][1], menus[-1][1]
    if rtl:
        check(game_x > help_x, "%s: the Game menu at x %d is not right of Help at %d"
              % (name, game_x, help_x))
    else:
        check(game_x < help_x, "%s: the Game menu at x %d is not left of Help at %d"
              % (name, game_x, help_x))
    print("%s: menu bar %s, Game at x %d, Help at x %d; status %r" % (
        name, " | ".join(m[0] for m in menus), game_x, help_x, status.split("\n")[0]),
        flush=True)


def run(tavolen, log_dir):
    require_tools("openbox")
    home = tempfile.mkdtemp(prefix="tavolen-languages-")
    try:
        with XSession(log_dir=log_dir) as session, \
                AccessibilityBus(session.display, log_dir) as bus:
            session.start(["openbox", "--sm-disable"], "openbox.log")
            wait_for_window_manager(session)
            os.environ.update(bus.environment())
            try:
                import pyatspi
            except ImportError as missing:
                raise RuntimeError("pyatspi is not installed (package python3-pyatspi): %s"
                                   % missing)
            env = bus.environment(session.environment())
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"))
            reader = Reader(pyatspi)
            expect(session, reader, tavolen, env, log_dir, "arabic",
                   {"LANGUAGE": "ar", "LANG": "en_US.UTF-8"}, "ar", True)
            expect(session, reader, tavolen, env, log_dir, "german",
                   {"LANGUAGE": "de", "LANG": "C.UTF-8"}, "de", False)
            expect(session, reader, tavolen, env, log_dir, "c-locale",
                   {"LANGUAGE": "de", "LANG": "C"}, None, False)
            expect(session, reader, tavolen, env, log_dir, "english",
                   {"LANG": "en_US.UTF-8"}, None, False)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of the languages passed")


if __name__ == "__main__":
    sys.exit(main())
