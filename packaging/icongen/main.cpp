// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon into a hicolor theme folder: icongen OUTPUT_DIR ICON_NAME
#include <QDir>
#include <QFile>
#include <array>
#include <cstdio>

#include "ProgramIconDesign.h"

namespace {

constexpr std::array<int, 8> kSizes{16, 22, 24, 32, 48, 64, 128, 256};

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR ICON_NAME\n", argv[0]);
    return 2;
  }
  // Painting shapes on images needs no display and no application object; the arguments
  // are read as the system's file names.
  const QString root = QFile::decodeName(argv[1]);
  const QString name = QFile::decodeName(argv[2]);
  for (int side : kSizes) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(side);
    const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
    if (!QDir().mkpath(folder) || !icongen::ProgramIconDesign::Render(side).save(path, "PNG")) {
      std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString folder = root + QStringLiteral("/scalable/apps");
  const QString path = QStringLiteral("%1/%2.svg").arg(folder, name);
  if (!QDir().mkpath(folder) || !WriteFile(path, icongen::ProgramIconDesign::Svg().toUtf8())) {
    std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
