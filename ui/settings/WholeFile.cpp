// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file's whole new content so that a write cut short leaves the older file intact.
#include "ui/settings/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace settings {

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& problem) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    problem = QStringLiteral("the folder of %1 cannot be made").arg(path);
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    problem = QStringLiteral("%1 cannot be written (%2)").arg(path, file.errorString());
    return false;
  }
  // An unbuffered write reports the bytes that reached the file; fewer than all is a write
  // cut short, and the save file is dropped with the old file untouched.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    problem = QStringLiteral("%1 cannot be written (the write stopped part-way)").arg(path);
    return false;
  }
  if (!file.commit()) {
    problem = QStringLiteral("%1 cannot be written (%2)").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace settings
