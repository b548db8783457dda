// Reading the top-left corner of fabric pictures.
#include <QTemporaryDir>

#include "fixture.h"
#include "libs/fenlow/fabric_tile.h"

namespace fenlow_test {
namespace {

// Stores v with its lowest byte first, as bitmap headers expect: 54 becomes 36 00 00 00 in
// hexadecimal. The array must already hold the four bytes from `at` on.
void put32(QByteArray& b, int at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A top-down 32-bit bitmap written by hand (Qt writes bottom-up ones).
QByteArray topDownBitmap(const QImage& img) {
  const int w = img.width(), h = img.height();
  // 14 bytes of file header and 40 of picture header; the fields not set below stay zero, which
  // means uncompressed pixels.
  QByteArray b(54, '\0');
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, 54 + 4 * w * h);
  put32(b, 10, 54);
  put32(b, 14, 40);
  put32(b, 18, std::uint32_t(w));
  // A negative height is what marks the rows as stored from the top down.
  put32(b, 22, std::uint32_t(-h));
  b[26] = 1;
  b[28] = 32;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = img.pixel(x, y);
      // Four bytes a pixel make each row a multiple of four, so no padding is needed.
      b.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p))).append('\0');
    }
  return b;
}

TEST(FabricTile, CornerMatchesTheWholePicture) {
  QTemporaryDir dir;
  // Sizes below, at and above the 8 x 8 corner. In a tall bottom-up file such as 5 x 40 the
  // corner's rows lie at the end of the pixel data.
  const QSize sizes[] = {{3, 2}, {8, 8}, {16, 16}, {33, 9}, {5, 40}};
  for (QSize size : sizes) {
    const QImage img = patternPicture(size.width(), size.height(), size.width());
    const QString bottomUp = dir.filePath("qt.bmp");
    const QString topDown = dir.filePath("td.bmp");
    const QString png = dir.filePath("p.png");
    ASSERT_TRUE(img.save(bottomUp, "BMP"));
    testsupport::writeAll(topDown, topDownBitmap(img));
    ASSERT_TRUE(img.save(png, "PNG"));
    const QImage expected = img.copy(0, 0, std::min(8, size.width()), std::min(8, size.height()));
    for (const QString& file : {bottomUp, topDown, png}) {
      SCOPED_TRACE((file + " " + QString::number(size.width()) + "x" + QString::number(size.height())).toStdString());
      EXPECT_EQ(fenlow::readCorner(file, 8), expected);
    }
  }
}

TEST(FabricTile, DamagedOrMissingFilesGiveNoPicture) {
  QTemporaryDir dir;
  const QByteArray good = bmpBytes(patternPicture(16, 16));
  // Offset 18 holds the width. The second value, 0xFFFFFFF0, reads as -16 when signed; the cut at
  // 40 bytes ends inside the 54-byte header.
  QByteArray hugeWidth = good;
  put32(hugeWidth, 18, 0x7FFFFFFF);
  QByteArray negativeWidth = good;
  put32(negativeWidth, 18, 0xFFFFFFF0);
  const QByteArray cases[] = {good.left(40), hugeWidth, negativeWidth,
                              QByteArray("BM"), QByteArray()};
  int i = 0;
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(i);
    const QString file = dir.filePath(QString("bad%1.bmp").arg(i++));
    testsupport::writeAll(file, bytes);
    EXPECT_TRUE(fenlow::readCorner(file, 8).isNull());
  }
  EXPECT_TRUE(fenlow::readCorner(dir.filePath("none.bmp"), 8).isNull());
}

}  // namespace
}  // namespace fenlow_test
