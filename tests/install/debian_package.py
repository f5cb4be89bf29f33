#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Debian package with CPack, checks what it holds and what lintian says, unpacks
it into a temporary root and plays the program from there: its clicks must be heard.

usage: debian_package.py BUILD_DIR LOG_DIR APP_ID [HARDENED]

HARDENED is ON when the tree was configured with TAVOLEN_DEBIAN_HARDENING: lintian must then
find none of its hardening tags in the package.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import installed_game
from test_real_window import check

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# What lintian says of a program or library built without Debian's hardening flags.
HARDENING_TAGS = ("hardening-no-bindnow", "hardening-no-fortify-functions", "hardening-no-relro",
                  "hardening-no-pie")


def expected_files(app_id):
    files = [
        "./usr/games/tavolen",
        "./usr/games/tavolen-analyze",
        "./usr/lib/tavolen/libtavolen_audio.so",
        "./usr/share/applications/%s.desktop" % app_id,
        "./usr/share/metainfo/%s.metainfo.xml" % app_id,
        "./usr/share/icons/hicolor/scalable/apps/%s.svg" % app_id,
        "./usr/share/man/man6/tavolen.6.gz",
        "./usr/share/man/man6/tavolen-analyze.6.gz",
        "./usr/share/doc/tavolen/copyright",
        "./usr/share/doc/tavolen/changelog.gz",
    ]
    files += ["./usr/share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, app_id) for s in SIZES]
    return files


def run(build, log_dir, app_id, hardened="OFF"):
    for tool in ("cpack", "dpkg-deb", "dpkg-shlibdeps", "lintian"):
        check(shutil.which(tool), tool + " is not installed (tools/setup installs it)")
    work = tempfile.mkdtemp(prefix="tavolen-deb.")
    try:
        # CPack stages and writes in a folder of its own, so the build tree is left as it is.
        subprocess.run(["cpack", "-G", "DEB", "-B", work, "--config",
                        os.path.join(build, "CPackConfig.cmake")],
                       check=True, stdout=subprocess.DEVNULL)
        packages = [name for name in os.listdir(work) if name.endswith(".deb")]
        check(len(packages) == 1,
              "expected one package, found %s" % packages)
        package = os.path.join(work, packages[0])

        listing = subprocess.run(["dpkg-deb", "-c", package], check=True, capture_output=True,
                                 text=True).stdout
        listed = {line.split()[5] for line in listing.splitlines() if len(line.split()) >= 6}
        missing = [name for name in expected_files(app_id) if name not in listed]
        check(not missing, "the package lacks " + ", ".join(missing))

        fields = subprocess.run(["dpkg-deb", "-f", package, "Package", "Section", "Depends"],
                                check=True, capture_output=True, text=True).stdout
        print(fields.strip(), flush=True)
        check("Package: tavolen" in fields and "Section: games" in fields,
              "the package's name or section is wrong:\n" + fields)
        # Computed by dpkg-shlibdeps from the program and the module.
        for library in ("libqt6widgets6", "libpulse0", "libc6"):
            check(library in fields, "the dependencies miss " + library)

        lint = subprocess.run(["lintian", "--pedantic", "--display-info", "--fail-on", "error",
                               package], capture_output=True, text=True)
        print("lintian:\n" + lint.stdout.strip(), flush=True)
        check(lint.returncode == 0, "lintian reports errors:\n" + lint.stdout + lint.stderr)
        if hardened == "ON":
            found = [tag for tag in HARDENING_TAGS if tag in lint.stdout]
            check(not found, "a hardened build, yet lintian reports " + ", ".join(found))

        root = os.path.join(work, "root")
        subprocess.run(["dpkg-deb", "-x", package, root], check=True)
        installed_game.play(os.path.join(root, "usr", "games", "tavolen"), log_dir,
                            expect_sound=True)
        print("the unpacked package plays and is heard", flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    sys.exit(installed_game.main_guard(lambda: run(*sys.argv[1:])))
