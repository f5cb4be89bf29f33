// SPDX-License-Identifier: GPL-3.0-or-later
// Formats the program's name and version as the About box shows them.
#include "ui/about/VersionLine.h"

namespace ui {

QString FormatVersionLine(const QString& title, unsigned major, unsigned minor, unsigned revision) {
  QString line = QStringLiteral("%1 %2.%3").arg(title).arg(major).arg(minor);
  if (revision != 0) {
    line += QStringLiteral(" (Build %1)").arg(revision, 3, 10, QLatin1Char('0'));
  }
  return line;
}

}  // namespace ui
