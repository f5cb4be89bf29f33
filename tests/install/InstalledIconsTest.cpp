// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icons the build draws: every size, the same bytes on every run, and at 32 x 32
// the window icon's own design.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "ui/Pictures.h"

namespace installtest {

namespace {

const QString kIconRoot = QStringLiteral(TAVOLEN_TEST_ICON_ROOT);
const QString kIconName = QStringLiteral(TAVOLEN_TEST_ICON_NAME);
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString PngPath(const QString& root, int side) {
  return QStringLiteral("%1/%2x%2/apps/%3.png").arg(root).arg(side).arg(kIconName);
}

QString SvgPath(const QString& root) {
  return QStringLiteral("%1/scalable/apps/%2.svg").arg(root, kIconName);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(InstalledIcons, EverySizeIsAPngOfThatSize) {
  for (int side : kSizes) {
    const QImage image(PngPath(kIconRoot, side), "PNG");
    ASSERT_FALSE(image.isNull()) << PngPath(kIconRoot, side).toStdString();
    EXPECT_EQ(image.size(), QSize(side, side)) << side;
    // Square corners and an opaque board: every pixel is fully covered.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << side;
    EXPECT_EQ(qAlpha(image.pixel(side - 1, side - 1)), 255) << side;
  }
  const QByteArray svg = Contents(SvgPath(kIconRoot));
  EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 32 32\""));
  EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));
}

TEST(InstalledIcons, ASecondRunOfTheGeneratorWritesTheSameBytes) {
  QTemporaryDir again;
  ASSERT_TRUE(again.isValid());
  QProcess generator;
  generator.start(QStringLiteral(TAVOLEN_TEST_ICONGEN), {again.path(), kIconName});
  ASSERT_TRUE(generator.waitForFinished(30000));
  ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
  for (int side : kSizes) {
    const QByteArray built = Contents(PngPath(kIconRoot, side));
    ASSERT_FALSE(built.isEmpty()) << side;
    EXPECT_EQ(Contents(PngPath(again.path(), side)), built) << side;
  }
  EXPECT_EQ(Contents(SvgPath(again.path())), Contents(SvgPath(kIconRoot)));
}

TEST(InstalledIcons, ThirtyTwoPixelsDrawTheWindowIcon) {
  const QImage desktop =
      QImage(PngPath(kIconRoot, 32), "PNG").convertToFormat(QImage::Format_RGB32);
  const QImage window = ui::ProgramIcon().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(desktop.size(), window.size());
  // The grid falls on whole pixels; only the discs' rims are antialiased here and not in the
  // window icon, so a few pixels along them may differ, by no more than a blend.
  int differing = 0;
  int worst = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb a = desktop.pixel(x, y);
      const QRgb b = window.pixel(x, y);
      const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
      if (difference > 32) ++differing;
      worst = std::max(worst, difference);
    }
  }
  // Each 7-pixel disc has about two dozen rim pixels; a disc missing, moved or of the wrong
  // colour differs by far more than a blend, somewhere.
  EXPECT_LE(differing, 4 * 24) << "worst difference " << worst;
  EXPECT_LE(worst, 96) << differing << " pixels differ";
  // The grid lines and the board between them are the window icon's exactly.
  for (int i = 0; i < 32; ++i) {
    for (int edge : {0, 8, 16, 24, 31}) {
      EXPECT_EQ(desktop.pixel(edge, i), window.pixel(edge, i)) << edge << "," << i;
      EXPECT_EQ(desktop.pixel(i, edge), window.pixel(i, edge)) << i << "," << edge;
    }
  }
  EXPECT_EQ(desktop.pixel(4, 4), window.pixel(4, 4));
  // The disc centres: black on the main diagonal, white off it.
  EXPECT_EQ(desktop.pixel(12, 12), qRgb(0, 0, 0));
  EXPECT_EQ(desktop.pixel(20, 12), qRgb(255, 255, 255));
  EXPECT_EQ(desktop.pixel(12, 12), window.pixel(12, 12));
  EXPECT_EQ(desktop.pixel(20, 12), window.pixel(20, 12));
}

}  // namespace

}  // namespace installtest
