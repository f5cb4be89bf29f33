// SPDX-License-Identifier: GPL-3.0-or-later
// The file that keeps the player's statistics from one run to the next.
#include "ui/settings/StatisticsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <string>
#include <utility>

#include "ui/settings/WholeFile.h"

namespace settings {

StatisticsFile::StatisticsFile(QString path) : path_(std::move(path)) {}

QString StatisticsFile::StandardPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QLatin1String("/statistics.txt");
}

engine::ResultTally StatisticsFile::Read(QString& problem) const {
  const QFileInfo info(path_);
  if (!info.exists()) return {};
  QFile file(path_);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    problem = QStringLiteral("%1 cannot be read; the statistics start empty").arg(path_);
    return {};
  }
  // One byte past the cap tells a file that is too large from one that just fits.
  const QByteArray text = file.read(MaxBytes + 1);
  if (text.size() > MaxBytes) {
    problem = QStringLiteral("%1 is larger than %2 bytes; the statistics start empty")
                  .arg(path_)
                  .arg(MaxBytes);
    return {};
  }
  std::string damage;
  auto tally = engine::ResultTally::Parse(text.toStdString(), damage);
  if (!tally) {
    problem = QStringLiteral("%1 is damaged (%2); the statistics start empty")
                  .arg(path_, QString::fromStdString(damage));
    return {};
  }
  return *std::move(tally);
}

bool StatisticsFile::Write(const engine::ResultTally& tally, QString& problem) const {
  return WriteWholeFile(path_, QByteArray::fromStdString(tally.Text()), problem);
}

}  // namespace settings
