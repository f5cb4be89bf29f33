// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the program's own pictures: the icon and the board texture.
#include <gtest/gtest.h>

#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <set>

#include "ui/Pictures.h"

namespace {

std::set<int> IndicesUsed(const QImage& image) {
  std::set<int> used;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) used.insert(image.pixelIndex(x, y));
  }
  return used;
}

// SHA-256 of an indexed picture: its colour table (red, green, blue, alpha per entry), then
// its pixel indices row by row.
QByteArray Digest(const QImage& image) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (QRgb entry : image.colorTable()) {
    const char bytes[4] = {static_cast<char>(qRed(entry)), static_cast<char>(qGreen(entry)),
                           static_cast<char>(qBlue(entry)), static_cast<char>(qAlpha(entry))};
    hash.addData(QByteArrayView(bytes, 4));
  }
  for (int y = 0; y < image.height(); ++y) {
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width()));
  }
  return hash.result().toHex();
}

TEST(Pictures, IconIsASmallSixteenColourBoardWithTheOpeningDiscs) {
  const QImage icon = ui::MakeProgramIcon();
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 16);
  EXPECT_LE(IndicesUsed(icon).size(), 16u);
  // Four squares a side; the centre squares (pixels 9..15 and 17..23) hold the discs, black on
  // the main diagonal, and an outer square holds none.
  EXPECT_EQ(icon.pixel(12, 12) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(icon.pixel(20, 20) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(icon.pixel(20, 12) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(icon.pixel(12, 20) & 0xFFFFFF, 0xFFFFFFu);
  const QRgb outer = icon.pixel(4, 4) & 0xFFFFFF;
  EXPECT_NE(outer, 0x000000u);
  EXPECT_NE(outer, 0xFFFFFFu);
}

TEST(Pictures, TextureIsSixteenShadesOfRedBrownStone) {
  const QImage texture = ui::MakeBoardTexture();
  EXPECT_EQ(texture.size(), QSize(300, 300));
  EXPECT_EQ(texture.format(), QImage::Format_Indexed8);
  ASSERT_EQ(texture.colorCount(), 16);
  for (QRgb entry : texture.colorTable()) {
    const QColor colour(entry);
    SCOPED_TRACE(colour.name().toStdString());
    // Red-brown: red leads, then green, then blue.
    EXPECT_GT(colour.red(), colour.green());
    EXPECT_GT(colour.green(), colour.blue());
    // Never a colour the board draws on top of it: discs, grid lines, the grey under it.
    EXPECT_NE(colour, QColor(Qt::black));
    EXPECT_NE(colour, QColor(Qt::white));
    EXPECT_NE(colour, QColor(128, 128, 128));
  }
  // A stone, not a flat fill: most shades appear.
  EXPECT_GE(IndicesUsed(texture).size(), 12u);
}

TEST(Pictures, AreTheSameOnEveryRunAndMadeOnce) {
  EXPECT_EQ(ui::MakeBoardTexture(), ui::MakeBoardTexture());
  EXPECT_EQ(ui::MakeProgramIcon(), ui::MakeProgramIcon());
  EXPECT_EQ(&ui::BoardTexture(), &ui::BoardTexture());
  EXPECT_EQ(&ui::ProgramIcon(), &ui::ProgramIcon());
  EXPECT_EQ(ui::BoardTexture(), ui::MakeBoardTexture());
}

// The digests of the pictures as the program drew them when the texture was still grown at
// every start: the copy the build now makes, and the noise itself, must keep every pixel.
TEST(Pictures, KeepEveryPixelTheyHadWhenTheTextureWasGrownAtStartUp) {
  const QByteArray stone = "46f157d5ce1b63f60b9022bfcad2368b90642daf9f36951c4ab5554c8bd6d869";
  EXPECT_EQ(Digest(ui::MakeBoardTexture()), stone);
  EXPECT_EQ(Digest(ui::BoardTexture()), stone);
  EXPECT_EQ(Digest(ui::MakeProgramIcon()),
            "1bf64c6a39b6ca845cbeb669e0aab60be30a9ff87e94270ed1d86659947e05b2");
}

}  // namespace
