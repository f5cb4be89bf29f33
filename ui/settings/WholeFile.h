// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file's whole new content so that a write cut short leaves the older file intact.
#pragma once

#include <QByteArray>
#include <QString>

namespace settings {

// Writes `bytes` as the new content of `path`, making its folder if need be: into a save
// file beside it, renamed over the old one only when every byte was written. QSaveFile
// alone is not enough: with its own buffer, a write cut short (a full disk, a file-size
// limit) still commits the part written, so the bytes are written unbuffered and counted.
// False, with `problem` naming the file and the cause, when the file could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& problem);

}  // namespace settings
