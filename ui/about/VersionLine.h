// SPDX-License-Identifier: GPL-3.0-or-later
// Formats the program's name and version as the About box shows them.
#pragma once

#include <QString>

namespace ui {

// "<title> <major>.<minor>", followed by " (Build <revision>)" only when the revision is not 0;
// the revision is padded with zeros to at least three digits ("(Build 007)").
QString FormatVersionLine(const QString& title, unsigned major, unsigned minor, unsigned revision);

}  // namespace ui
