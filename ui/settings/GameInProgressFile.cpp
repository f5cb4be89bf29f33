// SPDX-License-Identifier: GPL-3.0-or-later
// The file that keeps a game in progress from one run to the next.
#include "ui/settings/GameInProgressFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "ui/settings/WholeFile.h"

namespace settings {

GameInProgressFile::GameInProgressFile(QString path) : path_(std::move(path)) {}

QString GameInProgressFile::StandardPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QLatin1String("/game-in-progress.txt");
}

bool GameInProgressFile::Write(const QByteArray& text, QString& problem) const {
  return WriteWholeFile(path_, text, problem);
}

std::optional<QByteArray> GameInProgressFile::Read(QString& problem) const {
  const QFileInfo info(path_);
  if (!info.exists()) return std::nullopt;
  QFile file(path_);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    problem = QStringLiteral("%1 cannot be read").arg(path_);
    return std::nullopt;
  }
  // One byte past the cap tells a file that is too large from one that just fits.
  QByteArray text = file.read(MaxBytes + 1);
  if (text.size() > MaxBytes) {
    problem =
        QStringLiteral("%1 is larger than %2 bytes, too large for a game").arg(path_).arg(MaxBytes);
    return std::nullopt;
  }
  return text;
}

bool GameInProgressFile::Discard() const {
  // Behind links the file itself goes, the links staying for the next game kept.
  const QString real = RealFilePath(path_);
  if (real.isEmpty()) return false;
  return !QFileInfo::exists(real) || QFile::remove(real);
}

QStringList GameInProgressFile::RemoveInterruptedSaves() const {
  return settings::RemoveInterruptedSaves(path_);
}

}  // namespace settings
