# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging tree before the Debian package is made: Debian keeps games'
# programs in /usr/games, so the game and its analysis command move there from the
# install's usr/bin. The configure step checked that both folders are one level below the
# prefix, so the game still finds its audio module at the same path from its own folder.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/@CMAKE_INSTALL_BINDIR@/tavolen")
if(NOT programs)
  # No component folder in between.
  set(programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/@CMAKE_INSTALL_BINDIR@/tavolen")
endif()
foreach(program IN LISTS programs)
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "the staged program is not at ${program}")
  endif()
  get_filename_component(bindir "${program}" DIRECTORY)
  get_filename_component(prefix "${bindir}" DIRECTORY)
  file(MAKE_DIRECTORY "${prefix}/games")
  foreach(name tavolen tavolen-analyze)
    if(EXISTS "${bindir}/${name}")
      file(RENAME "${bindir}/${name}" "${prefix}/games/${name}")
    endif()
  endforeach()
  file(GLOB left "${bindir}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bindir}")
  endif()
endforeach()
