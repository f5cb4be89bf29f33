# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules: cpack -G DEB in the build tree.
set(CPACK_PACKAGE_NAME tavolen)
set(CPACK_PACKAGE_VENDOR "The Tavolen developers")
set(CPACK_PACKAGE_CONTACT "The Tavolen developers <${TAVOLEN_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reversi game against the computer or a friend")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TAVOLEN_WEB_SITE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR DEB)
# Debian's own place; GNUInstallDirs chose the folders below the prefix at configure time.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A package ships stripped programs; the build tree keeps its debugging information.
set(CPACK_STRIP_FILES ON)

# Debian's games live in /usr/games, and lintian holds a games package without one to be
# wrong. The program goes there in the package only; a plain install keeps bin/. Both are
# one level below the prefix, so the module path compiled into the program holds for both.
if(NOT CMAKE_INSTALL_BINDIR MATCHES "^[^/]+$")
  message(FATAL_ERROR "the package moves the program from ${CMAKE_INSTALL_BINDIR} to games/; "
                      "CMAKE_INSTALL_BINDIR must be one folder below the prefix")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/MoveToGamesFolder.cmake
               ${PROJECT_BINARY_DIR}/packaging/MoveToGamesFolder.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/packaging/MoveToGamesFolder.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# CPack puts the summary first and indents these lines under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tavolen is a small desktop Reversi game. One person plays the computer at
six skill levels, from a searching Master to Idiot, or two people take
turns at one mouse, on boards of 8, 10, 16 or 20 squares a side.
Undo Move and Redo Move, a hint, legal-move dots, a last-move mark,
Animate Moves and Show Move List help when wanted; Save Game and Open
Game keep games in text files (8x8 games also as move lists); Fit to
Window and Remember Settings suit the window and keep the settings.
The game plays from the keyboard too, screen readers read its
board square by square, and How to Play (F1) explains the rules and keys.
Short sound cues mark moves, refusals, passes and results.")
# dpkg-shlibdeps reads every program and library in the package, the private audio module
# in lib/tavolen too, so the sound server's client (libpulse) becomes a dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Files owned by root with the usual modes, whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
