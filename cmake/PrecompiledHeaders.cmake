# SPDX-License-Identifier: GPL-3.0-or-later
# One precompiled header of the Qt Widgets and standard headers that the window's sources
# include most. Parsing them is most of each such source's compile time (1.6 of
# GameWindow.cpp's 2.2 s); precompiled once per tree, they are read back in a fraction of
# that.
#
# The header is built by a target of its own, which depends on nothing of ours: it is ready
# early, and targets that depend on each other (tavolen_ui on tavolen_about) share it. The
# compilers take a precompiled header only into a source compiled with the same flags that
# defines at least the macros the header was made with (QT_CORE_LIB, QT_GUI_LIB,
# QT_WIDGETS_LIB), and refuse it otherwise: -Winvalid-pch with -Werror makes that an error.
# It is for Qt Widgets targets only: in a Qt Core target the Widgets headers would change what
# some of Qt's macros mean (qApp becomes a cast to QApplication).
#
# Only headers of libraries belong here: a header of ours would rebuild every source when it
# changes. A source that forgets an include still compiles with the header, so tools/clang-tidy
# checks the sources without it.
#
# GCC 12 does not keep a header's `#pragma GCC diagnostic` in its precompiled form (GCC 13
# does), so a warning that Qt or the standard library silence in their own code can appear
# in a source that inlines it. The engine and the search, which use std::string most, have no
# precompiled header for that reason: with one of the standard headers, GCC 12 warns of a
# bound that libstdc++'s char_traits.h silences (-Warray-bounds, in
# match/record/GameWriter.cpp). Should a source below meet such a warning, it is compiled
# without the header (set_source_files_properties(... PROPERTIES SKIP_PRECOMPILE_HEADERS ON)).
option(TAVOLEN_PRECOMPILED_HEADERS "Precompile the Qt headers of the window's sources" ON)

set(TAVOLEN_PRECOMPILED_QT_HEADERS
  <QAccessible> <QAccessibleWidget> <QAction> <QApplication> <QColor> <QDialog> <QFile> <QFont>
  <QFontMetrics> <QLabel> <QMainWindow> <QMenu> <QMenuBar> <QMessageBox> <QMouseEvent>
  <QPainter> <QPainterPath> <QPixmap> <QPointer> <QPushButton> <QScreen> <QString>
  <QStringList> <QTimer> <QVBoxLayout> <QWidget>
  <algorithm> <array> <functional> <memory> <optional> <string> <vector>
)

if(TAVOLEN_PRECOMPILED_HEADERS)
  # The target needs a source of its own to build the header with; it compiles to nothing.
  set(source ${CMAKE_BINARY_DIR}/tavolen_precompiled_qt.cpp)
  file(CONFIGURE OUTPUT ${source}
       CONTENT "// Builds the precompiled Qt header (cmake/PrecompiledHeaders.cmake).\n")
  add_library(tavolen_precompiled_qt OBJECT ${source})
  target_link_libraries(tavolen_precompiled_qt PRIVATE Qt6::Widgets)
  target_precompile_headers(tavolen_precompiled_qt PRIVATE ${TAVOLEN_PRECOMPILED_QT_HEADERS})
  set_target_properties(tavolen_precompiled_qt PROPERTIES AUTOMOC OFF AUTORCC OFF)
endif()

# tavolen_use_precompiled_qt(TARGET...): compiles every source of each TARGET, a Qt Widgets
# target, with the precompiled header.
function(tavolen_use_precompiled_qt)
  if(TAVOLEN_PRECOMPILED_HEADERS)
    foreach(target ${ARGN})
      target_precompile_headers(${target} REUSE_FROM tavolen_precompiled_qt)
    endforeach()
  endif()
endfunction()
