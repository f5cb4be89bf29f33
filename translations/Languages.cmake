# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the game is translated into, each a translations/tavolen_LANG.ts file, and
# what lupdate reads to find the texts (tools/check-translations reads the same).
set(TAVOLEN_LANGUAGES ar de es fr it ja nl pl pt_BR ru zh_CN)
set(TAVOLEN_TS_FILES "")
foreach(language IN LISTS TAVOLEN_LANGUAGES)
  list(APPEND TAVOLEN_TS_FILES ${PROJECT_SOURCE_DIR}/translations/tavolen_${language}.ts)
endforeach()
# Read when CMake runs (a new source file needs a fresh configure for the lupdate target;
# tools/check-translations reads the folders afresh every time).
file(GLOB_RECURSE TAVOLEN_TRANSLATED_SOURCES
  ${PROJECT_SOURCE_DIR}/presenter/*.cpp ${PROJECT_SOURCE_DIR}/presenter/*.h
  ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
  ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
  ${PROJECT_SOURCE_DIR}/match/record/*.cpp ${PROJECT_SOURCE_DIR}/match/record/*.h
  ${PROJECT_SOURCE_DIR}/review/*.cpp ${PROJECT_SOURCE_DIR}/review/*.h)
# The presenter has no Qt: its texts are calls of engine::Translated, read as translate().
set(TAVOLEN_LUPDATE_OPTIONS -I ${PROJECT_SOURCE_DIR} -tr-function-alias translate+=Translated -locations none)
