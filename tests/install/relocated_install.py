#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs into a staging folder, moves the whole tree elsewhere, and plays it there: with
its audio module the clicks are heard; without it, one line on stderr and the game plays on.

usage: relocated_install.py BUILD_DIR LOG_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

import installed_game
from test_real_window import check

MODULE = os.path.join("lib", "tavolen", "libtavolen_audio.so")


def run(build, log_dir):
    root = tempfile.mkdtemp(prefix="tavolen-relocated.")
    try:
        # The program must not sit inside the build tree, where it could find the built module.
        check(os.path.relpath(root, os.path.realpath(build)).startswith(".."),
              "the temporary folder %s is inside the build tree" % root)
        env = dict(os.environ, DESTDIR=os.path.join(root, "stage"))
        subprocess.run(["cmake", "--install", build, "--prefix", "/opt/tavolen"], env=env,
                       check=True, stdout=subprocess.DEVNULL)
        moved = os.path.join(root, "elsewhere", "games")
        os.makedirs(os.path.dirname(moved))
        os.rename(os.path.join(root, "stage", "opt", "tavolen"), moved)
        program = os.path.join(moved, "bin", "tavolen")
        module = os.path.join(moved, MODULE)
        check(os.path.isfile(module), "the install put no module at " + module)

        installed_game.play(program, log_dir, expect_sound=True)
        print("moved install: the clicks were heard", flush=True)

        os.remove(module)
        errors = installed_game.play(program, log_dir, expect_sound=False)
        check(module in errors, "the line does not name " + module + ":\n" + errors)
        check(os.path.realpath(build) not in errors,
              "the installed program looked into the build tree:\n" + errors)
        print("without its module: " + errors.strip().splitlines()[-1], flush=True)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(installed_game.main_guard(lambda: run(sys.argv[1], sys.argv[2])))
